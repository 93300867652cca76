#pragma once
// What the VXLAN map views share: the VNI cell and the Jericho rule for the
// VNI of a VSI.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "Hardware/Velk/VlanToVniMapConfig.h"
#include "Hardware/VelkTunnel/AradEpniIsidTable.h"
#include "VelkTunnel/tunnel_views/TextRow.h"
#include "Vxlan/VniExt.h"
#include "VxlanController/Config.h"

namespace Hardware::VelkTunnel {

// A VNI cell: the VNI's text in the controller configuration's notation
// (decimal without a configuration), written in place.
struct VniText {
   Vxlan::VniExt vni;
   std::uint8_t notation = 0;

   std::size_t size() const noexcept { return vni.textSize(notation); }
   void writeTo(char* out) const noexcept { vni.textInto(notation, out); }
};

// Raises the range exception for 0xFFFFFFFF.
inline VniText vniText(std::uint32_t vni, const VxlanController::Config* config) {
   return {Vxlan::VniExt(vni), config ? config->vniNotation() : std::uint8_t{0}};
}

// The VNI a Jericho VSI shows: its ISID entry when not 0; else 0 when the VSI
// is a VLAN (1 to 4094) configured with VNI 0; else none. Without an ISID
// table no VSI has a VNI; without a configuration nothing is configured.
std::optional<std::uint32_t> gen3VsiVni(std::uint32_t vsi, const AradEpniIsidTable* isid,
                                        const Velk::VlanToVniMapConfig* vlanToVni);
// The same from the VSI's ISID entry, already read.
std::optional<std::uint32_t> gen3VsiVni(std::uint32_t vsi, std::uint32_t isidEntry,
                                        const Velk::VlanToVniMapConfig* vlanToVni);

// The Jericho row, " %4u | %11s\n": VSI, VNI text.
void appendGen3Row(TextRows& text, std::uint32_t vsi, const VniText& vni);

}  // namespace Hardware::VelkTunnel
