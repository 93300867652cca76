#pragma once
// A text row of the decapsulation views built cell by cell, then written as
// one piece: each cell writes what its printf conversion would ("%wd" or
// "%-wd" of a number that is not negative, "%-ws" of a text, never cut), and
// tables of tens of thousands of rows parse no format per cell. A row lives
// in place up to 255 bytes (every row but one with a very long VRF name) and
// goes on in a string past that.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "porlet/Renderer.h"

namespace Hardware::VelkTunnel {

class DecapTextRow {
public:
   DecapTextRow() = default;
   DecapTextRow(const DecapTextRow&) = delete;
   DecapTextRow& operator=(const DecapTextRow&) = delete;

   DecapTextRow& right(std::uint64_t v, std::size_t width) {
      const std::string_view d = digits(v);
      pad(d.size(), width);
      append(d);
      return *this;
   }
   DecapTextRow& left(std::uint64_t v, std::size_t width) { return left(digits(v), width); }
   DecapTextRow& left(std::string_view s, std::size_t width) {
      append(s);
      pad(s.size(), width);
      return *this;
   }
   DecapTextRow& put(char c) {
      append(std::string_view(&c, 1));
      return *this;
   }
   // Writes the row into the renderer's buffer, as a frill would in text
   // output (the user's interrupt checked first), and starts the next one.
   void writeTo(porlet::Renderer& r) {
      porlet::PorletBuffer& buffer = r.buffer();
      buffer.checkInterrupt();
      if (spilled_) {
         buffer.write(spill_);
         spill_.clear();
         spilled_ = false;
      } else {
         buffer.write(std::string_view(chars_, used_));
      }
      used_ = 0;
   }

private:
   static constexpr std::size_t capacity = 255;

   void append(std::string_view s) {
      if (!spilled_ && used_ + s.size() <= capacity) {
         std::memcpy(chars_ + used_, s.data(), s.size());
         used_ += s.size();
         return;
      }
      if (!spilled_) {
         spill_.assign(chars_, used_);
         spilled_ = true;
      }
      spill_.append(s);
   }
   void pad(std::size_t n, std::size_t width) {
      static constexpr char blanks[] = "                                ";
      while (n < width) {
         const std::size_t k = std::min(width - n, sizeof blanks - 1);
         append(std::string_view(blanks, k));
         n += k;
      }
   }
   std::string_view digits(std::uint64_t v) {
      const auto end = std::to_chars(digits_, digits_ + sizeof digits_, v).ptr;
      return {digits_, static_cast<std::size_t>(end - digits_)};
   }

   char chars_[capacity];
   std::size_t used_ = 0;
   std::string spill_;
   bool spilled_ = false;
   char digits_[20];
};

}  // namespace Hardware::VelkTunnel
