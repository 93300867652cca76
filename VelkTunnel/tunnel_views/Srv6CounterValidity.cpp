// Whether the SRv6 detail view can show a SID's counters.
#include "Krell/CorruptionRule.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/tunnel_views/Srv6CounterEntry.h"

namespace Hardware::VelkTunnel {

namespace {
// The counter feature of the SRv6 endpoints.
constexpr FlexCounters::FeatureId srv6EndpointCounterFeature = 66;
}  // namespace

std::optional<Velk::Srv6EndpointCountersHwKeyMapEntry> srv6CounterEntry(
    const Velk::CounterEngineStatus* engine, const Srv6::EndpointCountersTable* counters,
    const Velk::Srv6EndpointCountersHwKeyMapTable* soids, const Zonet::Ip6Prefix& sid,
    Velk::Srv6EndpointCountersHwKeyMapTable::Entries::Cursor* hint) {
   // The null test must precede usable(), and it also ensures that the feature check below gets a
   // non-null engine.
   if (!engine || !engine->usable()) return std::nullopt;
   if (!Velk::Counters::CounterEngineUtils::isFeatureEnabled(engine, srv6EndpointCounterFeature))
      return std::nullopt;
   // counters is only tested for presence; the lookup itself reads soids alone.
   if (!counters || !soids) return std::nullopt;
   return hint ? Krell::lookUp(soids->entries(), sid, *hint) : Krell::lookUp(soids->entries(), sid);
}

// Runs the full lookup without a hint and keeps only whether an entry came back. A null engine or
// table therefore gives false.
bool CliHelper::isCounterInformationValid(const Zonet::Ip6Prefix& sid) const {
   return srv6CounterEntry(counterEngineStatus_.get(), srv6CountersTable_.get(),
                           sidToSoidMapConfig_.get(), sid)
       .has_value();
}

}  // namespace Hardware::VelkTunnel
