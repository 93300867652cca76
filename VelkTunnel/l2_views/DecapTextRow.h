#pragma once
// A text row of the decapsulation views, written cell by cell straight into
// the renderer's buffer: each cell writes what its printf conversion would
// ("%wd" or "%-wd" of a number that is not negative, "%-ws" of a text, never
// cut), and tables of tens of thousands of rows parse no format per cell.
// Text output only, as the frills it stands for.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "porlet/PorletBuffer.h"
#include "porlet/Renderer.h"

namespace Hardware::VelkTunnel {

class DecapTextRow {
public:
   // Room for a row of about `bytes` bytes (the user's interrupt checked
   // first); a longer row takes more room as it goes.
   DecapTextRow(porlet::Renderer& r, std::size_t bytes) : buffer_(r.buffer()) { open(bytes); }
   DecapTextRow(const DecapTextRow&) = delete;
   DecapTextRow& operator=(const DecapTextRow&) = delete;
   // Hands the row to the buffer.
   ~DecapTextRow() { buffer_.commit(static_cast<std::size_t>(at_ - start_)); }

   DecapTextRow& right(std::uint64_t v, std::size_t width) {
      char digits[20];
      const std::size_t n = digitsOf(v, digits);
      room(std::max(n, width));
      if (n < width) at_ = std::fill_n(at_, width - n, ' ');
      at_ = std::copy_n(digits, n, at_);
      return *this;
   }
   DecapTextRow& left(std::uint64_t v, std::size_t width) {
      room(std::max<std::size_t>(20, width));
      const char* const first = at_;
      at_ = std::to_chars(at_, at_ + 20, v).ptr;
      const auto n = static_cast<std::size_t>(at_ - first);
      if (n < width) at_ = std::fill_n(at_, width - n, ' ');
      return *this;
   }
   DecapTextRow& left(std::string_view s, std::size_t width) {
      room(std::max(s.size(), width));
      at_ = std::copy(s.begin(), s.end(), at_);
      if (s.size() < width) at_ = std::fill_n(at_, width - s.size(), ' ');
      return *this;
   }
   DecapTextRow& put(char c) {
      room(1);
      *at_++ = c;
      return *this;
   }

private:
   static std::size_t digitsOf(std::uint64_t v, char (&digits)[20]) {
      return static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, v).ptr -
                                      digits);
   }
   void open(std::size_t bytes) {
      start_ = at_ = buffer_.reserve(bytes);
      end_ = start_ + bytes;
   }
   // Room for n more bytes: what is written so far goes to the buffer first.
   void room(std::size_t n) {
      if (static_cast<std::size_t>(end_ - at_) >= n) [[likely]]
         return;
      buffer_.commit(static_cast<std::size_t>(at_ - start_));
      start_ = at_;
      open(n + 64);
   }

   porlet::PorletBuffer& buffer_;
   char* start_ = nullptr;
   char* at_ = nullptr;
   char* end_ = nullptr;
};

}  // namespace Hardware::VelkTunnel
