#pragma once
// SRv6 endpoint counters: two shared-memory maps SID to packet and byte
// counts, the current values and the baseline they are shown against.
// Readers go through Krell/CorruptionRule.h.

#include <compare>
#include <cstdint>

#include "Krell/KrellMap.h"
#include "Pindle/Ptr.h"
#include "Zonet/Ip6Prefix.h"

namespace Srv6 {

struct EndpointCounters {
   std::uint64_t packets = 0;
   std::uint64_t bytes = 0;
   friend constexpr bool operator==(const EndpointCounters&, const EndpointCounters&) = default;
};

class EndpointCountersTable : public Pindle::Node {
   PINDLE_HANDLES(EndpointCountersTable)

   using Counters = Krell::KrellMap<Zonet::Ip6Prefix, EndpointCounters>;

   const Counters& current() const noexcept { return current_; }
   const Counters& baseline() const noexcept { return baseline_; }
   // The writer's side; corruption marks the entry inconsistent (KrellMap.h).
   void currentIs(const Zonet::Ip6Prefix& sid, EndpointCounters c,
                  Krell::Corruption corruption = Krell::Corruption::none) {
      current_.entryIs(sid, c, corruption);
   }
   void baselineIs(const Zonet::Ip6Prefix& sid, EndpointCounters c,
                   Krell::Corruption corruption = Krell::Corruption::none) {
      baseline_.entryIs(sid, c, corruption);
   }

private:
   Counters current_{"srv6CountersTable.current"};
   Counters baseline_{"srv6CountersTable.baseline"};
};

}  // namespace Srv6
