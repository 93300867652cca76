#include "Hardware/VelkTunnel/AradIhpLifTable.h"

namespace Hardware::VelkTunnel {

AradIhpLifTable::AradIhpLifTable(const Pindle::String& name,
                                 const Velk::Status::PtrConst& velkStatus,
                                 const FapRevProperties::PtrConst& fapRevProperties,
                                 const InLifCapacity::PtrConst& inLifCapacity)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      fapRevProperties_(fapRevProperties),
      inLifCapacity_(inLifCapacity) {}

}  // namespace Hardware::VelkTunnel
