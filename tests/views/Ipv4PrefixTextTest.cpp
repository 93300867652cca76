/*
 * Checks ipv4PrefixText over pairs of address and mask. A mask of leading ones gives a prefix
 * length and clears the host bits of the address; another mask is written dotted and leaves the
 * address whole. The address is in memory order, the mask a plain number with its first bit on
 * top.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "VelkTunnel/tunnel_views/Ipv4PrefixText.h"

namespace {

// The address as a TCAM entry stores it: its octets in order in memory.
std::uint32_t stored(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
   // Copying the octets keeps their order in memory on hosts of either byte order, where shifting
   // them into a number would not.
   const std::uint8_t octets[4] = {a, b, c, d};
   std::uint32_t w;
   std::memcpy(&w, octets, 4);
   return w;
}

struct PrefixCase {
   const char* name;
   std::uint32_t address;
   std::uint32_t mask;
   std::string expected;
};

class Ipv4Prefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(Ipv4Prefix, NamesTheMaskAsLengthOrDotted) {
   const PrefixCase& c = GetParam();
   EXPECT_EQ(Hardware::VelkTunnel::ipv4PrefixText(c.address, c.mask).view(), c.expected);
}

// Slash1 turns 192 into 128 because one bit is kept. LongestText fills 31 characters: two dotted
// quads of 15 and the slash.
INSTANTIATE_TEST_SUITE_P(
    Ipv4PrefixText, Ipv4Prefix,
    testing::Values(PrefixCase{"Slash24ClearsHostBits", stored(10, 1, 2, 3), 0xffffff00,
                               "10.1.2.0/24"},
                    PrefixCase{"MaskZeroIsAnyAddress", stored(10, 1, 2, 3), 0, "0.0.0.0/0"},
                    PrefixCase{"NonContiguousKeepsTheAddress", stored(10, 1, 2, 3), 0xff00ff00,
                               "10.1.2.3/255.0.255.0"},
                    PrefixCase{"Slash32", stored(10, 1, 2, 3), 0xffffffff, "10.1.2.3/32"},
                    PrefixCase{"Slash1", stored(192, 1, 2, 3), 0x80000000, "128.0.0.0/1"},
                    PrefixCase{"LowOnesAreNotAPrefix", stored(10, 1, 2, 3), 0x00ffffff,
                               "10.1.2.3/0.255.255.255"},
                    PrefixCase{"LongestText", stored(255, 255, 255, 255), 0xfffffffd,
                               "255.255.255.255/255.255.255.253"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
