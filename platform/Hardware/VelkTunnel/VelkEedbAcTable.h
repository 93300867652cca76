#pragma once
#include <cstdint>
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The EEDB attachment-circuit table shadow (also its SVI-egress variant).
class VelkEedbAcTable : public Velk::HwTableBase {
   PINDLE_HANDLES(VelkEedbAcTable)

   VelkEedbAcTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                   const FapRevProperties::PtrConst& fapRevProperties, std::uint32_t maxEntries);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   std::uint32_t maxEntries() const noexcept { return maxEntries_; }
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, maxEntries_);
   }

   // The table library's 32-bit entry-layout setting; initialisation sets it
   // to 1 on the attachment-circuit table it reads.
   std::uint32_t entryLayout() const noexcept { return entryLayout_; }
   void entryLayoutIs(std::uint32_t v) noexcept { entryLayout_ = v; }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   std::uint32_t maxEntries_;
   std::uint32_t entryLayout_ = 0;
};

// Always a new table.
VelkEedbAcTable::Ptr jerichoEedbAcTableFactory(const Pindle::String& name,
                                               const Velk::Status::PtrConst& velkStatus,
                                               const FapRevProperties::PtrConst& fapRevProperties,
                                               std::uint32_t maxEntries);

}  // namespace Hardware::VelkTunnel
