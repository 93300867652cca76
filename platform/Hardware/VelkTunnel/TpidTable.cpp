/*
 * Constructs the TPID shadow from its name and two handles, without reading an entry.
 */
#include "Hardware/VelkTunnel/TpidTable.h"

namespace Hardware::VelkTunnel {

TpidTable::TpidTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                     const FapRevProperties::PtrConst& fapRevProperties)
    : Velk::HwTableBase(name), velkStatus_(velkStatus), fapRevProperties_(fapRevProperties) {}

}  // namespace Hardware::VelkTunnel
