#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/InLifCapacity.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The ingress LIF table shadow.
class AradIhpLifTable : public RevisionedTable {
   PINDLE_HANDLES(AradIhpLifTable)

   AradIhpLifTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                   const FapRevProperties::PtrConst& fapRevProperties,
                   const InLifCapacity::PtrConst& inLifCapacity)
       : RevisionedTable(name, velkStatus, fapRevProperties), inLifCapacity_(inLifCapacity) {}

   const InLifCapacity::PtrConst& inLifCapacity() const noexcept { return inLifCapacity_; }
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus(), fapRevProperties(), inLifCapacity_);
   }

private:
   InLifCapacity::PtrConst inLifCapacity_;
};

}  // namespace Hardware::VelkTunnel
