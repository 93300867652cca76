#pragma once
#include <cstdint>
#include <tuple>

#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The EEDB attachment-circuit table shadow (also its SVI-egress variant).
class VelkEedbAcTable : public RevisionedTable {
   PINDLE_HANDLES(VelkEedbAcTable)

   VelkEedbAcTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                   const FapRevProperties::PtrConst& fapRevProperties, std::uint32_t maxEntries)
       : RevisionedTable(name, velkStatus, fapRevProperties), maxEntries_(maxEntries) {}

   std::uint32_t maxEntries() const noexcept { return maxEntries_; }
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus(), fapRevProperties(), maxEntries_);
   }

   // The table library's 32-bit entry-layout setting; initialisation sets it
   // to 1 on the attachment-circuit table it reads.
   std::uint32_t entryLayout() const noexcept { return entryLayout_; }
   void entryLayoutIs(std::uint32_t v) noexcept { entryLayout_ = v; }

private:
   std::uint32_t maxEntries_;
   std::uint32_t entryLayout_ = 0;
};

// Always a new table.
VelkEedbAcTable::Ptr jerichoEedbAcTableFactory(const Pindle::String& name,
                                               const Velk::Status::PtrConst& velkStatus,
                                               const FapRevProperties::PtrConst& fapRevProperties,
                                               std::uint32_t maxEntries);

}  // namespace Hardware::VelkTunnel
