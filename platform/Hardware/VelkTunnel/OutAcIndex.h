#pragma once
// Where the EEDB keeps the attachment circuit of a local out-LIF.

#include <cstdint>

#include "Hardware/Velk/GlobalOutlif.h"
#include "Hardware/Velk/Types.h"

namespace Hardware::VelkTunnel {

using OutAcIndex = std::uint32_t;

// The out-AC index of a local out-LIF on a FAP type. An attachment-circuit
// entry takes two local out-LIF slots on every chip but Jericho2, so the index
// is half the out-LIF there; Jericho2 indexes its AC table by the out-LIF itself.
constexpr OutAcIndex localOutlifToOutAcIndex(Velk::Outlif outlif, Velk::FapType fapType) noexcept {
   return fapType == Velk::fapTypeJericho2 ? outlif : outlif / 2;
}

}  // namespace Hardware::VelkTunnel
