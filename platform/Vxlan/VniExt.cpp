#include "Vxlan/VniExt.h"

#include "Pindle/Exceptions.h"

namespace Vxlan {

void VniExt::outOfRange() {
   // The bounds are named, not given as numbers, in the message.
   throw Pindle::RangeException("Vxlan::VniExt", "value", "Vxlan::VniExt::min",
                                "Vxlan::VniExt::max");
}

std::string VniExt::stringValue(std::uint8_t flag) const {
   // Every VNI cell of a table is written by textInto: no printf.
   std::string text(textSize(flag), '\0');
   textInto(flag, text.data());
   return text;
}

}  // namespace Vxlan
