#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/FheiIveSizeRegEntries.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The FHEI IVE-size register shadow.
class FheiIveSizeTable : public Velk::HwTableBase {
   PINDLE_HANDLES(FheiIveSizeTable)

   FheiIveSizeTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                    const FapRevProperties::PtrConst& fapRevProperties,
                    const FheiIveSizeRegEntries::Ptr& fheiIveSizeRegEntries);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const FheiIveSizeRegEntries::Ptr& fheiIveSizeRegEntries() const noexcept {
      return fheiIveSizeRegEntries_;
   }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, fheiIveSizeRegEntries_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   FheiIveSizeRegEntries::Ptr fheiIveSizeRegEntries_;
};

}  // namespace Hardware::VelkTunnel
