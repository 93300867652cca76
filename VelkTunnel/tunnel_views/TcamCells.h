#pragma once
// The cells of the TCAM views, each written into the renderer's buffer with
// one reservation: a TCAM view writes tens of thousands of rows of them.
//  - number: the decimal value right-justified in the width; in JSON a number;
//  - text: one blank, then the text left-justified in the width (a longer
//    text whole); in JSON a string;
//  - jsonPair: the separator, the key and the value, as the renderer writes a
//    member.

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "porlet/JsonText.h"
#include "porlet/Renderer.h"

namespace Hardware::VelkTunnel::TcamCells {

// Room a cell reserves past its own bytes, for blanks().
inline constexpr std::size_t blankRoom = 16;

// n blanks at at; the room must reach blankRoom past at + n. Short runs, the
// common case, are one fixed-size copy.
inline char* blanks(char* at, std::size_t n) {
   if (n <= blankRoom) {
      std::memcpy(at, "                ", blankRoom);
      return at + n;
   }
   return std::fill_n(at, n, ' ');
}

template <std::integral T>
void jsonPair(porlet::RendererV2& r, std::string_view key, T value) {
   r._addJsonSeparator();
   char* const first = r.buffer().reserve(porlet::json::maxStringLength(key.size()) + 1 +
                                          porlet::json::maxNumberLength + 1);
   char* at = porlet::json::writeStringAt(first, key);
   *at++ = ':';
   at = porlet::json::writeValueAt(at, value);
   r.buffer().commit(static_cast<std::size_t>(at - first));
}

inline void jsonPair(porlet::RendererV2& r, std::string_view key, std::string_view value) {
   r._addJsonSeparator();
   char* const first = r.buffer().reserve(porlet::json::maxStringLength(key.size()) + 1 +
                                          porlet::json::maxStringLength(value.size()));
   char* at = porlet::json::writeStringAt(first, key);
   *at++ = ':';
   at = porlet::json::writeStringAt(at, value);
   r.buffer().commit(static_cast<std::size_t>(at - first));
}

// Text only: the text right-justified in width.
inline void rightText(porlet::RendererV2& r, std::size_t width, std::string_view text) {
   const std::size_t pad = text.size() < width ? width - text.size() : 0;
   char* const first = r.buffer().reserve(pad + text.size() + blankRoom);
   char* at = blanks(first, pad);
   at = std::copy(text.begin(), text.end(), at);
   r.buffer().commit(static_cast<std::size_t>(at - first));
}

inline void number(porlet::RendererV2& r, std::size_t width, std::string_view key,
                   std::uint32_t value) {
   if (r.isJson()) {
      jsonPair(r, key, value);
      return;
   }
   int n = 1;
   for (std::uint32_t v = value; v >= 10; v /= 10) ++n;
   const std::size_t size = std::max(width, static_cast<std::size_t>(n));
   char* const first = r.buffer().reserve(size + blankRoom);
   blanks(first, size - static_cast<std::size_t>(n));
   char* at = first + size;
   std::uint32_t v = value;
   do {
      *--at = static_cast<char>('0' + v % 10);
      v /= 10;
   } while (v);
   r.buffer().commit(size);
}

inline void text(porlet::RendererV2& r, std::size_t width, std::string_view key,
                 std::string_view value) {
   if (r.isJson()) {
      jsonPair(r, key, value);
      return;
   }
   const std::size_t pad = value.size() < width ? width - value.size() : 0;
   char* const first = r.buffer().reserve(1 + value.size() + pad + blankRoom);
   char* at = first;
   *at++ = ' ';
   at = std::copy(value.begin(), value.end(), at);
   at = blanks(at, pad);
   r.buffer().commit(static_cast<std::size_t>(at - first));
}

}  // namespace Hardware::VelkTunnel::TcamCells
