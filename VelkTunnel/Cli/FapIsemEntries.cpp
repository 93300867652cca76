/*
 * Defines the type descriptor of the ISEM entry collection, which instances report through the
 * virtual typeData.
 */
#include "VelkTunnel/Cli/FapIsemEntries.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

constinit const Pindle::TypeDescriptor fapIsemEntriesType =
    entityType("Hardware::VelkTunnel::LabelSharing::FapIsemEntries", 18);

const Pindle::TypeDescriptor* FapIsemEntries::typeData() const noexcept {
   return &fapIsemEntriesType;
}

}  // namespace Hardware::VelkTunnel::LabelSharing
