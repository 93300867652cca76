#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Pindle {

// A value outside its type's range, e.g.
// "Bridging::VlanId::value < 1 or > 4094 not allowed".
class RangeException : public std::range_error {
public:
   explicit RangeException(const std::string& message) : std::range_error(message) {}
   RangeException(std::string_view type, std::string_view field, std::string_view low,
                  std::string_view high)
       : std::range_error(message(type, field, low, high)) {}

   static std::string message(std::string_view type, std::string_view field, std::string_view low,
                              std::string_view high);
};

// A shared-memory table met an inconsistent entry.
class CorruptionDetectedException : public std::runtime_error {
public:
   explicit CorruptionDetectedException(const std::string& message) : std::runtime_error(message) {}
};

namespace Impl {

// The runtime's vector errors: an index not below the size, and the last
// element of an empty vector (std::out_of_range).
[[noreturn]] void throwVectorOutOfRangeException(std::size_t index, std::size_t size);
[[noreturn]] void throwVectorEmptyBackException();

}  // namespace Impl

}  // namespace Pindle
