#include "Hardware/VelkTunnel/TunnelTerminationActionTable.h"

namespace Hardware::VelkTunnel {

TunnelTerminationActionTable::TunnelTerminationActionTable(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const AradTcamHwStatus::Ptr& aradTcamHwStatus)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      fapRevProperties_(fapRevProperties),
      aradTcamHwStatus_(aradTcamHwStatus) {}

}  // namespace Hardware::VelkTunnel
