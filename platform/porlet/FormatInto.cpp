#include "porlet/FormatInto.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace porlet {

namespace {

// Widths and precisions past this go to vsnprintf, so that its own limits
// and failures on them stay what the caller sees; no row comes near it.
constexpr std::size_t maxField = 1 << 20;

constexpr auto digitPairs = [] {
   std::array<char, 200> t{};
   for (int i = 0; i < 100; ++i) {
      t[2 * i] = static_cast<char>('0' + i / 10);
      t[2 * i + 1] = static_cast<char>('0' + i % 10);
   }
   return t;
}();

// The output so far; what does not fit is counted but not written.
class Sink {
public:
   Sink(char* buffer, std::size_t capacity)
       : buffer_(buffer), room_(capacity == 0 ? 0 : capacity - 1) {}

   void put(const char* text, std::size_t n) {
      if (n == 0) return;
      if (used_ + n <= room_) [[likely]]
         std::memcpy(buffer_ + used_, text, n);
      else if (used_ < room_)
         std::memcpy(buffer_ + used_, text, room_ - used_);
      used_ += n;
   }
   void fill(char c, std::size_t n) {
      if (n == 0) return;
      if (used_ + n <= room_) [[likely]]
         std::memset(buffer_ + used_, c, n);
      else if (used_ < room_)
         std::memset(buffer_ + used_, c, room_ - used_);
      used_ += n;
   }
   std::size_t used() const noexcept { return used_; }
   // The terminator, after the last byte that fits.
   void terminate(std::size_t capacity) {
      if (capacity != 0) buffer_[used_ < room_ ? used_ : room_] = '\0';
   }

private:
   char* buffer_;
   std::size_t room_;
   std::size_t used_ = 0;
};

// Held in a struct so that helpers can take arguments off the one list.
struct Args {
   std::va_list list;
};

enum class Length { none, hh, h, l, ll, z };

struct Spec {
   bool left = false;
   bool zero = false;
   bool alt = false;
   std::size_t width = 0;
   bool hasPrecision = false;
   std::size_t precision = 0;
   Length length = Length::none;
};

// The argument as the length reads it, narrowed as printf narrows hh and h.
std::int64_t signedArg(Args& a, Length length) {
   switch (length) {
      case Length::hh:
         return static_cast<signed char>(va_arg(a.list, int));
      case Length::h:
         return static_cast<short>(va_arg(a.list, int));
      case Length::l:
         return va_arg(a.list, long);
      case Length::ll:
         return va_arg(a.list, long long);
      case Length::z:
         return va_arg(a.list, std::make_signed_t<std::size_t>);
      case Length::none:
         break;
   }
   return va_arg(a.list, int);
}

std::uint64_t unsignedArg(Args& a, Length length) {
   switch (length) {
      case Length::hh:
         return static_cast<unsigned char>(va_arg(a.list, unsigned));
      case Length::h:
         return static_cast<unsigned short>(va_arg(a.list, unsigned));
      case Length::l:
         return va_arg(a.list, unsigned long);
      case Length::ll:
         return va_arg(a.list, unsigned long long);
      case Length::z:
         return va_arg(a.list, std::size_t);
      case Length::none:
         break;
   }
   return va_arg(a.list, unsigned);
}

// Digits are written backwards from end; the first one is returned.
char* decimal(char* end, std::uint64_t value) {
   while (value >= 100) {
      const auto pair = static_cast<std::size_t>(value % 100);
      value /= 100;
      end -= 2;
      std::memcpy(end, &digitPairs[2 * pair], 2);
   }
   if (value >= 10) {
      end -= 2;
      std::memcpy(end, &digitPairs[2 * value], 2);
   } else {
      *--end = static_cast<char>('0' + value);
   }
   return end;
}

char* hexadecimal(char* end, std::uint64_t value, bool upper) {
   const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
   do {
      *--end = digits[value & 15];
      value >>= 4;
   } while (value != 0);
   return end;
}

// Text in its field: spaces on the side away from the justification.
void putField(Sink& out, const Spec& spec, const char* text, std::size_t n) {
   const std::size_t pad = spec.width > n ? spec.width - n : 0;
   if (spec.left) {
      out.put(text, n);
      out.fill(' ', pad);
   } else {
      out.fill(' ', pad);
      out.put(text, n);
   }
}

// A number in its field; zeros go between the sign or "0x" and the digits,
// unless the field is left-justified.
void putNumber(Sink& out, const Spec& spec, std::string_view prefix, const char* digits,
               std::size_t n) {
   const std::size_t size = prefix.size() + n;
   const std::size_t pad = spec.width > size ? spec.width - size : 0;
   if (spec.left) {
      out.put(prefix.data(), prefix.size());
      out.put(digits, n);
      out.fill(' ', pad);
   } else if (spec.zero) {
      out.put(prefix.data(), prefix.size());
      out.fill('0', pad);
      out.put(digits, n);
   } else {
      out.fill(' ', pad);
      out.put(prefix.data(), prefix.size());
      out.put(digits, n);
   }
}

// Reads a width or precision in digits; false when past maxField.
bool readCount(const char*& f, std::size_t& count) {
   count = 0;
   while (*f >= '0' && *f <= '9') {
      count = count * 10 + static_cast<std::size_t>(*f++ - '0');
      if (count > maxField) return false;
   }
   return true;
}

// Formats the whole of `f`; false as soon as it meets a form left to
// vsnprintf (what was written then does not count).
bool formatFast(Sink& out, const char* f, Args& a) {
   for (;;) {
      const char* const run = f;
      while (*f != '\0' && *f != '%') ++f;
      out.put(run, static_cast<std::size_t>(f - run));
      if (*f == '\0') return true;
      ++f;
      if (*f == '%') {
         out.put(f++, 1);
         continue;
      }

      Spec spec;
      for (;; ++f) {
         if (*f == '-')
            spec.left = true;
         else if (*f == '0')
            spec.zero = true;
         else if (*f == '#')
            spec.alt = true;
         else
            break;
      }
      if (*f == '*') {
         ++f;
         const int width = va_arg(a.list, int);
         // A negative width is a '-' flag and its magnitude.
         if (width < -static_cast<int>(maxField) || width > static_cast<int>(maxField))
            return false;
         spec.left |= width < 0;
         spec.width = static_cast<std::size_t>(width < 0 ? -width : width);
      } else if (!readCount(f, spec.width)) {
         return false;
      }
      if (*f == '.') {
         ++f;
         if (*f == '*') {
            ++f;
            // A negative precision is as if none were given.
            const int precision = va_arg(a.list, int);
            if (precision > static_cast<int>(maxField)) return false;
            spec.hasPrecision = precision >= 0;
            spec.precision = static_cast<std::size_t>(precision < 0 ? 0 : precision);
         } else {
            spec.hasPrecision = true;
            if (!readCount(f, spec.precision)) return false;
         }
      }
      if (*f == 'h') {
         ++f;
         spec.length = *f == 'h' ? (++f, Length::hh) : Length::h;
      } else if (*f == 'l') {
         ++f;
         spec.length = *f == 'l' ? (++f, Length::ll) : Length::l;
      } else if (*f == 'z') {
         ++f;
         spec.length = Length::z;
      }

      char digits[24];
      char* const end = digits + sizeof digits;
      switch (*f++) {
         case 'd': {
            if (spec.alt || spec.hasPrecision) return false;
            const std::int64_t value = signedArg(a, spec.length);
            // The magnitude in unsigned arithmetic, so that the most negative
            // value has one too.
            const std::uint64_t magnitude = value < 0 ? ~static_cast<std::uint64_t>(value) + 1
                                                      : static_cast<std::uint64_t>(value);
            const char* first = decimal(end, magnitude);
            putNumber(out, spec, value < 0 ? "-" : "", first,
                      static_cast<std::size_t>(end - first));
            break;
         }
         case 'u': {
            if (spec.alt || spec.hasPrecision) return false;
            const char* first = decimal(end, unsignedArg(a, spec.length));
            putNumber(out, spec, "", first, static_cast<std::size_t>(end - first));
            break;
         }
         case 'x':
         case 'X': {
            if (spec.hasPrecision) return false;
            const bool upper = f[-1] == 'X';
            const std::uint64_t value = unsignedArg(a, spec.length);
            const char* first = hexadecimal(end, value, upper);
            // '#' adds no prefix to zero.
            const std::string_view prefix = spec.alt && value != 0 ? (upper ? "0X" : "0x") : "";
            putNumber(out, spec, prefix, first, static_cast<std::size_t>(end - first));
            break;
         }
         case 'c': {
            if (spec.length != Length::none || spec.zero || spec.alt || spec.hasPrecision)
               return false;
            const char c = static_cast<char>(static_cast<unsigned char>(va_arg(a.list, int)));
            putField(out, spec, &c, 1);
            break;
         }
         case 's': {
            if (spec.length != Length::none || spec.zero || spec.alt) return false;
            const char* text = va_arg(a.list, const char*);
            if (text == nullptr) return false;
            // A precision reads no further than it allows, NUL or not.
            const std::size_t n =
                spec.hasPrecision ? strnlen(text, spec.precision) : std::strlen(text);
            putField(out, spec, text, n);
            break;
         }
         default:
            return false;
      }
   }
}

}  // namespace

int formatInto(char* buffer, std::size_t capacity, const char* format, std::va_list args) {
   Args a;
   va_copy(a.list, args);
   Sink out(buffer, capacity);
   const bool done = formatFast(out, format, a);
   va_end(a.list);
   if (!done || out.used() > INT_MAX) return std::vsnprintf(buffer, capacity, format, args);
   out.terminate(capacity);
   return static_cast<int>(out.used());
}

}  // namespace porlet
