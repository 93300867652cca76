#pragma once
// The counter-engine status: whether the engine can be used at all, and the
// counter features enabled on it.

#include <cstdint>
#include <set>

#include "Pindle/Ptr.h"

namespace FlexCounters {
using FeatureId = std::uint32_t;
}  // namespace FlexCounters

namespace Hardware::Velk {

class CounterEngineStatus : public Pindle::Node {
   PINDLE_HANDLES(CounterEngineStatus)

   bool usable() const noexcept { return usable_; }
   void usableIs(bool usable) noexcept { usable_ = usable; }
   const std::set<FlexCounters::FeatureId>& featureEnabled() const noexcept { return features_; }
   void featureEnabledIs(FlexCounters::FeatureId id) { features_.insert(id); }

private:
   bool usable_ = false;
   std::set<FlexCounters::FeatureId> features_;
};

namespace Counters::CounterEngineUtils {

// False without a status.
inline bool isFeatureEnabled(const CounterEngineStatus* status, FlexCounters::FeatureId id) {
   return status && status->featureEnabled().count(id) != 0;
}

}  // namespace Counters::CounterEngineUtils

}  // namespace Hardware::Velk
