/*
 * Constructs the default port LIF table: the name goes to the base, and the status, revision
 * properties and LIF mapping handles are kept as given, with no null check here.
 */
#include "Hardware/VelkTunnel/DefaultPortLifTable.h"

namespace Hardware::VelkTunnel {

DefaultPortLifTable::DefaultPortLifTable(const Pindle::String& name,
                                         const Velk::Status::PtrConst& velkStatus,
                                         const FapRevProperties::PtrConst& fapRevProperties,
                                         const DefaultPortLifMapping::Ptr& defaultPortLifMapping)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      fapRevProperties_(fapRevProperties),
      defaultPortLifMapping_(defaultPortLifMapping) {}

}  // namespace Hardware::VelkTunnel
