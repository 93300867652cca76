// Whether the SRv6 detail view can show a SID's counters. The conditions are
// tested in order and the first that fails decides, so a SID is looked up
// only once everything else holds.
#include "Krell/CorruptionRule.h"
#include "VelkTunnel/Cli/CliHelper.h"

namespace Hardware::VelkTunnel {

namespace {
// The counter feature of the SRv6 endpoints.
constexpr FlexCounters::FeatureId srv6EndpointCounterFeature = 66;
}  // namespace

bool CliHelper::isCounterInformationValid(const Zonet::Ip6Prefix& sid) const {
   const Velk::CounterEngineStatus* engine = counterEngineStatus_.get();
   if (!engine || !engine->usable()) return false;
   if (!Velk::Counters::CounterEngineUtils::isFeatureEnabled(engine, srv6EndpointCounterFeature))
      return false;
   if (!srv6CountersTable_ || !sidToSoidMapConfig_) return false;
   return Krell::lookUp(sidToSoidMapConfig_->entries(), sid).has_value();
}

}  // namespace Hardware::VelkTunnel
