/*
 * Makes a snoop table from the same four arguments as its constructor, with no lookup by name: two
 * calls with one name give two separate tables.
 */
#include "Hardware/VelkTunnel/SnoopTable.h"

namespace Hardware::VelkTunnel {

SnoopTable::Ptr snoopTableFactory(const Pindle::String& name,
                                  const Velk::Status::PtrConst& velkStatus,
                                  const FapRevProperties::PtrConst& fapRevProperties,
                                  const InternalRecircMapping::PtrConst& internalRecircMapping) {
   return Pindle::make<SnoopTable>(name, velkStatus, fapRevProperties, internalRecircMapping);
}

}  // namespace Hardware::VelkTunnel
