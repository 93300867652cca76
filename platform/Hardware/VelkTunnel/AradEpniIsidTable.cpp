/*
 * Builds the table shadow from its name, the chip status and the per-revision properties; the
 * header's inline code reads the entries.
 */
#include "Hardware/VelkTunnel/AradEpniIsidTable.h"

namespace Hardware::VelkTunnel {

AradEpniIsidTable::AradEpniIsidTable(const Pindle::String& name,
                                     const Velk::Status::PtrConst& velkStatus,
                                     const FapRevProperties::PtrConst& fapRevProperties)
    : Velk::HwTableBase(name), velkStatus_(velkStatus), fapRevProperties_(fapRevProperties) {}

}  // namespace Hardware::VelkTunnel
