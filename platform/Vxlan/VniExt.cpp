#include "Vxlan/VniExt.h"

#include <charconv>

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
   // Every VNI cell of a table goes through here: no printf.
   char text[16] = {'0', 'x'};
   char* const digits = flag == 0 ? text : text + 2;
   const auto end = std::to_chars(digits, text + sizeof text, value_, flag == 0 ? 10 : 16).ptr;
   return std::string(text, end);
}

}  // namespace Vxlan
