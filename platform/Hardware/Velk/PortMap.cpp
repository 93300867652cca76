/*
 * Hashes a port map through one packed word mixed with the caller's seed, and prints it as text.
 */
#include "Hardware/Velk/PortMap.h"

#include "Zonet/Hash.h"

namespace Hardware::Velk {

std::size_t PortMap::hash(std::size_t seed) const noexcept {
   // Widened before shifting, so no bits are lost: FAP 1, core 1, port 2 pack to 0x200010001.
   const std::uint64_t packed =
       std::uint64_t{fapId} | std::uint64_t{localCoreId} << 16 | std::uint64_t{fapPortId} << 32;
   return Zonet::hashMix(seed, packed);
}

std::string PortMap::stringValue() const {
   return "PortMap(fapId=" + std::to_string(fapId) + ", fapPortId=" + std::to_string(fapPortId) +
          ", localCoreId=" + std::to_string(localCoreId) + ")";
}

std::ostream& operator<<(std::ostream& os, const PortMap& portMap) {
   return os << portMap.stringValue();
}

}  // namespace Hardware::Velk
