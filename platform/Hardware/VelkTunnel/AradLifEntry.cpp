/*
 * Builds an entry's text, the type in decimal and the words in hex, and streams that same text.
 */
#include "Hardware/VelkTunnel/AradLifEntry.h"

#include <cstdio>

namespace Hardware::VelkTunnel {

std::string AradLifEntry::stringValue() const {
   std::string s = "AradLifEntry(type=" + std::to_string(lifType_) + ", dwords=";
   for (std::size_t i = 0; i < dwords_.size(); ++i) {
      // The longest word is a space, 0x and 16 digits: 19 characters plus the terminator.
      char word[24];
      std::snprintf(word, sizeof word, "%s%#llx", i ? " " : "",
                    static_cast<unsigned long long>(dwords_[i]));
      s += word;
   }
   return s + ")";
}

std::ostream& operator<<(std::ostream& os, const AradLifEntry& entry) {
   return os << entry.stringValue();
}

}  // namespace Hardware::VelkTunnel
