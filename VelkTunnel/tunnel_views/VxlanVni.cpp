#include "VelkTunnel/tunnel_views/VxlanVni.h"

namespace Hardware::VelkTunnel {

std::optional<std::uint32_t> gen3VsiVni(std::uint32_t vsi, const AradEpniIsidTable* isid,
                                        const Velk::VlanToVniMapConfig* vlanToVni) {
   if (!isid) return std::nullopt;
   return gen3VsiVni(vsi, isid->isidEntry(vsi), vlanToVni);
}

std::optional<std::uint32_t> gen3VsiVni(std::uint32_t vsi, std::uint32_t isidEntry,
                                        const Velk::VlanToVniMapConfig* vlanToVni) {
   if (isidEntry != 0) return isidEntry;
   // An ISID entry of 0 is also how VNI 0 is programmed: only the
   // configuration tells it from an unmapped VSI.
   if (vsi < 1 || vsi > 4094 || !vlanToVni) return std::nullopt;
   const auto* entry = vlanToVni->config(Bridging::ExtendedVlanId{static_cast<std::uint16_t>(vsi)});
   if (entry && entry->vni == 0) return 0u;
   return std::nullopt;
}

void appendGen3Row(TextRows& text, std::uint32_t vsi, const VniText& vni) {
   text.literal(" ").number(vsi, 4).literal(" | ").text(vni, 11).literal("\n");
}

}  // namespace Hardware::VelkTunnel
