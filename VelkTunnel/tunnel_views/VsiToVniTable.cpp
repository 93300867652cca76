// The VSI-to-VNI table: the Jericho rows from the ISID table, the ESEM rows
// (VxlanVniMaps.cpp) on later chips.
#include <cstdint>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/tunnel_views/TextRow.h"
#include "VelkTunnel/tunnel_views/VxlanVni.h"

namespace Hardware::VelkTunnel {

Pindle::String CliHelper::vsiToVniTable() const {
   return oldestFap() == Velk::fapTypeJericho ? vsiToVniTableGen3() : vsiToVniTableGen4();
}

Pindle::String CliHelper::vsiToVniTableGen3() const {
   TextRows text;
   if (!epniIsidShadow_) return {};
   // The table's size is asked again before every VSI, as the agent may grow it.
   for (std::uint32_t vsi = 0;; ++vsi) {
      const auto [size, isidEntry] = epniIsidShadow_->sizeAndIsidEntry(vsi);
      if (vsi >= size) break;
      if (auto vni = gen3VsiVni(vsi, isidEntry, vlanToVniMapConfig_.ptr()))
         appendGen3Row(text, vsi, vniText(*vni, vxlanControllerConfig_.ptr()));
   }
   return text.take();
}

}  // namespace Hardware::VelkTunnel
