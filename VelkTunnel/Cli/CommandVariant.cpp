#include "VelkTunnel/Cli/CommandVariant.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {

constexpr Pindle::EnumeratorRecord commandVariantNames[] = {
    {"showShadow", 0}, {"showHardware", 1}, {"showDiff", 2}};
constexpr Pindle::EnumeratorRecord lifShadowCommandVariantNames[] = {
    {"showPort", 0}, {"showSubInterface", 1}, {"showVlanInterface", 2}};

}  // namespace

constinit const Pindle::TypeDescriptor commandVariantType =
    enumType("Hardware::VelkTunnel::LabelSharing::CommandVariant", 14, commandVariantNames);

constinit const Pindle::TypeDescriptor lifShadowCommandVariantType =
    enumType("Hardware::VelkTunnel::LabelSharing::LifShadowCommandVariant", 15,
             lifShadowCommandVariantNames);

}  // namespace Hardware::VelkTunnel::LabelSharing
