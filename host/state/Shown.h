#pragma once
// The read-back forms of the values several objects share (velk-show's "state"
// operation), in the keys the state file gives them with.

#include <nlohmann/json.hpp>

#include "Hardware/Velk/PortMap.h"
#include "Omba/VlanTagEncap.h"

namespace velkshow {

inline nlohmann::json shownPortMap(const Hardware::Velk::PortMap& m) {
   return {{"fap", m.fapId}, {"fapPort", m.fapPortId}, {"core", m.localCoreId}};
}

inline nlohmann::json shownVlanTagEncap(const Omba::VlanTagEncap& e) {
   return {{"outerVid", e.outerVid},
           {"outerTpid", e.outerTpid},
           {"innerVid", e.innerVid},
           {"innerTpid", e.innerTpid}};
}

}  // namespace velkshow
