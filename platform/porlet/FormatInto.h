#pragma once
// printf-style formatting into a caller's buffer, on vsnprintf's terms: at
// most capacity - 1 bytes and a terminator are written (nothing at all when
// capacity is 0), and the length of the whole output is returned.
//
// The conversions the views' rows use are formatted here, without the C
// library's general machinery: d u x X s c and %%, flags - 0 #, a width in
// digits or *, a precision on s, lengths hh h l ll z. A format holding
// anything else is handed whole to vsnprintf, so the bytes are always the
// ones vsnprintf gives.

#include <cstdarg>
#include <cstddef>

namespace porlet {

int formatInto(char* buffer, std::size_t capacity, const char* format, std::va_list args)
    __attribute__((format(printf, 3, 0)));

}  // namespace porlet
