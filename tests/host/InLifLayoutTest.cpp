#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "VelkTunnel/Cli/InLifParser.h"
#include "host/InLifLayout.h"

namespace {

// velk-show passes its own copy of the built-in InLIF layout to the reflective
// creator, which reads it as the library's value: the two must stay byte-equal.
TEST(HostInLifLayout, IsTheLibrarysBuiltInLayoutByteForByte) {
   using Hardware::VelkTunnel::LabelSharing::InLifParser;
   static_assert(sizeof(velkshow::InLifLayout) == sizeof(InLifParser));
   static_assert(alignof(velkshow::InLifLayout) <= alignof(InLifParser));
   const InLifParser library = InLifParser::inLifParser();
   EXPECT_EQ(std::memcmp(&library, velkshow::defaultInLifLayout.data(), sizeof library), 0);
   EXPECT_EQ(offsetof(InLifParser, sflowSubintf), 8 * sizeof(velkshow::InLifFieldValue));
}

}  // namespace
