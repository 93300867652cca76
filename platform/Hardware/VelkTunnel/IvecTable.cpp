/*
 * Builds the table from its name, the chip status, the revision properties and the IVEC entries,
 * the last kept as a handle that allows changes.
 */
#include "Hardware/VelkTunnel/IvecTable.h"

namespace Hardware::VelkTunnel {

IvecTable::IvecTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                     const FapRevProperties::PtrConst& fapRevProperties,
                     const IvecEntries::Ptr& ivecEntries)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      fapRevProperties_(fapRevProperties),
      ivecEntries_(ivecEntries) {}

}  // namespace Hardware::VelkTunnel
