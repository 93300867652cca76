#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/InternalRecircMapping.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The snoop table shadow of Jericho2 VXLAN BUD nodes.
class SnoopTable : public Velk::HwTableBase {
   PINDLE_HANDLES(SnoopTable)

   SnoopTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
              const FapRevProperties::PtrConst& fapRevProperties,
              const InternalRecircMapping::PtrConst& internalRecircMapping);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const InternalRecircMapping::PtrConst& internalRecircMapping() const noexcept {
      return internalRecircMapping_;
   }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, internalRecircMapping_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   InternalRecircMapping::PtrConst internalRecircMapping_;
};

// Always a new table.
SnoopTable::Ptr snoopTableFactory(const Pindle::String& name,
                                  const Velk::Status::PtrConst& velkStatus,
                                  const FapRevProperties::PtrConst& fapRevProperties,
                                  const InternalRecircMapping::PtrConst& internalRecircMapping);

}  // namespace Hardware::VelkTunnel
