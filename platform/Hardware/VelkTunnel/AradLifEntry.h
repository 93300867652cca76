#pragma once
// One entry of the ingress LIF table: its LIF type and five 64-bit data words.
// The empty entry (type 0, all words 0) is what a read that finds nothing gives.
//
// In the shadow an entry takes aradLifEntrySize bytes, little-endian: the type
// (32 bits), 32 bits not read (the writer puts 0), then dword0 to dword4.

#include <array>
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>

namespace Hardware::VelkTunnel {

// The VRF-selection fields of an in-LIF (LIF types 20, 28, 30 and 31), all in
// dword1: LEM VRF bits 0 to 15, TE VRF bits 16 to 31, fallback VRF bits 32 to
// 47, in-LIF profile bits 48 to 55. A VRF of 0xffff is no VRF.
struct LifVrfSelection {
   std::uint16_t lemVrf = 0;
   std::uint16_t teVrf = 0;
   std::uint16_t fallbackVrf = 0;
   std::uint8_t inLifProfile = 0;

   static constexpr LifVrfSelection fromDword1(std::uint64_t w) noexcept {
      return {static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(w >> 16),
              static_cast<std::uint16_t>(w >> 32), static_cast<std::uint8_t>(w >> 48)};
   }
   constexpr std::uint64_t dword1() const noexcept {
      return std::uint64_t{lemVrf} | std::uint64_t{teVrf} << 16 | std::uint64_t{fallbackVrf} << 32 |
             std::uint64_t{inLifProfile} << 48;
   }
   friend constexpr bool operator==(const LifVrfSelection&, const LifVrfSelection&) = default;
};

inline constexpr std::uint32_t aradLifEntryDwords = 5;
inline constexpr std::uint32_t aradLifEntrySize = 8 + 8 * aradLifEntryDwords;

class AradLifEntry {
public:
   using Dwords = std::array<std::uint64_t, aradLifEntryDwords>;

   constexpr AradLifEntry() noexcept = default;
   constexpr AradLifEntry(std::uint32_t lifType, const Dwords& dwords) noexcept
       : lifType_(lifType), dwords_(dwords) {}

   constexpr std::uint32_t lifType() const noexcept { return lifType_; }
   // LIF types of the entries the views decode.
   static constexpr std::uint32_t lifVxlanVtep() noexcept { return 13; }
   static constexpr std::uint32_t lifVxlanVni() noexcept { return 26; }
   constexpr std::uint64_t dword0() const noexcept { return dwords_[0]; }
   constexpr std::uint64_t dword1() const noexcept { return dwords_[1]; }
   constexpr std::uint64_t dword2() const noexcept { return dwords_[2]; }
   constexpr std::uint64_t dword3() const noexcept { return dwords_[3]; }
   constexpr std::uint64_t dword4() const noexcept { return dwords_[4]; }
   constexpr const Dwords& dwords() const noexcept { return dwords_; }
   // The LIF's data: the low 57 bits of dword2.
   constexpr std::uint64_t inLifData() const noexcept {
      return dwords_[2] & ((std::uint64_t{1} << 57) - 1);
   }
   // The LIF data of an attachment-circuit in-LIF (types 1 and 4) in its
   // parts, all in dword2: generic data 0 bits 0 to 15, generic data 1 bits 16
   // to 31, the EEI bits 32 to 55 (24 bits).
   constexpr std::uint32_t eei() const noexcept { return bits(dwords_[2], 32, 24); }
   constexpr std::uint16_t lifGenericData1() const noexcept {
      return static_cast<std::uint16_t>(dwords_[2] >> 16);
   }
   constexpr std::uint16_t lifGenericData0() const noexcept {
      return static_cast<std::uint16_t>(dwords_[2]);
   }
   // Bit 63 of dword2.
   constexpr bool isWellKnown() const noexcept { return (dwords_[2] >> 63) != 0; }
   // The VRF-selection fields, whatever the LIF type.
   constexpr LifVrfSelection vrfSelection() const noexcept {
      return LifVrfSelection::fromDword1(dwords_[1]);
   }

   // Fields of an attachment-circuit in-LIF (LIF type lifTypeAc).
   static constexpr std::uint32_t lifTypeAc = 4;
   constexpr std::uint32_t acVsi() const noexcept { return bits(dwords_[0], 0, 12); }
   constexpr std::uint32_t acQosProfile() const noexcept { return bits(dwords_[1], 7, 6); }
   constexpr std::uint32_t acProtectionPointer() const noexcept { return bits(dwords_[1], 24, 14); }
   constexpr std::uint32_t acPropagationProfile() const noexcept { return bits(dwords_[3], 57, 1); }

   // "AradLifEntry(type=13, dwords=0x1 0x0 0x0 0x0 0x0)"
   std::string stringValue() const;

   friend constexpr bool operator==(const AradLifEntry&, const AradLifEntry&) noexcept = default;
   friend constexpr auto operator<=>(const AradLifEntry&, const AradLifEntry&) noexcept = default;

private:
   static constexpr std::uint32_t bits(std::uint64_t w, unsigned lo, unsigned width) noexcept {
      return static_cast<std::uint32_t>((w >> lo) & ((1ull << width) - 1));
   }

   std::uint32_t lifType_ = 0;
   Dwords dwords_{};
};

std::ostream& operator<<(std::ostream& os, const AradLifEntry& entry);

}  // namespace Hardware::VelkTunnel
