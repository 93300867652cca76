/*
 * Writes one value as a JSON member or as a padded hexadecimal text cell, as the renderer's format
 * decides. The template body lives here, so a new type or digit count needs an instantiation below
 * and its extern declaration in the header.
 */
#include "VelkTunnel/tunnel_views/HexCell.h"

#include <type_traits>

#include "VelkTunnel/tunnel_views/TcamCells.h"

namespace Hardware::VelkTunnel {

template <class T, int MinDigits>
void addTextJsonHex(porlet::RendererV2* renderer, std::uint32_t width, const char* key,
                    const T& value) {
   static_assert(MinDigits >= 1 && MinDigits <= 8);
   if (!renderer) return;
   if (renderer->isJson()) {
      TcamCells::jsonPair(*renderer, key, value);
      return;
   }
   if (!renderer->isText()) return;
   // "0x" right-justified in width - 2 columns, then the digits.
   const std::size_t pad = width > 4 ? width - 4 : 0;
   using U = std::make_unsigned_t<T>;
   std::uint32_t v = static_cast<U>(value);
   // Grows n to the digits the value needs: 0x1234 starts at 2 and stops at 4. Testing n < 8 first
   // keeps the shift below 32, beyond which it is undefined.
   int n = MinDigits;
   while (n < 8 && (v >> (4 * n))) ++n;
   // pad allows for two digits, so a longer value widens the cell: at width 10, 0x05 takes 10
   // columns and 0x1234 takes 12.
   char* const first =
       renderer->buffer().reserve(pad + 2 + static_cast<std::size_t>(n) + TcamCells::blankRoom);
   char* at = TcamCells::blanks(first, pad);
   *at++ = '0';
   *at++ = 'x';
   for (int shift = 4 * (n - 1); shift >= 0; shift -= 4)
      *at++ = "0123456789abcdef"[(v >> shift) & 0xf];
   renderer->buffer().commit(static_cast<std::size_t>(at - first));
}

template void addTextJsonHex<std::uint8_t, 2>(porlet::RendererV2*, std::uint32_t, const char*,
                                              const std::uint8_t&);
template void addTextJsonHex<std::int32_t, 2>(porlet::RendererV2*, std::uint32_t, const char*,
                                              const std::int32_t&);

}  // namespace Hardware::VelkTunnel
