/*
 * Packs one PPMC entry into its four table words and returns them as bytes in the host's own byte
 * order.
 */
#include "Hardware/Velk/PpmcTableWriter.h"

#include <cstring>

namespace Hardware::Velk {

std::array<std::byte, ppmcEntrySize> ppmcEntryBytes(const PpmcEntry& entry) noexcept {
   // QoS label 1 with ACL label 2 makes word 2 0x00020001.
   const std::array<std::uint32_t, ppmcEntryWords> words{
       entry.valid ? 1u : 0u, entry.key,
       static_cast<std::uint32_t>(entry.qosLabel) | static_cast<std::uint32_t>(entry.aclLabel)
                                                        << 16,
       entry.pbrLabel};
   std::array<std::byte, ppmcEntrySize> bytes;
   std::memcpy(bytes.data(), words.data(), bytes.size());
   return bytes;
}

}  // namespace Hardware::Velk
