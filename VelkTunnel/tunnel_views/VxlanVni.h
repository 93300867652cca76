#pragma once
// What the VXLAN map views share: the VNI cell and the Jericho rule for the
// VNI of a VSI.

#include <cstdint>
#include <optional>
#include <string>

#include "Hardware/Velk/VlanToVniMapConfig.h"
#include "Hardware/VelkTunnel/AradEpniIsidTable.h"
#include "Pindle/String.h"
#include "VxlanController/Config.h"

namespace Hardware::VelkTunnel {

// The VNI's text in the controller configuration's notation (decimal without
// a configuration). Raises the range exception for 0xFFFFFFFF.
std::string vniText(std::uint32_t vni, const VxlanController::Config* config);

// The VNI a Jericho VSI shows: its ISID entry when not 0; else 0 when the VSI
// is a VLAN (1 to 4094) configured with VNI 0; else none. Without an ISID
// table no VSI has a VNI; without a configuration nothing is configured.
std::optional<std::uint32_t> gen3VsiVni(std::uint32_t vsi, const AradEpniIsidTable* isid,
                                        const Velk::VlanToVniMapConfig* vlanToVni);

// The Jericho row, " %4u | %11s\n": VSI, VNI text.
void appendGen3Row(Pindle::String& text, std::uint32_t vsi, const std::string& vni);

}  // namespace Hardware::VelkTunnel
