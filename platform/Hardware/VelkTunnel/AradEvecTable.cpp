/*
 * Builds the egress VLAN-editing table shadow from its name, the chip status and the per-revision
 * properties, and keeps the TapAggFapmask handle beside them.
 */
#include "Hardware/VelkTunnel/AradEvecTable.h"

namespace Hardware::VelkTunnel {

AradEvecTable::AradEvecTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                             const FapRevProperties::PtrConst& fapRevProperties,
                             const TapAggFapmask::PtrConst& tapAggFapmask)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      fapRevProperties_(fapRevProperties),
      tapAggFapmask_(tapAggFapmask) {}

}  // namespace Hardware::VelkTunnel
