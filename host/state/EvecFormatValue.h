#pragma once
// An egress VLAN-editing format, as evecStatus and evecMapping give it.

#include <nlohmann/json.hpp>

#include "Hardware/VelkTunnel/EvecFormat.h"
#include "state/JsonNode.h"

namespace velkshow {

// {"tagsToRemove", "innerPcpDeiSource", "outerPcpDeiSource", "innerVidSource",
// "outerVidSource", "innerTpidIndex", "outerTpidIndex", "reserved"}, each
// optional (0), 8 or 32 bits as the field.
Hardware::VelkTunnel::EvecFormat readEvecFormat(const JsonNode& n);
nlohmann::json shownEvecFormat(const Hardware::VelkTunnel::EvecFormat& f);

}  // namespace velkshow
