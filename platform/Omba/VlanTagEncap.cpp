/*
 * Renders an encapsulation as trace text, for direct use and for streams.
 */
#include "Omba/VlanTagEncap.h"

#include <cstdio>

namespace Omba {

std::string VlanTagEncap::stringValue() const {
   char text[64];
   // The longest result, with 65535/0xffff twice, is 52 characters, within the buffer.
   std::snprintf(text, sizeof text, "VlanTagEncap(outer=%u/%#06x, inner=%u/%#06x)",
                 unsigned{outerVid}, unsigned{outerTpid}, unsigned{innerVid}, unsigned{innerTpid});
   return text;
}

std::ostream& operator<<(std::ostream& os, const VlanTagEncap& encap) {
   return os << encap.stringValue();
}

}  // namespace Omba
