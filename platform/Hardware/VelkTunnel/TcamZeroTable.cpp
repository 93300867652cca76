/*
 * Constructs the TCAM 0 shadow: the name goes to the hardware table base, and the three status and
 * property handles are kept as members. No entry is read during construction.
 */
#include "Hardware/VelkTunnel/TcamZeroTable.h"

namespace Hardware::VelkTunnel {

TcamZeroTable::TcamZeroTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                             const FapRevProperties::PtrConst& fapRevProperties,
                             const AradTcamHwStatus::Ptr& aradTcamHwStatus)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      fapRevProperties_(fapRevProperties),
      aradTcamHwStatus_(aradTcamHwStatus) {}

}  // namespace Hardware::VelkTunnel
