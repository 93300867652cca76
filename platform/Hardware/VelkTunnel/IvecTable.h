#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/IvecEntries.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The ingress VLAN-editing command table shadow.
class IvecTable : public Velk::HwTableBase {
   PINDLE_HANDLES(IvecTable)

   IvecTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
             const FapRevProperties::PtrConst& fapRevProperties,
             const IvecEntries::Ptr& ivecEntries);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const IvecEntries::Ptr& ivecEntries() const noexcept { return ivecEntries_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, ivecEntries_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   IvecEntries::Ptr ivecEntries_;
};

}  // namespace Hardware::VelkTunnel
