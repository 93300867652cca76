#pragma once
// Runs the entity's operations through the dispatcher, as the host does.

#include "Pindle/Node.h"

namespace velkfuzz {

// Calls every operation that takes nothing or only an output format (text,
// JSON and one format byte out of range), one 32-bit number (a few values)
// or one address (an IPv4 and an IPv6 one), whatever the member table offers:
// a view added later is fuzzed without a change here.
void runOperations(Pindle::Node& entity);

}  // namespace velkfuzz
