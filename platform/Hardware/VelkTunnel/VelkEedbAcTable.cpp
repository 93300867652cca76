/*
 * Builds the EEDB attachment-circuit table and reads its entries, wrapping an entry's three words
 * in an EedbAcFormat without interpreting them.
 */
#include "Hardware/VelkTunnel/VelkEedbAcTable.h"

namespace Hardware::VelkTunnel {

EedbAcFormat VelkEedbAcTable::acFormat(TolmAccel::FapId fapId,
                                       std::uint32_t outAcIndex) const noexcept {
   // outAcIndex is passed on as given, without being compared with maxEntries_ here.
   return {entryWords<3>(fapId.value(), outAcIndex)};
}

VelkEedbAcTable::Ptr jerichoEedbAcTableFactory(const Pindle::String& name,
                                               const Velk::Status::PtrConst& velkStatus,
                                               const FapRevProperties::PtrConst& fapRevProperties,
                                               std::uint32_t maxEntries) {
   return Pindle::make<VelkEedbAcTable>(name, velkStatus, fapRevProperties, maxEntries);
}

}  // namespace Hardware::VelkTunnel
