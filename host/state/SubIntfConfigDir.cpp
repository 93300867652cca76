// subIntfConfigDir: each sub-interface's dot1q tags and flexible encapsulation.

#include "Interface/SubIntfConfigDir.h"

#include <cstdint>
#include <set>
#include <string>

#include "state/JsonNode.h"
#include "state/Shown.h"
#include "state/Values.h"

namespace velkshow {

namespace {

// Builds the whole encapsulation before handing it out as a pointer to const, so nothing changes
// it through that pointer later. An empty list still gives an object, not null.
Omba::FlexEncap::PtrConst readFlexEncap(const JsonNode& n) {
   auto encap = Pindle::make<Omba::FlexEncap>();
   forEachElement(n, [&](const JsonNode& e) {
      e.object({"name", "tagPairs"});
      e.require("name");
      const Pindle::String name = e["name"].string();
      // Entries are keyed by name, so a repeated one is refused before it can reach entryIs.
      if (encap->entry(name)) e["name"].fail("entry listed twice");
      Omba::FlexEncapEntry entry;
      if (e.has("tagPairs")) {
         // The pairs are added one by one in file order to a local entry, which is stored only
         // once it is complete.
         forEachElement(e["tagPairs"],
                        [&](const JsonNode& p) { entry.vlanTagEncapPairIs(readVlanTagEncap(p)); });
      }
      encap->entryIs(name, entry);
   });
   return encap;
}

// Makes one sub-interface's configuration. Whatever the file leaves out is not set at all, so it
// keeps the default of SubIntfConfig.
Interface::SubIntfConfig::PtrConst readConfig(const JsonNode& n, const Zonet::IntfId& intf) {
   auto config = Pindle::make<Interface::SubIntfConfig>(intf);
   if (n.has("dot1q")) {
      const JsonNode d = n["dot1q"];
      d.object({"outerTag", "innerTag"});
      Bridging::Dot1qEncap encap;
      // Any 16-bit tag: the views that take it as a VLAN id apply the range check.
      if (d.has("outerTag"))
         encap.outerTag = static_cast<std::uint16_t>(d["outerTag"].number(0xffff));
      if (d.has("innerTag")) encap.innerTag = readVlanIdOrNone(d["innerTag"]).value();
      // Set as one value after both tags are read; an empty dot1q object therefore stores a
      // default encapsulation.
      config->dot1qEncapIs(encap);
   }
   if (n.has("flexEncap")) config->flexEncapIs(readFlexEncap(n["flexEncap"]));
   return config;
}

}  // namespace

// The directory is local until it is returned, so a bad value that raises part-way leaves no
// half-read directory behind.
Pindle::Ptr<Pindle::Node> readSubIntfConfigDir(const JsonNode& n) {
   n.object({"intfConfig"});
   auto dir = Pindle::make<Interface::SubIntfConfigDir>();
   if (!n.has("intfConfig")) return dir;
   forEachElement(n["intfConfig"], [&](const JsonNode& c) {
      c.object({"intf", "dot1q", "flexEncap"});
      c.require("intf");
      const Zonet::IntfId intf = readSubIntfId(c["intf"]);
      // Checked before the entry's tags are read, so a repeated sub-interface is reported ahead of
      // any fault in them.
      if (dir->intfConfig(intf)) c["intf"].fail("sub-interface listed twice");
      dir->intfConfigIs(readConfig(c, intf));
   });
   return dir;
}

nlohmann::json showSubIntfConfigDir(const Pindle::Node& object) {
   const auto& dir = dynamic_cast<const Interface::SubIntfConfigDir&>(object);
   nlohmann::json configs = nlohmann::json::array();
   for (const auto& [intf, config] : dir.intfConfig()) {
      // Kept in a variable because it decides below whether vlanId is shown: an outerTag of 100
      // adds the key, while 5000 is shown under dot1q only.
      const std::uint16_t outer = config->dot1qEncap().outerTag;
      nlohmann::json c = {
          {"intf", intf.stringValue()},
          {"dot1q", {{"outerTag", outer}, {"innerTag", config->dot1qEncap().innerTag}}}};
      // A tag above 4094 is no VLAN id: read back without one.
      if (outer <= Bridging::VlanIdOrNone::max) c["vlanId"] = config->vlanId().value();
      // A null encapsulation leaves the key out, while one without entries shows as an empty
      // array, so the two can be told apart.
      if (const auto& flex = config->flexEncap()) {
         nlohmann::json entries = nlohmann::json::array();
         for (const auto& [name, entry] : flex->entry()) {
            nlohmann::json pairs = nlohmann::json::array();
            // As the views walk it.
            for (auto p = entry.vlanTagEncapPairIteratorConst(); p; ++p) {
               pairs.push_back(shownVlanTagEncap(p.select()));
            }
            entries.push_back({{"name", std::string(name)}, {"tagPairs", std::move(pairs)}});
         }
         c["flexEncap"] = std::move(entries);
      }
      configs.push_back(std::move(c));
   }
   return {{"intfConfig", std::move(configs)}};
}

}  // namespace velkshow
