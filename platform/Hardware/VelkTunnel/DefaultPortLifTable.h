#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/DefaultPortLifMapping.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The default port LIF table shadow.
class DefaultPortLifTable : public Velk::HwTableBase {
   PINDLE_HANDLES(DefaultPortLifTable)

   DefaultPortLifTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                       const FapRevProperties::PtrConst& fapRevProperties,
                       const DefaultPortLifMapping::Ptr& defaultPortLifMapping);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const DefaultPortLifMapping::Ptr& defaultPortLifMapping() const noexcept {
      return defaultPortLifMapping_;
   }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, defaultPortLifMapping_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   DefaultPortLifMapping::Ptr defaultPortLifMapping_;
};

}  // namespace Hardware::VelkTunnel
