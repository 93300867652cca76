#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTable.h"

namespace Hardware::VelkTunnel {

Ip6VrfSelectionTcamTable::Ip6VrfSelectionTcamTable(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      fapRevProperties_(fapRevProperties),
      ip6VrfSelectionTcamHwStatus_(ip6VrfSelectionTcamHwStatus) {}

}  // namespace Hardware::VelkTunnel
