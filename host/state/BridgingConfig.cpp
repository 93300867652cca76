// bridgingConfig: the VLANs with their member interfaces, each interface's
// switching configuration, and each secondary VLAN's FID.

#include "Bridging/Config.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

namespace {

// "access", "trunk" and "routed"; another mode by its number.
std::uint8_t readSwitchportMode(const JsonNode& n) {
   // The number is tested for first, since string() is only for the named forms. 0xff is the
   // largest number taken, so the cast to 8 bits loses nothing.
   if (n.value().is_number()) return static_cast<std::uint8_t>(n.number(0xff));
   const std::string mode = n.string();
   if (mode == "access") return Bridging::SwitchIntfConfig::modeAccess;
   if (mode == "trunk") return Bridging::SwitchIntfConfig::modeTrunk;
   if (mode == "routed") return Bridging::SwitchIntfConfig::modeRouted;
   n.fail("expected access, trunk, routed or a number");
}

// The inverse of readSwitchportMode: a mode without a name goes out as a number, which that
// function takes back.
nlohmann::json switchportModeName(std::uint8_t mode) {
   if (mode == Bridging::SwitchIntfConfig::modeTrunk) return "trunk";
   if (mode == Bridging::SwitchIntfConfig::modeRouted) return "routed";
   if (mode == Bridging::SwitchIntfConfig::modeAccess) return "access";
   return mode;
}

}  // namespace

// Builds the configuration from three optional lists; a list that is left out leaves its part of
// the object as constructed. Repeats are looked for before each insertion, so that a second entry
// fails instead of replacing the first.
Pindle::Ptr<Pindle::Node> readBridgingConfig(const JsonNode& n) {
   n.object({"vlanConfig", "switchIntfConfig", "vidToFidMap"});
   auto config = Pindle::make<Bridging::Config>();
   if (n.has("vlanConfig")) {
      forEachElement(n["vlanConfig"], [&](const JsonNode& v) {
         v.object({"vlanId", "vlanType", "intfs"});
         v.require("vlanId");
         const Bridging::VlanId vlan = readVlanId(v["vlanId"]);
         if (config->vlanConfig(vlan)) v["vlanId"].fail("VLAN listed twice");
         auto vlanConfig = Pindle::make<Bridging::VlanConfig>(vlan);
         if (v.has("vlanType")) {
            // Taken by number up to 255; the cast does not check that the number is one of the
            // enumerators.
            vlanConfig->vlanTypeIs(static_cast<Bridging::VlanType>(v["vlanType"].number(0xff)));
         }
         if (v.has("intfs")) {
            forEachElement(v["intfs"], [&](const JsonNode& i) {
               // A name, or {"intf", "omitFromMemberList"}.
               Bridging::VlanPortConfig port;
               // Both forms may be mixed in one list: "Ethernet1" is a member with the default
               // port settings, {"intf": "Ethernet1", "omitFromMemberList": 1} the same member
               // with the flag set.
               const bool named = i.value().is_string();
               if (!named) {
                  i.object({"intf", "omitFromMemberList"});
                  i.require("intf");
                  if (i.has("omitFromMemberList")) {
                     // The flag is a number, 0 or 1, not a JSON boolean.
                     port.omitFromMemberList = i["omitFromMemberList"].number(1) != 0;
                  }
               }
               // The node that holds the name in either form, so that both share the parsing and
               // the check for repeats, and a failure is reported on the name itself.
               const JsonNode name = named ? i : i["intf"];
               const Zonet::IntfId intf = readIntfId(name);
               // Checked within this VLAN only; an interface may be a member of several VLANs, as
               // a trunk is.
               if (vlanConfig->intf().contains(intf)) name.fail("interface listed twice");
               vlanConfig->intfIs(intf, port);
            });
         }
         config->vlanConfigIs(vlanConfig);
      });
   }
   if (n.has("switchIntfConfig")) {
      forEachElement(n["switchIntfConfig"], [&](const JsonNode& s) {
         s.object({"intf", "nativeVlan", "switchportMode"});
         s.require("intf");
         const Zonet::IntfId intf = readIntfId(s["intf"]);
         if (config->switchIntfConfig(intf)) s["intf"].fail("interface listed twice");
         Bridging::SwitchIntfConfig c;
         // Unlike vlanId, the native VLAN may be none, and is kept as its plain number.
         if (s.has("nativeVlan")) c.nativeVlan = readVlanIdOrNone(s["nativeVlan"]).value();
         if (s.has("switchportMode")) c.switchportMode = readSwitchportMode(s["switchportMode"]);
         config->switchIntfConfigIs(intf, c);
      });
   }
   if (n.has("vidToFidMap")) {
      forEachElement(n["vidToFidMap"], [&](const JsonNode& m) {
         m.object({"vlan", "fid"});
         m.require("vlan");
         m.require("fid");
         const Bridging::VlanId vlan = readVlanId(m["vlan"]);
         // Only the VLAN has to be unique: entries for VLANs 10 and 11 may both give FID 10.
         if (config->vidToFidMap().contains(vlan.value())) m["vlan"].fail("VLAN listed twice");
         config->vidToFidMapIs(vlan.value(), static_cast<Bridging::Fid>(m["fid"].number(0xffff)));
      });
   }
   return config;
}

// Writes the keys that readBridgingConfig reads. The cast is to a reference, so an object of
// another type throws std::bad_cast instead of giving null.
nlohmann::json showBridgingConfig(const Pindle::Node& object) {
   const auto& config = dynamic_cast<const Bridging::Config&>(object);
   nlohmann::json vlans = nlohmann::json::array();
   for (const auto& [vlan, vlanConfig] : config.vlanConfig()) {
      nlohmann::json intfs = nlohmann::json::array();
      for (const auto& [intf, port] : vlanConfig->intf()) {
         // A member goes out in the short form, its name alone, unless the flag has to be shown.
         if (port.omitFromMemberList) {
            intfs.push_back({{"intf", intf.stringValue()}, {"omitFromMemberList", 1}});
         } else {
            intfs.push_back(intf.stringValue());
         }
      }
      nlohmann::json shownVlan = {{"vlanId", vlanConfig->vlanId().value()}};
      // The zero type is left out, to keep ordinary VLANs short; intfs is shown even when it is
      // empty.
      if (vlanConfig->vlanType() != Bridging::VlanType{})
         shownVlan["vlanType"] = static_cast<unsigned>(vlanConfig->vlanType());
      shownVlan["intfs"] = std::move(intfs);
      vlans.push_back(std::move(shownVlan));
   }
   nlohmann::json switchIntfs = nlohmann::json::array();
   for (const auto& [intf, c] : config.switchIntfConfig()) {
      nlohmann::json shownIntf = {{"intf", intf.stringValue()}, {"nativeVlan", c.nativeVlan}};
      // Access is the mode that is not written out, so an entry with no switchportMode here is an
      // access port; the native VLAN is always shown.
      if (c.switchportMode != Bridging::SwitchIntfConfig::modeAccess)
         shownIntf["switchportMode"] = switchportModeName(c.switchportMode);
      switchIntfs.push_back(std::move(shownIntf));
   }
   nlohmann::json shown = {{"vlanConfig", std::move(vlans)},
                           {"switchIntfConfig", std::move(switchIntfs)}};
   // Only where given, as the labs without private VLANs have none.
   if (!config.vidToFidMap().empty()) {
      nlohmann::json fids = nlohmann::json::array();
      for (const auto& [vlan, fid] : config.vidToFidMap()) {
         fids.push_back({{"vlan", vlan}, {"fid", fid}});
      }
      shown["vidToFidMap"] = std::move(fids);
   }
   return shown;
}

}  // namespace velkshow
