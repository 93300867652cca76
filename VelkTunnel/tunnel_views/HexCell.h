#pragma once
// A hexadecimal cell of the VRF-selection TCAM views: in text "0x"
// right-justified in width - 2 blanks and at least MinDigits lowercase digits
// (a 32-bit signed value as its unsigned pattern); in JSON the key with the
// value as a number. Any other format writes nothing.

#include <cstdint>

#include "porlet/Renderer.h"

namespace Hardware::VelkTunnel {

template <class T, int MinDigits>
void addTextJsonHex(porlet::RendererV2* renderer, std::uint32_t width, const char* key,
                    const T& value);

extern template void addTextJsonHex<std::uint8_t, 2>(porlet::RendererV2*, std::uint32_t,
                                                     const char*, const std::uint8_t&);
extern template void addTextJsonHex<std::int32_t, 2>(porlet::RendererV2*, std::uint32_t,
                                                     const char*, const std::int32_t&);

}  // namespace Hardware::VelkTunnel
