#pragma once
// The tunnel agent's side of the GLEM slots (GlemTable.h): for tests, benchmarks
// and the example host.

#include <cstddef>
#include <span>
#include <vector>

#include "Hardware/Velk/GlemTable.h"

namespace Hardware::Velk {

// The slot of one mapping. Throws std::out_of_range for a FAP id above 127, a
// global out-LIF above 22 bits or a local out-LIF above 19 bits.
EmEntry glemEntry(FapId fap, Outlif globalOutlif, Outlif localOutlif);

// The table data of an exact-match table holding these slots, in order.
std::vector<std::byte> emTableData(std::span<const EmEntry> slots);

}  // namespace Hardware::Velk
