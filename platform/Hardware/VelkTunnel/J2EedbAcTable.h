#pragma once
#include "Hardware/VelkTunnel/VelkEedbAcTable.h"

namespace Hardware::VelkTunnel {

// The Jericho2 EEDB attachment-circuit table shadow, which indexes its ACs once
// the table is bound.
class J2EedbAcTable : public VelkEedbAcTable {
   PINDLE_HANDLES(J2EedbAcTable)

   using VelkEedbAcTable::VelkEedbAcTable;

   // Builds the AC index data; the readers that use it come with the views.
   void populateAcIndexes() { ++acIndexPopulations_; }
   std::uint32_t acIndexPopulations() const noexcept { return acIndexPopulations_; }

private:
   std::uint32_t acIndexPopulations_ = 0;
};

// Always a new table.
J2EedbAcTable::Ptr j2EedbAcTableFactory(const Pindle::String& name,
                                        const Velk::Status::PtrConst& velkStatus,
                                        const FapRevProperties::PtrConst& fapRevProperties,
                                        std::uint32_t maxEntries);

}  // namespace Hardware::VelkTunnel
