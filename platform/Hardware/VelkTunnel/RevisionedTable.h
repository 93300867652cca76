#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// A table shadow made for one chip status and the per-revision table properties.
// A table with a further constructor argument keeps that one itself and gives
// its own ctorArgs().
class RevisionedTable : public Velk::HwTableBase {
   PINDLE_HANDLES(RevisionedTable)

   RevisionedTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                   const FapRevProperties::PtrConst& fapRevProperties)
       : Velk::HwTableBase(name), velkStatus_(velkStatus), fapRevProperties_(fapRevProperties) {}

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept { return std::tie(name(), velkStatus_, fapRevProperties_); }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
};

}  // namespace Hardware::VelkTunnel
