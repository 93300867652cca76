#pragma once
// The rows of the text-returning views, appended cell by cell to the text
// being built. Each cell writes what its printf form writes: number(v, w) is
// "%wu" (and "%wd" of a value that is not negative), text(s, w) is "%ws",
// literal(s) is s. Tables run to tens of thousands of rows: no format string
// is parsed per row.

#include <charconv>
#include <cstdint>
#include <string_view>

#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

class RowText {
public:
   explicit RowText(Pindle::String& text) noexcept : text_(text) {}

   RowText& literal(std::string_view s) {
      text_.append(s);
      return *this;
   }
   // Right-justified in width columns, never cut.
   RowText& text(std::string_view s, std::size_t width) {
      if (s.size() < width) text_.append(width - s.size(), ' ');
      text_.append(s);
      return *this;
   }
   RowText& number(std::uint64_t v, std::size_t width) {
      char digits[20];
      const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
      return text(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
   }

private:
   Pindle::String& text_;
};

}  // namespace Hardware::VelkTunnel
