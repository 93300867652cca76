#include "VelkTunnel/tunnel_views/HexCell.h"

#include <type_traits>

namespace Hardware::VelkTunnel {

template <class T, int MinDigits>
void addTextJsonHex(porlet::RendererV2* renderer, std::uint32_t width, const char* key,
                    const T& value) {
   static_assert(MinDigits >= 1 && MinDigits <= 8);
   if (!renderer) return;
   if (renderer->isJson()) {
      renderer->_addJsonKeyValuePair(key, value);
      return;
   }
   if (!renderer->isText()) return;
   renderer->writeString("0x", width > 2 ? width - 2 : 0, porlet::Justify::right);
   using U = std::make_unsigned_t<T>;
   std::uint32_t v = static_cast<U>(value);
   char digits[8];
   int n = 0;
   do {
      digits[n++] = "0123456789abcdef"[v & 0xf];
      v >>= 4;
   } while (v);
   while (n < MinDigits) digits[n++] = '0';
   char* at = renderer->buffer().reserve(static_cast<std::size_t>(n));
   for (int i = 0; i < n; ++i) at[i] = digits[n - 1 - i];
   renderer->buffer().commit(static_cast<std::size_t>(n));
}

template void addTextJsonHex<std::uint8_t, 2>(porlet::RendererV2*, std::uint32_t, const char*,
                                              const std::uint8_t&);
template void addTextJsonHex<std::int32_t, 2>(porlet::RendererV2*, std::uint32_t, const char*,
                                              const std::int32_t&);

}  // namespace Hardware::VelkTunnel
