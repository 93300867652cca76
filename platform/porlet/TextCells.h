#pragma once
// In-place writers of text cells for Renderer::addTextFrill: each writes at
// `at` and returns the end, as printf's "%s" and "%u" would write the value.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "porlet/JsonText.h"

namespace porlet::text {

template <std::size_t N>
char* put(char* at, const char (&literal)[N]) {
   std::memcpy(at, literal, N - 1);
   return at + N - 1;
}

// Up to a NUL, as "%s" reads it.
inline char* put(char* at, std::string_view s) {
   const std::size_t n = s.find('\0');
   if (n != std::string_view::npos) s = s.substr(0, n);
   std::memcpy(at, s.data(), s.size());
   return at + s.size();
}

inline char* putDecimal(char* at, std::uint64_t value) {
   return json::writeNumberAt(at, value);
}

}  // namespace porlet::text
