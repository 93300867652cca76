// The FAPs of the system and of a command's FAP filter.
#include <gtest/gtest.h>

#include <string>

#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/FapLookups.h"

namespace {

using namespace Hardware::VelkTunnel;
using TolmAccel::Fapmask;

constexpr const char* fapRangeMessage =
    "TolmAccel::FapId::value < TolmAccel::FapId::min or > TolmAccel::FapId::null not allowed";

Hardware::Velk::Status::Ptr statusWithFaps(std::initializer_list<Hardware::Velk::FapId> faps) {
   auto s = Pindle::make<Hardware::Velk::Status>();
   for (auto f : faps) s->fapIs(f, "Fap" + std::to_string(f));
   return s;
}

Fapmask mask(const char* text) {
   return *Fapmask::fromString(text);
}

TEST(FapLookups, ValidFaps) {
   const struct {
      std::initializer_list<Hardware::Velk::FapId> system;
      const char* filter;
      const char* want;
   } cases[] = {
       {{0, 1, 4}, "", "0,1,4"},
       {{0, 1, 4}, "1,7", "1"},
       {{0, 1, 4}, "7", ""},
       {{}, "", ""},
       {{}, "1", ""},
       {{3, 64, 127}, "", "3,64,127"},
       {{3, 64, 127}, "64,127", "64,127"},
   };
   for (const auto& c : cases) {
      const auto status = statusWithFaps(c.system);
      EXPECT_EQ(validFaps(status, mask(c.filter)), mask(c.want)) << "filter " << c.filter;
   }
   EXPECT_EQ(allFapsOnSystem(statusWithFaps({0, 1, 4})), mask("0,1,4"));
   EXPECT_EQ(allFapsOnSystem(nullptr), Fapmask());
   EXPECT_EQ(validFaps(nullptr, mask("1")), Fapmask());
}

// A chip-status FAP id is checked whole, not by its low 8 bits: 127 is a member,
// 128 (the null id) none, and every id above 128 ends the operation with the
// range exception, with or without a filter.
TEST(FapLookups, StatusFapIdsAboveTheNullIdRaise) {
   const struct {
      Hardware::Velk::FapId id;
      const char* want;  // null: the range exception
   } cases[] = {
       {127, "1,127"}, {128, "1"},     {129, nullptr},   {255, nullptr},
       {256, nullptr}, {383, nullptr}, {0x800, nullptr},
   };
   for (const auto& c : cases) {
      SCOPED_TRACE(c.id);
      const auto status = statusWithFaps({1, c.id});
      if (c.want) {
         EXPECT_EQ(allFapsOnSystem(status), mask(c.want));
         EXPECT_EQ(validFaps(status, Fapmask()), mask(c.want));
         EXPECT_EQ(validFaps(status, mask("0,127")), c.id == 127 ? mask("127") : Fapmask());
         continue;
      }
      for (const Fapmask& filter : {Fapmask(), mask("0,1")}) {
         try {
            validFaps(status, filter);
            ADD_FAILURE() << "FAP " << c.id << " accepted";
         } catch (const Pindle::RangeException& e) {
            EXPECT_STREQ(e.what(), fapRangeMessage);
         }
      }
      EXPECT_THROW(allFapsOnSystem(status), Pindle::RangeException);
   }
}

}  // namespace
