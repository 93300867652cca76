/*
 * The LIF profile attributes shadow adds no state to RevisionedTable: a name, a chip status and
 * the revision properties are all it depends on.
 */
#include "Hardware/VelkTunnel/LifProfileAttributesTable.h"

namespace Hardware::VelkTunnel {

LifProfileAttributesTable::LifProfileAttributesTable(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties)
    : Velk::HwTableBase(name), velkStatus_(velkStatus), fapRevProperties_(fapRevProperties) {}

}  // namespace Hardware::VelkTunnel
