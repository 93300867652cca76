#include "Vxlan/VniExt.h"

#include <cstdio>

#include "Pindle/Exceptions.h"

namespace Vxlan {

VniExt::VniExt(std::uint32_t value) {
   // The bounds are named, not given as numbers, in the message.
   if (value > max)
      throw Pindle::RangeException("Vxlan::VniExt", "value", "Vxlan::VniExt::min",
                                   "Vxlan::VniExt::max");
   value_ = value;
}

std::string VniExt::stringValue(std::uint8_t flag) const {
   char text[16];
   std::snprintf(text, sizeof text, flag == 0 ? "%u" : "0x%x", static_cast<unsigned>(value_));
   return text;
}

}  // namespace Vxlan
