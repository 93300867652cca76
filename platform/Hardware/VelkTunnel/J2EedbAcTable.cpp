/*
 * Makes a Jericho2 attachment-circuit table for the given number of entries. The AC indexes are
 * not populated here: that is left to a later populateAcIndexes() call, once the table is bound.
 */
#include "Hardware/VelkTunnel/J2EedbAcTable.h"

namespace Hardware::VelkTunnel {

J2EedbAcTable::Ptr j2EedbAcTableFactory(const Pindle::String& name,
                                        const Velk::Status::PtrConst& velkStatus,
                                        const FapRevProperties::PtrConst& fapRevProperties,
                                        std::uint32_t maxEntries) {
   return Pindle::make<J2EedbAcTable>(name, velkStatus, fapRevProperties, maxEntries);
}

}  // namespace Hardware::VelkTunnel
