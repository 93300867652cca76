// ethLagIntfStatusDir: Ethernet and port-channel statuses, each with its members,
// or listed without a status.

#include "Interface/EthLagIntfStatusDir.h"

#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

namespace {

// Makes the status for one interface. Without "members" it is a status with no members, which is
// not the same as the null that readEthLagIntfStatusDir stores for an interface without a status.
Interface::EthLagIntfStatus::PtrConst readStatus(const JsonNode& n, const Zonet::IntfId& intf) {
   n.object({"members"});
   auto status = Pindle::make<Interface::EthLagIntfStatus>(intf);
   if (!n.has("members")) return status;
   forEachElement(n["members"], [&](const JsonNode& m) {
      const Zonet::IntfId member = readIntfId(m);
      // A member is a whole Ethernet port: Ethernet5 passes, while Port-Channel10 or a
      // subinterface of Ethernet5 fails.
      if (!member.isEthernet() || member.isSubIntf()) {
         m.fail("expected an Ethernet interface such as \"Ethernet5\"");
      }
      if (status->member().contains(member)) m.fail("member listed twice");
      status->memberIs(member);
   });
   return status;
}

}  // namespace

Pindle::Ptr<Pindle::Node> readEthLagIntfStatusDir(const JsonNode& n) {
   n.object({"intfStatus"});
   auto dir = Pindle::make<Interface::EthLagIntfStatusDir>();
   if (!n.has("intfStatus")) return dir;
   forEachElement(n["intfStatus"], [&](const JsonNode& s) {
      s.object({"intf", "status"});
      s.require("intf");
      s.require("status");
      const Zonet::IntfId intf = readIntfId(s["intf"]);
      // Either kind is accepted, but not a subinterface of either: Port-Channel10 passes, a VLAN
      // interface fails the first half of the test.
      if ((!intf.isEthernet() && !intf.isPortChannel()) || intf.isSubIntf()) {
         s["intf"].fail(
             "expected an Ethernet or port-channel interface such as \"Port-Channel10\"");
      }
      // Asks whether the interface is listed, not for its status: a status may be null, and a
      // repeat of such an entry would then go unnoticed.
      if (dir->intfStatusHas(intf)) s["intf"].fail("interface listed twice");
      // null: the interface is listed without a status.
      const JsonNode status = s["status"];
      dir->intfStatusIs(intf, status.value().is_null() ? nullptr : readStatus(status, intf));
   });
   return dir;
}

// Keeps the two cases apart: an interface without a status shows "status": null, one with an empty
// status shows "members": [].
nlohmann::json showEthLagIntfStatusDir(const Pindle::Node& object) {
   const auto& dir = dynamic_cast<const Interface::EthLagIntfStatusDir&>(object);
   nlohmann::json statuses = nlohmann::json::array();
   for (const auto& [intf, status] : dir.intfStatus()) {
      // Stays null unless there is a status to show.
      nlohmann::json shown = nullptr;
      if (status) {
         nlohmann::json members = nlohmann::json::array();
         for (const auto& [member, s] : status->member())
            members.push_back(s->intfId().stringValue());
         shown = {{"members", std::move(members)}};
      }
      statuses.push_back({{"intf", intf.stringValue()}, {"status", std::move(shown)}});
   }
   return {{"intfStatus", std::move(statuses)}};
}

}  // namespace velkshow
