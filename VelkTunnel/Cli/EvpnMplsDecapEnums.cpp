#include "VelkTunnel/Cli/EvpnMplsDecapEnums.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr Pindle::EnumeratorRecord labelTypeNames[] = {{"imetLabel", 0}, {"evpnLabel", 1}};
constexpr Pindle::EnumeratorRecord payloadTypeNames[] = {{"mplsPayload", 0}, {"ipPayload", 1}};

}  // namespace

constinit const Pindle::TypeDescriptor l2EvpnMplsDecapLabelTypeType =
    enumType("Hardware::VelkTunnel::L2EvpnMplsDecapLabelType", 3, labelTypeNames);

constinit const Pindle::TypeDescriptor l3EvpnMplsDecapPayloadTypeType =
    enumType("Hardware::VelkTunnel::L3EvpnMplsDecapPayloadType", 6, payloadTypeNames);

}  // namespace Hardware::VelkTunnel
