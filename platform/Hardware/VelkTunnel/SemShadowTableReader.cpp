/*
 * Makes a new reader on each call; it holds nothing but the table handle.
 */
#include "Hardware/VelkTunnel/SemShadowTableReader.h"

namespace Hardware::VelkTunnel {

SemShadowTableReader::Ptr semShadowTableReaderFactory(const SemShadowTable::PtrConst& table) {
   return Pindle::make<SemShadowTableReader>(table);
}

}  // namespace Hardware::VelkTunnel
