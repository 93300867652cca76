/*
 * Builds the range error text and throws the vector errors as std::out_of_range.
 */
#include "Pindle/Exceptions.h"

namespace Pindle {

// Static, so the constructor can call it before its base exists.
std::string RangeException::message(std::string_view type, std::string_view field,
                                    std::string_view low, std::string_view high) {
   std::string m;
   // The fixed pieces add up to 23 characters (2 + 3 + 6 + 12), so appending needs no second
   // allocation.
   m.reserve(type.size() + field.size() + low.size() + high.size() + 24);
   m.append(type).append("::").append(field).append(" < ").append(low).append(" or > ");
   m.append(high).append(" not allowed");
   return m;
}

namespace Impl {

void throwVectorOutOfRangeException(std::size_t index, std::size_t size) {
   throw std::out_of_range("vector index " + std::to_string(index) + " out of range (size " +
                           std::to_string(size) + ")");
}

void throwVectorEmptyBackException() {
   throw std::out_of_range("back() of an empty vector");
}

}  // namespace Impl

}  // namespace Pindle
