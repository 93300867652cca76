#include "Pindle/Exceptions.h"

namespace Pindle {

std::string RangeException::message(std::string_view type, std::string_view field,
                                    std::string_view low, std::string_view high) {
   std::string m;
   m.reserve(type.size() + field.size() + low.size() + high.size() + 24);
   m.append(type).append("::").append(field).append(" < ").append(low).append(" or > ");
   m.append(high).append(" not allowed");
   return m;
}

}  // namespace Pindle
