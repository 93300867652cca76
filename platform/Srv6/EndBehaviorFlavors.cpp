#include "Srv6/EndBehaviorFlavors.h"

#include "Pindle/Exceptions.h"

namespace Srv6 {

EndBehaviorFlavors EndBehaviorFlavors::fromCharRange(Vorn::CharRange& r) {
   // Read wide, so that a number past the set's width is a range error and
   // not a malformed text.
   const auto v = Vorn::readValueText<std::uint64_t>(r);
   if (v > 0xff) throw Pindle::RangeException("Srv6::EndBehaviorFlavors", "value", "0", "255");
   return EndBehaviorFlavors(static_cast<std::uint8_t>(v));
}

}  // namespace Srv6
