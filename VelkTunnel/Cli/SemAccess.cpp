/*
 * Fetches a key type's shadow table and builds readers over it.
 */
#include "VelkTunnel/Cli/SemAccess.h"

namespace Hardware::VelkTunnel {

SemShadowTable::PtrConst semTable(const SemShadow::PtrConst& shadow, SemKeyType keyType) {
   return shadow ? shadow->table(keyType) : SemShadowTable::PtrConst();
}

SemShadowTableReader::Ptr semReader(const SemShadow::PtrConst& shadow, SemKeyType keyType) {
   // A null shadow becomes a null table here, which the factory receives as it is.
   return semShadowTableReaderFactory(semTable(shadow, keyType));
}

}  // namespace Hardware::VelkTunnel
