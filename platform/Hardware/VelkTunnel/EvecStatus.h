/*
 * Records which tag edit is programmed for each combination of FAP mode, EVE profile and incoming
 * tag format. Writers set entries through entryIs, and readers look them up in the map that entry
 * returns.
 */
#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "Hardware/Velk/NameTypes.h"
#include "Hardware/Velk/VlanEditProfile.h"
#include "Hardware/VelkTunnel/EvecFapMode.h"
#include "Hardware/VelkTunnel/EvecFormat.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/Hash.h"

namespace Hardware::VelkTunnel {

// An EVE profile with an incoming tag format, in one FAP mode.
struct EvecKey {
   EvecFapMode mode = EvecFapMode::switchMode;
   Velk::EveProfile profile{};
   Velk::VlanTagFormat tagFormat = 0;

   friend constexpr bool operator==(const EvecKey&, const EvecKey&) = default;
   friend constexpr auto operator<=>(const EvecKey&, const EvecKey&) = default;
};

struct EvecEntry {
   EvecFormat evecFormat;

   friend constexpr bool operator==(const EvecEntry&, const EvecEntry&) = default;
};

}  // namespace Hardware::VelkTunnel

// Placed ahead of EvecStatus so that the hash is declared before the map type there can need it.
template <>
struct std::hash<Hardware::VelkTunnel::EvecKey> {
   std::size_t operator()(const Hardware::VelkTunnel::EvecKey& k) const noexcept {
      // Mode is shifted above the low byte: tapAggregation with tag format 2 gives 0x102. Keys
      // whose hashes collide are still told apart by equality, which compares all three fields.
      return Zonet::hashMix(static_cast<std::uint32_t>(k.profile),
                            static_cast<std::uint64_t>(k.mode) << 8 | k.tagFormat);
   }
};

namespace Hardware::VelkTunnel {

// Programmed egress VLAN-editing entries.
class EvecStatus : public Pindle::Node {
   PINDLE_HANDLES(EvecStatus)

   using EntryColl = Vorn::HashMap2018<EvecKey, EvecEntry>;

   const EntryColl& entry() const noexcept { return entry_; }
   // Setting a key that is already present replaces its format.
   void entryIs(const EvecKey& key, const EvecEntry& value) { entry_.insertOrAssign(key, value); }

private:
   EntryColl entry_;
};

}  // namespace Hardware::VelkTunnel
