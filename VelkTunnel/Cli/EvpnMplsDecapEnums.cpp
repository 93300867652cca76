#include "VelkTunnel/Cli/EvpnMplsDecapEnums.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr Pindle::EnumeratorRecord labelTypeNames[] = {{"imetLabel", 0}, {"evpnLabel", 1}};
constexpr Pindle::EnumeratorRecord payloadTypeNames[] = {{"mplsPayload", 0}, {"ipPayload", 1}};

}  // namespace

constinit const Pindle::TypeDescriptor l2EvpnMplsDecapLabelTypeType{
    "Hardware::VelkTunnel::L2EvpnMplsDecapLabelType",
    &cliModule,
    3,
    Pindle::TypeKind::enumeration,
    0,
    0,
    {},
    nullptr,
    nullptr,
    labelTypeNames};

constinit const Pindle::TypeDescriptor l3EvpnMplsDecapPayloadTypeType{
    "Hardware::VelkTunnel::L3EvpnMplsDecapPayloadType",
    &cliModule,
    6,
    Pindle::TypeKind::enumeration,
    0,
    0,
    {},
    nullptr,
    nullptr,
    payloadTypeNames};

}  // namespace Hardware::VelkTunnel
