#pragma once
// One line of an InLIF table or block, built cell by cell with the bytes the
// printf cells "%-*s", "%*s", "%*u" and "%0*x" would write, so that a table
// of thousands of rows costs no format parsing. The line lives in a buffer of
// its own: the longest line these views write (a block's 37 feature columns)
// takes under 400 bytes; anything past the capacity is dropped, never
// written out of bounds.

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "porlet/JsonText.h"
#include "porlet/Printer.h"

namespace Hardware::VelkTunnel::LabelSharing {

class BlockLine {
public:
   static constexpr std::size_t capacity = 1024;

   void clear() noexcept { size_ = 0; }
   std::size_t size() const noexcept { return size_; }
   std::string_view view() const noexcept { return {text_.data(), size_}; }

   BlockLine& literal(std::string_view s) noexcept {
      const std::size_t n = s.size() < room() ? s.size() : room();
      std::memcpy(text_.data() + size_, s.data(), n);
      size_ += n;
      return *this;
   }
   BlockLine& literal(char c) noexcept {
      if (room()) text_[size_++] = c;
      return *this;
   }
   BlockLine& blanks(std::size_t n) noexcept {
      if (n > room()) n = room();
      std::memset(text_.data() + size_, ' ', n);
      size_ += n;
      return *this;
   }
   // "%-*s"
   BlockLine& left(std::string_view s, std::size_t width) noexcept {
      literal(s);
      return s.size() < width ? blanks(width - s.size()) : *this;
   }
   // "%*s"
   BlockLine& right(std::string_view s, std::size_t width) noexcept {
      if (s.size() < width) blanks(width - s.size());
      return literal(s);
   }
   // "%*u"
   BlockLine& number(std::uint64_t v, std::size_t width) noexcept {
      const std::size_t n = porlet::json::decimalDigits(v);
      const std::size_t pad = n < width ? width - n : 0;
      if (pad + n <= room()) [[likely]] {
         char* at = text_.data() + size_;
         std::memset(at, ' ', pad);
         size_ = static_cast<std::size_t>(porlet::json::writeNumberAt(at + pad, v) - text_.data());
         return *this;
      }
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
      return right(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
   }
   // "%0*x"
   BlockLine& hex(std::uint64_t v, std::size_t width) noexcept {
      const auto n = static_cast<std::size_t>(v ? (std::bit_width(v) + 3) / 4 : 1);
      const std::size_t zeros = n < width ? width - n : 0;
      if (zeros + n <= room()) [[likely]] {
         char* at = text_.data() + size_;
         std::memset(at, '0', zeros);
         at += zeros;
         char digits[16];
         for (std::size_t i = n; i-- > 0; v >>= 4) digits[i] = "0123456789abcdef"[v & 0xf];
         std::memcpy(at, digits, n);
         size_ += zeros + n;
         return *this;
      }
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, v, 16).ptr;
      const auto d = static_cast<std::size_t>(end - digits);
      for (std::size_t i = d; i < width && room(); ++i) text_[size_++] = '0';
      return literal(std::string_view(digits, d));
   }

private:
   std::size_t room() const noexcept { return capacity - size_; }

   std::array<char, capacity> text_;
   std::size_t size_ = 0;
};

// The lines as one text frill, in order.
template <class... Lines>
void addLines(porlet::Printer& printer, const Lines&... lines) {
   printer.addTextFrill((lines.size() + ...), [&](char* at) {
      ((std::memcpy(at, lines.view().data(), lines.size()), at += lines.size()), ...);
      return at;
   });
}

}  // namespace Hardware::VelkTunnel::LabelSharing
