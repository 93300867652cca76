#include "Hardware/VelkTunnel/VelkEedbAcTable.h"

namespace Hardware::VelkTunnel {

VelkEedbAcTable::Ptr jerichoEedbAcTableFactory(const Pindle::String& name,
                                               const Velk::Status::PtrConst& velkStatus,
                                               const FapRevProperties::PtrConst& fapRevProperties,
                                               std::uint32_t maxEntries) {
   return Pindle::make<VelkEedbAcTable>(name, velkStatus, fapRevProperties, maxEntries);
}

}  // namespace Hardware::VelkTunnel
