#pragma once
#include <cstdint>
#include <tuple>

#include "Hardware/VelkTunnel/EedbAcFormat.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"
#include "TolmAccel/FapId.h"

namespace Hardware::VelkTunnel {

// The EEDB attachment-circuit table shadow (also its SVI-egress variant), in
// the generic table layout: one array per FAP of eedbAcEntrySize-byte entries
// (EedbAcFormat's three words), indexed by out-AC index.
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

   // The entry at outAcIndex on the FAP; all words 0 for an index, a FAP or a
   // table the shadow lacks (an entry never programmed reads the same).
   virtual EedbAcFormat acFormat(TolmAccel::FapId fapId, std::uint32_t outAcIndex) const noexcept;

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
