// intfVlanIdTable: the internal VLANs of routed ports.

#include "IntfVlanId/Table.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readIntfVlanIdTable(const JsonNode& n) {
   n.object({"internalVlanId"});
   auto table = Pindle::make<IntfVlanId::Table>();
   // Without the key the result is an empty table, not an error.
   if (!n.has("internalVlanId")) return table;
   forEachElement(n["internalVlanId"], [&](const JsonNode& e) {
      e.object({"intf", "vlanId"});
      e.require("intf");
      e.require("vlanId");
      const Zonet::IntfId intf = readIntfId(e["intf"]);
      // The table is keyed by interface, so a repeat is rejected before the write, and the failure
      // carries the path of the repeated entry's "intf".
      if (table->internalVlanId().contains(intf)) e["intf"].fail("interface listed twice");
      table->internalVlanIdIs(intf, readVlanIdOrNone(e["vlanId"]));
   });
   return table;
}

nlohmann::json showIntfVlanIdTable(const Pindle::Node& object) {
   // Casting to a reference means an object of another type raises std::bad_cast instead of giving
   // a null to test.
   const auto& table = dynamic_cast<const IntfVlanId::Table&>(object);
   nlohmann::json vlans = nlohmann::json::array();
   for (const auto& [intf, vlan] : table.internalVlanId()) {
      vlans.push_back({{"intf", intf.stringValue()}, {"vlanId", vlan.value()}});
   }
   return {{"internalVlanId", std::move(vlans)}};
}

}  // namespace velkshow
