/*
 * Builds the table from its name, the chip status, the revision properties and the register
 * entries. The name goes to the hardware-table base; the other three are kept as handles.
 */
#include "Hardware/VelkTunnel/FheiIveSizeTable.h"

namespace Hardware::VelkTunnel {

FheiIveSizeTable::FheiIveSizeTable(const Pindle::String& name,
                                   const Velk::Status::PtrConst& velkStatus,
                                   const FapRevProperties::PtrConst& fapRevProperties,
                                   const FheiIveSizeRegEntries::Ptr& fheiIveSizeRegEntries)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      fapRevProperties_(fapRevProperties),
      fheiIveSizeRegEntries_(fheiIveSizeRegEntries) {}

}  // namespace Hardware::VelkTunnel
