/*
 * Finishes a JSON string from the first byte that needs care, leaving both quotes to
 * writeStringAt. Each pass takes one plain or escaped byte, one whole UTF-8 sequence or one bad
 * byte, and writes at most six bytes per byte read. That keeps the output within maxStringLength.
 */
#include "porlet/JsonText.h"

namespace porlet::json::detail {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// Length of the well-formed UTF-8 sequence at s (s[0] >= 0x80), or 0.
std::size_t utf8Length(const unsigned char* s, std::size_t left) {
   const unsigned char c = s[0];
   std::size_t len;
   unsigned char lo = 0x80, hi = 0xbf;  // bounds of the second byte
   // 0xc0 and 0xc1 could only begin overlong forms, so they end at 0 like stray continuation
   // bytes.
   if (c >= 0xc2 && c <= 0xdf) {
      len = 2;
   } else if (c >= 0xe0 && c <= 0xef) {
      len = 3;
      if (c == 0xe0) lo = 0xa0;  // no overlong forms
      if (c == 0xed) hi = 0x9f;  // no surrogates
   } else if (c >= 0xf0 && c <= 0xf4) {
      len = 4;
      if (c == 0xf0) lo = 0x90;
      if (c == 0xf4) hi = 0x8f;  // nothing above U+10FFFF
   } else {
      return 0;
   }
   // The length test comes first, so a sequence cut off at the end is not read past it.
   if (left < len || s[1] < lo || s[1] > hi) return 0;
   for (std::size_t i = 2; i < len; ++i)
      if (s[i] < 0x80 || s[i] > 0xbf) return 0;
   return len;
}

}  // namespace

char* writeStringTail(char* p, std::string_view rest) {
   const auto* s = reinterpret_cast<const unsigned char*>(rest.data());
   const std::size_t size = rest.size();
   std::size_t i = 0;
   while (i < size) {
      const unsigned char c = s[i];
      if (!needsCare[c]) {
         *p++ = static_cast<char>(c);
         ++i;
         continue;
      }
      if (c >= 0x80) {
         const std::size_t len = utf8Length(s + i, size - i);
         if (len > 0) {
            std::memcpy(p, s + i, len);
            p += len;
            i += len;
         } else {
            std::memcpy(p, "\\ufffd", 6);
            p += 6;
            // One byte only, so that e2 82 41 gives two U+FFFD and then a plain A.
            ++i;
         }
         continue;
      }
      *p++ = '\\';
      switch (c) {
         case '"':
            *p++ = '"';
            break;
         case '\\':
            *p++ = '\\';
            break;
         case '\b':
            *p++ = 'b';
            break;
         case '\f':
            *p++ = 'f';
            break;
         case '\n':
            *p++ = 'n';
            break;
         case '\r':
            *p++ = 'r';
            break;
         case '\t':
            *p++ = 't';
            break;
         default:
            *p++ = 'u';
            *p++ = '0';
            *p++ = '0';
            *p++ = hexDigits[c >> 4];
            *p++ = hexDigits[c & 0xf];
      }
      ++i;
   }
   return p;
}

}  // namespace porlet::json::detail
