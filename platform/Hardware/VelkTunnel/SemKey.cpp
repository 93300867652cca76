/*
 * Text form of a raw key, with the type in decimal and the words in hex.
 */
#include "Hardware/VelkTunnel/SemKey.h"

#include <cstdio>

namespace Hardware::VelkTunnel {

std::string SemKey::stringValue() const {
   // The longest text, with a ten-digit type, is 83 characters plus the terminator, so it is not
   // cut.
   char buf[96];
   std::snprintf(buf, sizeof buf, "SemKey(type=%u, w0=0x%08x, w1=0x%08x, w2=0x%08x, w3=0x%08x)",
                 keyType_, words_[0], words_[1], words_[2], words_[3]);
   return buf;
}

std::ostream& operator<<(std::ostream& os, const SemKey& key) {
   return os << key.stringValue();
}

}  // namespace Hardware::VelkTunnel
