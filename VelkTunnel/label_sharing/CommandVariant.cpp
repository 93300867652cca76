/*
 * Defines the constant type descriptors of two enumerations, each tying a qualified type name and
 * a table of value names to the command module. The tables come first because the descriptors take
 * them as initializers, and constinit makes the build fail if a descriptor needed initialization
 * at run time.
 */
#include "VelkTunnel/label_sharing/CommandVariant.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {

constexpr Pindle::EnumeratorRecord commandVariantNames[] = {
    {"showShadow", 0}, {"showHardware", 1}, {"showDiff", 2}};
constexpr Pindle::EnumeratorRecord lifShadowCommandVariantNames[] = {
    {"showPort", 0}, {"showSubInterface", 1}, {"showVlanInterface", 2}};

}  // namespace

constinit const Pindle::TypeDescriptor commandVariantType{
    "Hardware::VelkTunnel::LabelSharing::CommandVariant",
    &cliModule,
    14,
    Pindle::TypeKind::enumeration,
    0,
    0,
    {},
    nullptr,
    nullptr,
    commandVariantNames};

constinit const Pindle::TypeDescriptor lifShadowCommandVariantType{
    "Hardware::VelkTunnel::LabelSharing::LifShadowCommandVariant",
    &cliModule,
    15,
    Pindle::TypeKind::enumeration,
    0,
    0,
    {},
    nullptr,
    nullptr,
    lifShadowCommandVariantNames};

}  // namespace Hardware::VelkTunnel::LabelSharing
