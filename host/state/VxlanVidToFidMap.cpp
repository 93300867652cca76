// vxlanVidToFidMap: the FID class of each VXLAN-mapped VLAN.

#include "Hardware/Velk/VidToFidMap.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// A missing "vidToFidMapInfo" gives an empty map. An entry must give both keys.
Pindle::Ptr<Pindle::Node> readVxlanVidToFidMap(const JsonNode& n) {
   n.object({"vidToFidMapInfo"});
   auto map = Pindle::make<Hardware::Velk::VidToFidMap>();
   if (!n.has("vidToFidMapInfo")) return map;
   forEachElement(n["vidToFidMapInfo"], [&](const JsonNode& m) {
      m.object({"vlan", "fidClass"});
      m.require("vlan");
      m.require("fidClass");
      const Bridging::VlanId vlan = readVlanId(m["vlan"]);
      // readVlanId has applied the VLAN type's range check by now, so this line deals with repeats
      // alone. Several VLANs may share one FID class.
      if (map->vidToFidMapInfo(vlan)) m["vlan"].fail("VLAN listed twice");
      map->vidToFidMapInfoIs(vlan,
                             {static_cast<Hardware::Velk::FidClass>(m["fidClass"].number(0xff))});
   });
   return map;
}

// Prints the VLAN and the class as plain numbers under the reader's keys, so the output can be
// read back.
nlohmann::json showVxlanVidToFidMap(const Pindle::Node& object) {
   const auto& map = dynamic_cast<const Hardware::Velk::VidToFidMap&>(object);
   nlohmann::json infos = nlohmann::json::array();
   for (const auto& [vlan, info] : map.vidToFidMapInfo()) {
      infos.push_back({{"vlan", vlan.value()}, {"fidClass", info.fidClass}});
   }
   return {{"vidToFidMapInfo", std::move(infos)}};
}

}  // namespace velkshow
