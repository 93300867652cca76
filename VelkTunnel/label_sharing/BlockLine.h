#pragma once
// One line of a Jericho2 InLIF block, built cell by cell with the bytes the
// printf cells "%-*s", "%*s" and "%*u" would write, so that a block of
// thousands of rows costs no format parsing.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace Hardware::VelkTunnel::LabelSharing {

class BlockLine {
public:
   BlockLine() { text_.reserve(256); }

   void clear() noexcept { text_.clear(); }
   const char* c_str() const noexcept { return text_.c_str(); }
   const std::string& str() const noexcept { return text_; }

   BlockLine& literal(std::string_view s) {
      text_ += s;
      return *this;
   }
   BlockLine& literal(char c) {
      text_ += c;
      return *this;
   }
   BlockLine& blanks(std::size_t n) {
      text_.append(n, ' ');
      return *this;
   }
   // "%-*s"
   BlockLine& left(std::string_view s, std::size_t width) {
      text_ += s;
      return s.size() < width ? blanks(width - s.size()) : *this;
   }
   // "%*s"
   BlockLine& right(std::string_view s, std::size_t width) {
      if (s.size() < width) blanks(width - s.size());
      text_ += s;
      return *this;
   }
   // "%*u"
   BlockLine& number(std::uint64_t v, std::size_t width) {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
      return right(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
   }
   // "%0*x"
   BlockLine& hex(std::uint64_t v, std::size_t width) {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, v, 16).ptr;
      const auto n = static_cast<std::size_t>(end - digits);
      if (n < width) text_.append(width - n, '0');
      text_.append(digits, n);
      return *this;
   }

private:
   std::string text_;
};

}  // namespace Hardware::VelkTunnel::LabelSharing
