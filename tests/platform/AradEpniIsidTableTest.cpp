/*
 * Checks that the combined read of a table's size and one VSI's entry agrees with the two separate
 * reads. withVnis() writes known VNIs, isidTable() binds the bytes to a table or leaves it
 * unbound, and the test compares both ways of reading on each shape. A last check against fixed
 * numbers keeps them from agreeing on a wrong answer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/VelkTunnel/AradEpniIsidTable.h"

namespace {

using Hardware::Velk::HwTableWriter;
using Hardware::VelkTunnel::AradEpniIsidTable;

AradEpniIsidTable::Ptr isidTable(std::optional<std::vector<std::byte>> data) {
   auto t = Pindle::make<AradEpniIsidTable>("arad-epni-isid", nullptr, nullptr);
   if (data) {
      t->chunkIs(Pindle::make<Gantry::MemoryChunk>(std::move(*data)));
      t->dataOffsetIs(0);
   }
   return t;
}

// Fills VSIs 1 to 5 of 6 and leaves 0 unwritten. VSI 5 gets 0x01020305, whose bytes all differ;
// entries narrower than 4 bytes take just its first bytes in memory order.
HwTableWriter withVnis(std::uint32_t entrySize, Hardware::Velk::FapId fap) {
   HwTableWriter w(entrySize, 6);
   for (std::uint32_t vsi = 1; vsi < 6; ++vsi) {
      const std::uint32_t vni = 0x01020300u + vsi;
      std::array<std::byte, 4> b;
      std::memcpy(b.data(), &vni, b.size());
      w.entryIs(fap, vsi, std::span(b).first(std::min<std::size_t>(entrySize, 4)));
   }
   return w;
}

// The walk over every VSI reads both at once: it must see what the two
// separate reads see, whatever the table's shape.
TEST(AradEpniIsidTable, SizeAndEntryAreMaxEntriesAndIsidEntry) {
   HwTableWriter cut = withVnis(4, Hardware::Velk::systemWideFap);
   std::vector<std::byte> truncated = cut.data();
   truncated.pop_back();
   struct Case {
      const char* what;
      std::optional<std::vector<std::byte>> data;
   } cases[] = {
       {"system-wide array", withVnis(4, Hardware::Velk::systemWideFap).data()},
       {"entries wider than a VNI", withVnis(8, Hardware::Velk::systemWideFap).data()},
       {"entries narrower than a VNI", withVnis(2, Hardware::Velk::systemWideFap).data()},
       // A size from the other arrays, and no VSI with a VNI.
       {"only a per-FAP array", withVnis(4, 3).data()},
       {"no entries", HwTableWriter(4, 0).data()},
       {"malformed", truncated},
       {"unbound", std::nullopt},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const auto t = isidTable(c.data);
      // 0 is unwritten, 1 and 5 are the ends of the written range, 6 is the first index past the
      // table, and 0xffffffff would expose an offset that wraps.
      for (std::uint32_t vsi : {0u, 1u, 5u, 6u, 0xffffffffu}) {
         SCOPED_TRACE(vsi);
         const AradEpniIsidTable::SizeAndEntry expected{t->maxEntries(), t->isidEntry(vsi)};
         EXPECT_EQ(t->sizeAndIsidEntry(vsi), expected);
      }
   }
   const auto t = isidTable(withVnis(4, Hardware::Velk::systemWideFap).data());
   EXPECT_EQ(t->sizeAndIsidEntry(5), (AradEpniIsidTable::SizeAndEntry{6, 0x01020305u}));
}

}  // namespace
