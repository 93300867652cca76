// privateVlanStatus: the primary VLAN and programming state of each
// (secondary VLAN, interface) pair.

#include "Hardware/Velk/PvlanIntfStatus.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readPrivateVlanStatus(const JsonNode& n) {
   n.object({"status"});
   auto status = Pindle::make<Hardware::Velk::PvlanIntfStatus>();
   if (!n.has("status")) return status;
   forEachElement(n["status"], [&](const JsonNode& s) {
      s.object({"vlan", "intf", "primaryVlan", "state", "statusIntf"});
      for (const char* key : {"vlan", "intf", "primaryVlan", "state"}) s.require(key);
      // The key pairs the secondary VLAN with the interface, so a VLAN may appear again on another
      // interface.
      const Hardware::Velk::PvlanIntf key{readVlanId(s["vlan"]).value(), readIntfId(s["intf"])};
      // Fails at the entry, not at a member, since the pair is what repeats.
      if (status->status(key)) s.fail("VLAN and interface listed twice");
      Hardware::Velk::PvlanStatus value;
      // In the value, vlan is the primary VLAN, whereas vlan in the key is the secondary one.
      value.vlan = readVlanId(s["primaryVlan"]).value();
      value.state = static_cast<Hardware::Velk::PvlanState>(s["state"].number(0xff));
      // Optional, unlike the other members; without it value.intf keeps its initial value.
      if (s.has("statusIntf")) value.intf = readIntfId(s["statusIntf"]);
      status->statusIs(key, value);
   });
   return status;
}

nlohmann::json showPrivateVlanStatus(const Pindle::Node& object) {
   const auto& status = dynamic_cast<const Hardware::Velk::PvlanIntfStatus&>(object);
   nlohmann::json entries = nlohmann::json::array();
   for (const auto& [key, value] : status.status()) {
      nlohmann::json e = {{"vlan", key.vlan},
                          {"intf", key.intf.stringValue()},
                          {"primaryVlan", value.vlan},
                          {"state", static_cast<unsigned>(value.state)}};
      // An empty interface is left out instead of written as text, matching the optional
      // "statusIntf" in readPrivateVlanStatus().
      if (!value.intf.isEmpty()) e["statusIntf"] = value.intf.stringValue();
      entries.push_back(std::move(e));
   }
   return {{"status", std::move(entries)}};
}

}  // namespace velkshow
