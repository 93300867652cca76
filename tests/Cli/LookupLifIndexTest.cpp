// Software LIF indexes of exact-match results and TCAM actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/LifIndex.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;

// Collects the level-0 lines of the "VelkTunnelCli" handle.
struct LookupLifIndex : ::testing::Test {
   velktest::TraceCapture failures{"VelkTunnelCli/0"};
   FapRevProperties::PtrConst props = Pindle::make<FapRevProperties>();
   std::uint32_t offset(std::uint8_t bank) const {
      return VelkLifIndex(0, bank).isemOffset(3, 6, props);
   }
};

TEST_F(LookupLifIndex, IsemToSwLifIndex) {
   const std::uint32_t off3 = offset(3), off2 = offset(2);
   ASSERT_GT(off3, 0u);
   const struct {
      std::uint8_t bank;
      std::uint32_t index;
      Hardware::Velk::FapType fapType;
      std::uint32_t want;
      bool traced;
   } cases[] = {
       // Jericho, extended numbering: (2 x index + 2) / 3.
       {2, 0, 2, 0, false},
       {2, 1, 2, 1, false},
       {2, 2, 2, 2, false},
       {2, 3, 2, 2, false},
       {3, 4, 2, 3, false},
       {3, 5, 2, 4, false},
       {3, 6, 2, 4, false},
       // ... without wrapping for the largest numbers.
       {3, 0xffffffff, 2, 0xaaaaaaaa, false},
       // Jericho, plain banks: unchanged.
       {1, 0, 2, 0, false},
       {4, 7, 2, 7, false},
       {0, 0x1ffff, 2, 0x1ffff, false},
       // Jericho2: (index - offset) / 3.
       {3, off3, 3, 0, false},
       {3, off3 + 5, 3, 1, false},
       {3, off3 + 6, 3, 2, false},
       {2, off2 + 3, 3, 1, false},
       {0, 9, 3, 3, false},
       // Below the offset, and other FAP types: the invalid index, traced.
       {3, off3 - 1, 3, VelkLifIndex::null, true},
       {3, 0, 3, VelkLifIndex::null, true},
       {3, 5, 0, VelkLifIndex::null, true},
       {3, 5, 4, VelkLifIndex::null, true},
   };
   for (const auto& c : cases) {
      failures.clear();
      EXPECT_EQ(isemToSwLifIndex(c.bank, c.index, c.fapType, props), c.want)
          << "bank " << unsigned{c.bank} << " index " << c.index << " fapType " << c.fapType;
      EXPECT_EQ(failures.lines().size(), c.traced ? 1u : 0u) << "index " << c.index;
      for (const auto& line : failures.lines())
         EXPECT_EQ(line.rfind("0 isemToSwLifIndex: ", 0), 0u) << line;
   }
   // Without properties there is no Jericho2 offset.
   EXPECT_EQ(isemToSwLifIndex(3, 9, 3, nullptr), 3u);
}

TEST_F(LookupLifIndex, TcamActionLifIndex) {
   const std::uint32_t off3 = offset(3);
   const std::uint32_t base = 3 * props->gen3Properties(3)->lifBase;
   const TcamActionLif none;
   // Jericho2 numbers are in-LIF indexes; Jericho's are shown only.
   const auto j2 = [](std::uint32_t lif) { return TcamActionLif{lif, VelkLifIndex(lif, 3)}; };
   const auto j = [](std::uint32_t lif) { return TcamActionLif{lif, VelkLifIndex::invalid()}; };
   const struct {
      std::uint32_t action;
      Hardware::Velk::FapType fapType;
      TcamActionLif want;
      bool traced;
   } cases[] = {
       {off3, 3, j2(0), false},
       {off3 + 7, 3, j2(2), false},
       {off3 + 3 * VelkLifIndex::null, 3, j2(VelkLifIndex::null), false},  // the null index
       {off3 - 1, 3, none, true},  // below the offset: no wrap to a huge number
       {0, 3, none, true},
       // Jericho: the action less three LIF bases, then the extended numbering.
       {base, 2, j(0), false},
       {base + 3, 2, j(2), false},
       {base + 6, 2, j(4), false},
       // Above the null index: shown as it is, no range check.
       {base + 0x30003, 2, j(0x20002), false},
       {base - 1, 2, none, true},  // below the base: no wrap
       {base, 0, none, true},
   };
   for (const auto& c : cases) {
      failures.clear();
      EXPECT_EQ(tcamActionLifIndex(c.action, c.fapType, props), c.want)
          << "action " << c.action << " fapType " << c.fapType;
      EXPECT_EQ(failures.lines().size(), c.traced ? 1u : 0u) << "action " << c.action;
   }
   // A Jericho2 result above the null index is out of the LIF index's range.
   EXPECT_THROW(tcamActionLifIndex(off3 + 3 * VelkLifIndex::null + 3, 3, props),
                Pindle::RangeException);
   // Jericho without properties has no base to number from.
   EXPECT_EQ(tcamActionLifIndex(base, 2, nullptr), none);
}

}  // namespace
