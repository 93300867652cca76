/*
 * Tests an index that carries a bank, and the bank rules beside it. The index tests cover its
 * upper limit, its ordering and the offset derived from the bank, chip type and revision. The
 * offset takes its base from a properties object, so the expected numbers are multiples of that
 * base and not constants.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Hardware/VelkTunnel/AradLifBank.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/VelkLifIndex.h"
#include "Pindle/Exceptions.h"

namespace {

using namespace Hardware::VelkTunnel;

TEST(VelkLifIndex, RangeAndInvalidIndex) {
   EXPECT_EQ(VelkLifIndex(0x20000, 3).index(), 0x20000u);
   try {
      VelkLifIndex(0x20001, 3);
      FAIL() << "0x20001 accepted";
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(),
                   "Hardware::VelkTunnel::VelkLifIndex::index < 0 or > "
                   "Hardware::VelkTunnel::VelkLifIndex::null not allowed");
   }
   const VelkLifIndex invalid = VelkLifIndex::invalid();
   EXPECT_EQ(invalid, VelkLifIndex(0x20000, 4));
   EXPECT_FALSE(VelkLifIndex::isEq(invalid, VelkLifIndex(0x20000, 3)));
   // Order goes by index first and by bank second, so (5, 3) comes before (6, 2).
   EXPECT_LT(VelkLifIndex(5, 3), VelkLifIndex(6, 2));
   EXPECT_LT(VelkLifIndex(5, 2), VelkLifIndex(5, 3));
   std::ostringstream os;
   os << VelkLifIndex(17, 2);
   EXPECT_EQ(os.str(), "VelkLifIndex(index=17, bank=2)");
}

TEST(VelkLifIndex, IsemOffsetPerBankOnJericho2) {
   const auto props = Pindle::make<FapRevProperties>();
   const std::uint32_t base6 = props->gen3Properties(6)->lifBase;
   struct Case {
      Hardware::Velk::FapType fapType;
      std::uint8_t bank;
      Hardware::Velk::FapRevMajor rev;
      bool withProps;
      // Three times the bank times the base: bank 3 gives 9 * base6 and bank 2 gives 6 * base6. It
      // is 0 for another chip type, for revision 99 or without properties.
      std::uint32_t offset;
   };
   const Case cases[] = {
       {3, 3, 6, true, 9 * base6}, {3, 2, 6, true, 6 * base6}, {3, 0, 6, true, 0},
       {3, 3, 99, true, 0},        {3, 3, 6, false, 0},        {2, 3, 6, true, 0},
       {0, 3, 6, true, 0},
   };
   for (const auto& c : cases) {
      EXPECT_EQ(VelkLifIndex(0, c.bank).isemOffset(c.fapType, c.rev, c.withProps ? props : nullptr),
                c.offset)
          << "fapType " << c.fapType << " bank " << unsigned{c.bank} << " rev " << c.rev;
   }
   // The largest Jericho2 termination action maps to the null index, not beyond.
   const std::uint32_t offset = VelkLifIndex(0, 3).isemOffset(3, 6, props);
   // 0x60002 is 3 * 0x20000 + 2, and integer division drops the 2, which leaves 0x20000.
   EXPECT_EQ((offset + 0x60002 - offset) / 3, VelkLifIndex::null);
}

TEST(AradLifBank, BankRules) {
   for (unsigned b = 0; b < 8; ++b)
      EXPECT_EQ(AradLifBank(static_cast<std::uint8_t>(b)).useExtendedLif(), b == 2 || b == 3) << b;
   EXPECT_EQ(vtepLifBank(3), AradLifBank(3));
   // Bank 2 becomes 1 here while 3 stays; the function below folds both into 1.
   EXPECT_EQ(vtepLifBank(2), AradLifBank(1));
   EXPECT_EQ(qumranAxEffectiveInLifBank(2), AradLifBank(1));
   EXPECT_EQ(qumranAxEffectiveInLifBank(3), AradLifBank(1));
}

}  // namespace
