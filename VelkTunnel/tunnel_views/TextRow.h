#pragma once
// The text of the text-returning views, written cell by cell in one buffer.
// Each cell writes what its printf form writes: number(v, w) is "%wu" (and
// "%wd" of a value that is not negative), text(s, w) is "%ws", literal(s) is
// s. Tables run to tens of thousands of rows: no format string is parsed, the
// text is not appended to per row, and a cell is written in place into room
// checked once per cell.

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// A cell that writes its own text: size() bytes, written at out by writeTo(out).
template <class Cell>
concept SizedText = requires(const Cell& cell, char* out) {
   { cell.size() } -> std::convertible_to<std::size_t>;
   cell.writeTo(out);
};

class TextRows {
public:
   TextRows() = default;
   // It points into its own buffer.
   TextRows(const TextRows&) = delete;
   TextRows& operator=(const TextRows&) = delete;

   template <std::size_t N>
   TextRows& literal(const char (&s)[N]) {
      static_assert(N > 0, "a literal with its terminator");
      room(N - 1);
      std::memcpy(out_, s, N - 1);
      out_ += N - 1;
      return *this;
   }
   // Right-justified in width columns, never cut.
   TextRows& text(std::string_view s, std::size_t width) {
      const std::size_t pad = s.size() < width ? width - s.size() : 0;
      room(pad + spaceRun + s.size());
      spaces(pad);
      std::memcpy(out_, s.data(), s.size());
      out_ += s.size();
      return *this;
   }
   template <SizedText Cell>
   TextRows& text(const Cell& cell, std::size_t width) {
      const std::size_t n = cell.size();
      const std::size_t pad = n < width ? width - n : 0;
      room(pad + spaceRun + n);
      spaces(pad);
      cell.writeTo(out_);
      out_ += n;
      return *this;
   }
   TextRows& number(std::uint64_t v, std::size_t width) {
      const std::size_t n = decimalDigits(v);
      const std::size_t pad = n < width ? width - n : 0;
      room(pad + spaceRun + n);
      spaces(pad);
      // In place, from the last digit: digits written to a scratch array and
      // copied would be read back before their stores have landed.
      char* at = out_ + n;
      while (v >= 100) {
         at -= 2;
         std::memcpy(at, &digitPairs[2 * (v % 100)], 2);
         v /= 100;
      }
      if (v >= 10) {
         std::memcpy(at - 2, &digitPairs[2 * v], 2);
      } else {
         at[-1] = static_cast<char>('0' + v);
      }
      out_ += n;
      return *this;
   }

   // The text written so far; nothing is left behind.
   Pindle::String take() {
      buffer_.resize(static_cast<std::size_t>(out_ - buffer_.data()));
      Pindle::String text = std::move(buffer_);
      buffer_ = Pindle::String();
      out_ = end_ = buffer_.data();
      return text;
   }

private:
   // Spaces are stored this many at a time.
   static constexpr std::size_t spaceRun = 16;

   // From the bit width, then one comparison: no division per digit.
   static constexpr std::size_t decimalDigits(std::uint64_t v) noexcept {
      constexpr auto powers = [] {
         std::array<std::uint64_t, 20> p{};
         p[0] = 1;
         for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
         return p;
      }();
      const std::uint64_t x = v | 1;
      const auto t = static_cast<std::size_t>((std::bit_width(x) * 1233) >> 12);
      return t + 1 - (x < powers[t] ? 1 : 0);
   }
   static constexpr std::array<char, 200> digitPairs = [] {
      std::array<char, 200> pairs{};
      for (std::size_t i = 0; i < 100; ++i) {
         pairs[2 * i] = static_cast<char>('0' + i / 10);
         pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
      }
      return pairs;
   }();

   // At least n bytes of room at out_, which may move.
   void room(std::size_t n) {
      if (static_cast<std::size_t>(end_ - out_) < n) [[unlikely]]
         grow(n);
   }
   void grow(std::size_t n) {
      const std::size_t used = static_cast<std::size_t>(out_ - buffer_.data());
      std::size_t size = buffer_.size() < 128 ? 256 : 2 * buffer_.size();
      if (size - used < n) size = used + n;
      buffer_.resize(size);
      out_ = buffer_.data() + used;
      end_ = buffer_.data() + buffer_.size();
   }
   // Needs room for pad + spaceRun bytes.
   void spaces(std::size_t pad) noexcept {
      if (pad <= spaceRun)
         std::memcpy(out_, "                ", spaceRun);
      else
         std::memset(out_, ' ', pad);
      out_ += pad;
   }

   // The room: the text is its first out_ - data() bytes.
   Pindle::String buffer_;
   char* out_ = buffer_.data();
   char* end_ = buffer_.data();
};

}  // namespace Hardware::VelkTunnel
