#pragma once
// Key type of an exact-match table: one table per key type in the SEM shadow.

#include <cstdint>

namespace Hardware::VelkTunnel {

using SemKeyType = std::uint32_t;

// The key types the views read (ISEM below 20, ESEM from 21).
namespace semKeyType {
inline constexpr SemKeyType isemTunnel = 1;
inline constexpr SemKeyType isemTunnelAlt = 3;
inline constexpr SemKeyType isemInAc = 4;
inline constexpr SemKeyType isemMplsDecap = 6;
inline constexpr SemKeyType isemMplsDecapEncoded = 7;
inline constexpr SemKeyType isemTcamSharing = 11;
inline constexpr SemKeyType isemVxlanVtep = 12;
inline constexpr SemKeyType isemVxlanVni = 13;
inline constexpr SemKeyType isemVxlanVtep6Msb = 15;
inline constexpr SemKeyType isemVxlanVtep6Lsb = 16;
inline constexpr SemKeyType isemVxlanMcastSgi = 17;
inline constexpr SemKeyType isemInnerEthVlan = 18;
inline constexpr SemKeyType esemVdVsi = 21;
inline constexpr SemKeyType esemCvidVdFodo = 22;
inline constexpr SemKeyType esemGlobInLifVd = 23;
inline constexpr SemKeyType isemUsidEm16 = 26;
}  // namespace semKeyType

}  // namespace Hardware::VelkTunnel
