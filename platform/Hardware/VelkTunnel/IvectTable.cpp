/*
 * Builds the table from its name, the chip status, the revision properties and the IVECT entries,
 * the last kept as a handle that allows changes.
 */
#include "Hardware/VelkTunnel/IvectTable.h"

namespace Hardware::VelkTunnel {

IvectTable::IvectTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                       const FapRevProperties::PtrConst& fapRevProperties,
                       const IvectEntries::Ptr& ivectEntries)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      fapRevProperties_(fapRevProperties),
      ivectEntries_(ivectEntries) {}

}  // namespace Hardware::VelkTunnel
