#pragma once
// The rows of the text-returning views, written cell by cell and appended to
// the text being built in one piece. Each cell writes what its printf form
// writes: number(v, w) is "%wu" (and "%wd" of a value that is not negative),
// text(s, w) is "%ws", literal(s) is s. Tables run to tens of thousands of
// rows: no format string is parsed and no text grows per cell.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

class RowText {
public:
   explicit RowText(Pindle::String& text) noexcept : text_(text) {}
   ~RowText() { flush(); }
   RowText(const RowText&) = delete;
   RowText& operator=(const RowText&) = delete;

   RowText& literal(std::string_view s) { return put(s); }
   // Right-justified in width columns, never cut.
   RowText& text(std::string_view s, std::size_t width) {
      if (s.size() < width) pad(width - s.size());
      return put(s);
   }
   RowText& number(std::uint64_t v, std::size_t width) {
      char digits[20];
      const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
      return text(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
   }

private:
   RowText& put(std::string_view s) {
      if (s.size() > sizeof row_ - used_) {
         flush();
         if (s.size() > sizeof row_) {
            text_.append(s);
            return *this;
         }
      }
      std::memcpy(row_ + used_, s.data(), s.size());
      used_ += s.size();
      return *this;
   }
   void pad(std::size_t n) {
      if (n > sizeof row_ - used_) {
         flush();
         if (n > sizeof row_) {
            text_.append(n, ' ');
            return;
         }
      }
      std::memset(row_ + used_, ' ', n);
      used_ += n;
   }
   void flush() {
      text_.append(row_, used_);
      used_ = 0;
   }

   Pindle::String& text_;
   char row_[192];
   std::size_t used_ = 0;
};

}  // namespace Hardware::VelkTunnel
