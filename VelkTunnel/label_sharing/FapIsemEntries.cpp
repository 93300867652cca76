/*
 * Defines the constant descriptor of an entity type and the accessor that hands out its address,
 * so all objects of the class share one descriptor.
 */
#include "VelkTunnel/label_sharing/FapIsemEntries.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

constinit const Pindle::TypeDescriptor fapIsemEntriesType{
    "Hardware::VelkTunnel::LabelSharing::FapIsemEntries",
    &cliModule,
    18,
    Pindle::TypeKind::entity,
    0,
    0,
    {},
    nullptr,
    nullptr,
    {}};

const Pindle::TypeDescriptor* FapIsemEntries::typeData() const noexcept {
   return &fapIsemEntriesType;
}

}  // namespace Hardware::VelkTunnel::LabelSharing
