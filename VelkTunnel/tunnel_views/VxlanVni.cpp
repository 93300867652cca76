#include "VelkTunnel/tunnel_views/VxlanVni.h"

#include "VelkTunnel/tunnel_views/TextRow.h"
#include "Vxlan/VniExt.h"

namespace Hardware::VelkTunnel {

std::string vniText(std::uint32_t vni, const VxlanController::Config* config) {
   return Vxlan::VniExt(vni).stringValue(config ? config->vniNotation() : 0);
}

std::optional<std::uint32_t> gen3VsiVni(std::uint32_t vsi, const AradEpniIsidTable* isid,
                                        const Velk::VlanToVniMapConfig* vlanToVni) {
   if (!isid) return std::nullopt;
   const std::uint32_t vni = isid->isidEntry(vsi);
   if (vni != 0) return vni;
   // An ISID entry of 0 is also how VNI 0 is programmed: only the
   // configuration tells it from an unmapped VSI.
   if (vsi < 1 || vsi > 4094 || !vlanToVni) return std::nullopt;
   const auto* entry = vlanToVni->config(Bridging::ExtendedVlanId{static_cast<std::uint16_t>(vsi)});
   if (entry && entry->vni == 0) return 0u;
   return std::nullopt;
}

void appendGen3Row(Pindle::String& text, std::uint32_t vsi, const std::string& vni) {
   RowText(text).literal(" ").number(vsi, 4).literal(" | ").text(vni, 11).literal("\n");
}

}  // namespace Hardware::VelkTunnel
