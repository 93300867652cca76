#pragma once
// The "corrupt" mark of an entry of a shared-memory (Krell) map, the same for
// every such map in the state file.

#include "Krell/KrellMap.h"
#include "state/JsonNode.h"

namespace velkshow {

// "value" (a read by key meets it) or "link" (a walk meets it); none when
// the entry has no "corrupt" key.
Krell::Corruption readKrellCorruption(const JsonNode& entry);

}  // namespace velkshow
