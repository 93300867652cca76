#pragma once
#include <cstdint>

#include "Pindle/Inspect.h"

namespace Hardware::VelkTunnel {

// Kind of label of a Layer-2 EVPN-MPLS decapsulation entry.
enum class L2EvpnMplsDecapLabelType : std::uint8_t { imetLabel = 0, evpnLabel = 1 };

// What follows the label of a Layer-3 EVPN-MPLS decapsulation entry.
enum class L3EvpnMplsDecapPayloadType : std::uint8_t { mplsPayload = 0, ipPayload = 1 };

extern const Pindle::TypeDescriptor l2EvpnMplsDecapLabelTypeType;
extern const Pindle::TypeDescriptor l3EvpnMplsDecapPayloadTypeType;

}  // namespace Hardware::VelkTunnel
