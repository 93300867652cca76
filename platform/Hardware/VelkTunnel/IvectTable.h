#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/IvectEntries.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The ingress VLAN-editing command-type table shadow.
class IvectTable : public Velk::HwTableBase {
   PINDLE_HANDLES(IvectTable)

   IvectTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
              const FapRevProperties::PtrConst& fapRevProperties,
              const IvectEntries::Ptr& ivectEntries);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const IvectEntries::Ptr& ivectEntries() const noexcept { return ivectEntries_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, ivectEntries_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   IvectEntries::Ptr ivectEntries_;
};

}  // namespace Hardware::VelkTunnel
