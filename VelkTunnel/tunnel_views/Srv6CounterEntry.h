#pragma once
// The statistics-map entry of a SID whose counters can be shown, found once
// for both the counter check and the detail view.

#include <optional>

#include "Hardware/Velk/CounterEngineStatus.h"
#include "Hardware/Velk/Srv6EndpointCountersHwKeyMapTable.h"
#include "Srv6/EndpointCountersTable.h"
#include "Zonet/Ip6Prefix.h"

namespace Hardware::VelkTunnel {

// Nothing unless the counter engine is usable with the SRv6 endpoint counter
// feature, both counter tables are there and the SID is in the statistics
// map; the conditions are tested in that order, so the map is read only when
// all the others hold. An inconsistent entry is reported and counts as absent.
// With a hint the map is read from it (Krell::KrellMap::find).
std::optional<Velk::Srv6EndpointCountersHwKeyMapEntry> srv6CounterEntry(
    const Velk::CounterEngineStatus* engine, const Srv6::EndpointCountersTable* counters,
    const Velk::Srv6EndpointCountersHwKeyMapTable* soids, const Zonet::Ip6Prefix& sid,
    Velk::Srv6EndpointCountersHwKeyMapTable::Entries::Cursor* hint = nullptr);

// Where a view reading the counters of SID after SID found the last ones.
struct Srv6CounterHints {
   Velk::Srv6EndpointCountersHwKeyMapTable::Entries::Cursor soid;
   Srv6::EndpointCountersTable::Counters::Cursor current;
   Srv6::EndpointCountersTable::Counters::Cursor baseline;
};

}  // namespace Hardware::VelkTunnel
