#pragma once
// SID to the statistics object that counts it: a shared-memory map. Readers
// go through Krell/CorruptionRule.h.

#include <compare>
#include <cstdint>

#include "Krell/KrellMap.h"
#include "Pindle/Ptr.h"
#include "Zonet/Ip6Prefix.h"

namespace Hardware::Velk {

struct Srv6EndpointCountersHwKeyMapEntry {
   std::uint32_t statObjId = 0;
   friend constexpr bool operator==(const Srv6EndpointCountersHwKeyMapEntry&,
                                    const Srv6EndpointCountersHwKeyMapEntry&) = default;
};

class Srv6EndpointCountersHwKeyMapTable : public Pindle::Node {
   PINDLE_HANDLES(Srv6EndpointCountersHwKeyMapTable)

   using Entries = Krell::KrellMap<Zonet::Ip6Prefix, Srv6EndpointCountersHwKeyMapEntry>;

   const Entries& entries() const noexcept { return entries_; }
   // The writer's side; corruption marks the entry inconsistent (KrellMap.h).
   void entryIs(const Zonet::Ip6Prefix& sid, Srv6EndpointCountersHwKeyMapEntry e,
                Krell::Corruption corruption = Krell::Corruption::none) {
      entries_.entryIs(sid, e, corruption);
   }

private:
   Entries entries_{"sidToSoidMapConfig"};
};

}  // namespace Hardware::Velk
