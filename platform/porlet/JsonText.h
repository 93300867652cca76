#pragma once
// JSON scalars written straight into a print buffer.

#include <charconv>
#include <concepts>
#include <string_view>

#include "porlet/PorletBuffer.h"

namespace porlet::json {

// A JSON string: quotes, RFC 8259 escapes for '"', '\' and every control
// character; bytes that are not well-formed UTF-8 become U+FFFD, so the
// document stays valid whatever the text holds.
void writeString(PorletBuffer& out, std::string_view text);

template <std::integral T>
void writeNumber(PorletBuffer& out, T value) {
   if constexpr (std::same_as<T, bool>) {
      out.write(value ? "true" : "false");
   } else {
      char* at = out.reserve(24);
      char* end = std::to_chars(at, at + 24, value).ptr;
      out.commit(static_cast<std::size_t>(end - at));
   }
}

}  // namespace porlet::json
