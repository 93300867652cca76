/*
 * Checks the IPv4, IPv6 and either-family address types and the IPv6 prefix types: parsing,
 * writing, order and length limits. The parsers return an optional, so malformed text gives no
 * value, while a constructor given a prefix length above 128 throws. Accepted text need not come
 * back as typed. IPv6 addresses are rewritten in their recommended form and a prefix loses its
 * host bits, whereas an address with mask keeps them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <unordered_set>

#include "Pindle/Exceptions.h"
#include "Zonet/Ip6Addr.h"
#include "Zonet/Ip6Prefix.h"
#include "Zonet/IpAddr.h"
#include "Zonet/IpGenAddr.h"

namespace {

using Zonet::Ip6Addr;
using Zonet::Ip6AddrWithMask;
using Zonet::Ip6Prefix;
using Zonet::IpAddr;
using Zonet::IpGenAddr;

TEST(ZonetIpAddr, ParsesAndWritesDottedDecimal) {
   auto a = IpAddr::parse("10.1.255.0");
   ASSERT_TRUE(a);
   // The first octet is the most significant: 10, 1, 255 and 0 become 0a, 01, ff and 00.
   EXPECT_EQ(a->value(), 0x0a01ff00u);
   EXPECT_EQ(a->stringValue(), "10.1.255.0");
   EXPECT_EQ(IpAddr(0).stringValue(), "0.0.0.0");
   EXPECT_EQ(IpAddr(0xffffffffu).stringValue(), "255.255.255.255");
   EXPECT_TRUE(IpAddr::parse("224.0.0.1")->isMulticast());
   EXPECT_TRUE(IpAddr::parse("239.255.255.255")->isMulticast());
   // Multicast covers first octets 224 to 239, so 240 is the first value past it.
   EXPECT_FALSE(IpAddr::parse("240.0.0.1")->isMulticast());
   // The order is numeric; as text, "9" would come after "10".
   EXPECT_LT(*IpAddr::parse("9.255.255.255"), *IpAddr::parse("10.0.0.0"));

   // The form is strict: four decimal octets of at most 255, with no leading zero, sign, space or
   // prefix length.
   for (const char* bad :
        {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1.2.3.4 ", " 1.2.3.4", "01.2.3.4", "1..2.3",
         "1.2.3.", "1.2.3.-4", "1.2.3.0x4", "1234.1.1.1", "a.b.c.d", "1.2.3.4/32"}) {
      EXPECT_FALSE(IpAddr::parse(bad)) << bad;
   }
}

struct Text6Case {
   const char* input;
   const char* text;  // RFC 5952 form
};

TEST(ZonetIp6Addr, WritesTheRecommendedTextForm) {
   const Text6Case cases[] = {
       {"::", "::"},
       {"::1", "::1"},
       {"1::", "1::"},
       {"2001:DB8:0:0:0:0:0:1", "2001:db8::1"},
       {"2001:0db8:0000:0000:0000:0000:0002:0001", "2001:db8::2:1"},
       // A single zero group is not compressed.
       {"2001:db8:0:1:1:1:1:1", "2001:db8:0:1:1:1:1:1"},
       // The longest run wins, the first one on a tie.
       {"2001:0:0:1:0:0:0:1", "2001:0:0:1::1"},
       {"2001:db8:0:0:1:0:0:1", "2001:db8::1:0:0:1"},
       {"0:0:1:0:0:1:0:0", "::1:0:0:1:0:0"},
       {"1:0:0:0:0:0:0:0", "1::"},
       {"0:1:2:3:4:5:6:7", "0:1:2:3:4:5:6:7"},
       {"fe80::abcd:EF01", "fe80::abcd:ef01"},
       {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
       // IPv4-mapped addresses end in dotted decimal; other embeddings do not.
       {"::ffff:192.0.2.1", "::ffff:192.0.2.1"},
       {"0:0:0:0:0:ffff:c000:0201", "::ffff:192.0.2.1"},
       {"::192.0.2.1", "::c000:201"},
       {"64:ff9b::192.0.2.33", "64:ff9b::c000:221"},
       {"1:2:3:4:5:6:1.2.3.4", "1:2:3:4:5:6:102:304"},
   };
   for (const auto& c : cases) {
      SCOPED_TRACE(c.input);
      auto a = Ip6Addr::parse(c.input);
      ASSERT_TRUE(a);
      EXPECT_EQ(a->stringValue(), c.text);
      EXPECT_EQ(Ip6Addr::parse(c.text), a);  // the written text reads back
   }
}

TEST(ZonetIp6Addr, RefusesMalformedText) {
   for (const char* bad : {"",
                           ":",
                           ":::",
                           "1:2:3:4:5:6:7",
                           "1:2:3:4:5:6:7:8:9",
                           "1::2::3",
                           ":1::",
                           "1::2:",
                           "1:::2",
                           "12345::",
                           "g::",
                           "::1.2.3",
                           "::1.2.3.4.5",
                           "1.2.3.4::",
                           "::1.2.3.4:1",
                           "1:2:3:4:5:6:7:1.2.3.4",
                           "1:2:3:4:5:6:7::8",
                           "::1 ",
                           " ::1",
                           "fe80::1%eth0",
                           "::01.2.3.4",
                           "::-1",
                           "::+1",
                           "1:2:3:4:5:6:7:8::"}) {
      EXPECT_FALSE(Ip6Addr::parse(bad)) << bad;
   }
   // "::" may stand for a single zero group.
   EXPECT_TRUE(Ip6Addr::parse("1:2:3:4:5:6:7::"));
   EXPECT_TRUE(Ip6Addr::parse("::2:3:4:5:6:7:8"));
}

TEST(ZonetIp6Addr, WordsAndBytesAreInNetworkOrder) {
   // The most significant word comes first. The zero second word is the run written as "::", and
   // 0x00010002 becomes 1:2.
   Ip6Addr a = Ip6Addr::fromWords(0x20010db8, 0, 0x00010002, 0xff000001);
   EXPECT_EQ(a.stringValue(), "2001:db8::1:2:ff00:1");
   EXPECT_EQ(a.bytes()[0], 0x20);
   EXPECT_EQ(a.bytes()[15], 0x01);
   EXPECT_EQ(a.word(0), 0x20010db8u);
   EXPECT_EQ(a.word(3), 0xff000001u);
   // Words are numbered 0 to 3; the index just past them reads as 0.
   EXPECT_EQ(a.word(4), 0u);
   // Groups are 16 bits wide, so group 1 is the low half of word 0.
   EXPECT_EQ(a.group(1), 0x0db8);
   EXPECT_TRUE(Ip6Addr::parse("ff02::1")->isMulticast());
   EXPECT_FALSE(Ip6Addr::parse("fe80::1")->isMulticast());
   // These are neighbours, 0xffff and 0x10000, so the comparison has to carry across groups.
   EXPECT_LT(*Ip6Addr::parse("::ffff"), *Ip6Addr::parse("::1:0"));
}

TEST(ZonetIpGenAddr, HoldsEitherFamily) {
   IpGenAddr none;
   EXPECT_EQ(none.af(), Zonet::AddressFamily::ipunknown_);
   // This empty text does not read back: parse refuses it, as checked below.
   EXPECT_EQ(none.stringValue(), "");

   auto v4 = IpGenAddr::parse("10.0.0.1");
   auto v6 = IpGenAddr::parse("2001:db8::1");
   ASSERT_TRUE(v4 && v6);
   EXPECT_EQ(v4->af(), Zonet::AddressFamily::ipv4_);
   EXPECT_EQ(v6->af(), Zonet::AddressFamily::ipv6_);
   EXPECT_EQ(v4->stringValue(), "10.0.0.1");
   EXPECT_EQ(v6->stringValue(), "2001:db8::1");
   EXPECT_EQ(v4->v4Addr(), IpAddr(0x0a000001));
   EXPECT_TRUE(v4->isEq(IpGenAddr(IpAddr(0x0a000001))));
   EXPECT_FALSE(IpGenAddr(IpAddr(0)).isEq(IpGenAddr(Ip6Addr())));  // families differ
   EXPECT_LT(*v4, *v6);
   EXPECT_TRUE(IpGenAddr::parse("ff05::2")->isMulticast());
   EXPECT_FALSE(IpGenAddr::parse("1.2.3"));
   EXPECT_FALSE(IpGenAddr::parse("1:2"));
   EXPECT_FALSE(IpGenAddr::parse(""));

   std::unordered_set<IpGenAddr> set{*v4, *v6, IpGenAddr(IpAddr(0)), IpGenAddr(Ip6Addr())};
   EXPECT_EQ(set.size(), 4u);
}

TEST(ZonetIp6Prefix, IsANetworkWithValidatedLength) {
   auto p = Ip6Prefix::parse("2001:db8:1:2::7/32");
   ASSERT_TRUE(p);
   EXPECT_EQ(p->len(), 32);
   EXPECT_EQ(p->stringValue(), "2001:db8::/32");  // host bits are cleared
   EXPECT_TRUE(p->contains(*Ip6Addr::parse("2001:db8:ffff::1")));
   // db9 differs from db8 only in its lowest bit, which is bit 32 of the address and the last one
   // that the length covers.
   EXPECT_FALSE(p->contains(*Ip6Addr::parse("2001:db9::")));
   EXPECT_EQ(Ip6Prefix::parse("::/0")->stringValue(), "::/0");
   EXPECT_EQ(Ip6Prefix().stringValue(), "::/0");
   EXPECT_EQ(Ip6Prefix(*Ip6Addr::parse("ffff::ffff"), 128).stringValue(), "ffff::ffff/128");
   // The first group is 00ff; keeping 13 bits clears its lowest three and leaves 00f8.
   EXPECT_EQ(Ip6Prefix(*Ip6Addr::parse("ff:ffff::"), 13).stringValue(), "f8::/13");

   // Equality and order take the length into account.
   Ip6Prefix a(*Ip6Addr::parse("fc00:0:1::"), 48), b(*Ip6Addr::parse("fc00:0:1::"), 64);
   EXPECT_FALSE(a.isEq(b));
   EXPECT_LT(a, b);
   // Used as map keys, ::/0 comes first, then the /48 before the /64 with the same address.
   std::map<Ip6Prefix, int> m{{b, 2}, {a, 1}, {Ip6Prefix(), 0}};
   EXPECT_EQ(m.begin()->second, 0);
   EXPECT_EQ(std::next(m.begin())->second, 1);

   // Both parts are required, and the length is plain decimal up to 128 without a leading zero. An
   // IPv4 prefix is refused too.
   for (const char* bad :
        {"", "2001:db8::", "2001:db8::/", "2001:db8::/129", "2001:db8::/032", "2001:db8::/-1",
         "2001:db8::/1a", "/64", "10.0.0.0/8", "::/64/64", "::/ 64", "::/1000"}) {
      EXPECT_FALSE(Ip6Prefix::parse(bad)) << bad;
   }
   EXPECT_THROW(Ip6Prefix(Ip6Addr(), 129), Pindle::RangeException);
   try {
      Ip6Prefix(Ip6Addr(), 200);
      ADD_FAILURE() << "length 200 accepted";
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(), "Zonet::Ip6Prefix::len < 0 or > 128 not allowed");
   }
}

TEST(ZonetIp6AddrWithMask, KeepsTheAddressAsGiven) {
   auto m = Ip6AddrWithMask::parse("2001:db8::7/32");
   ASSERT_TRUE(m);
   EXPECT_EQ(m->stringValue(), "2001:db8::7/32");
   // The host bits are cleared in the result of prefix(), not in the object itself.
   EXPECT_EQ(m->prefix().stringValue(), "2001:db8::/32");
   EXPECT_FALSE(Ip6AddrWithMask::parse("2001:db8::7/129"));
   EXPECT_THROW(Ip6AddrWithMask(Ip6Addr(), 255), Pindle::RangeException);
   std::set<Ip6AddrWithMask> s{*m, *Ip6AddrWithMask::parse("2001:db8::/32")};
   // As prefixes these two would be the same network; here the differing host bits keep them
   // apart.
   EXPECT_EQ(s.size(), 2u);
}

}  // namespace
