/*
 * Checks the interface identifier, a 64-bit value that stands for an interface name, and the order
 * of such identifiers by name. One table of names drives the round trips between long form, short
 * form and raw value, and serves again for the hashing and raw-value tests. The order is checked
 * against naturalCompare, a reference that works on the strings, both through compareIntfName and
 * through the intfNameOrder values. The random generators have fixed seeds, so a failure can be
 * repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "Zonet/IntfId.h"

namespace {

using Zonet::IntfId;
using Zonet::IntfKind;

// A valid name with its expected short form and kind. The parent is the long name up to the dot:
// Ethernet1/2.100 has the parent Ethernet1/2, while Ethernet1/2 itself has none in spite of its
// slash.
struct NameCase {
   const char* name;
   const char* shortName;
   IntfKind kind;
   const char* parent;  // "" when not a sub-interface
};

// Several rows sit at the limit of a number: 4095/1023/1023 for Ethernet, 4194303 after the dot
// and 4294967295 for Port-Channel. Names must not repeat, because HashesAndEqualityFollowTheValue
// expects a set as large as this table.
const NameCase nameCases[] = {
    {"Ethernet1", "Et1", IntfKind::ethernet, ""},
    {"Ethernet0", "Et0", IntfKind::ethernet, ""},
    {"Ethernet1/2", "Et1/2", IntfKind::ethernet, ""},
    {"Ethernet3/1/4", "Et3/1/4", IntfKind::ethernet, ""},
    {"Ethernet4095/1023/1023", "Et4095/1023/1023", IntfKind::ethernet, ""},
    {"Ethernet1.10", "Et1.10", IntfKind::ethernet, "Ethernet1"},
    {"Ethernet1/2.100", "Et1/2.100", IntfKind::ethernet, "Ethernet1/2"},
    {"Ethernet1/2/3.4194303", "Et1/2/3.4194303", IntfKind::ethernet, "Ethernet1/2/3"},
    // The longest names.
    {"Ethernet4095/1023/1023.4194303", "Et4095/1023/1023.4194303", IntfKind::ethernet,
     "Ethernet4095/1023/1023"},
    {"Port-Channel4294967295.4194303", "Po4294967295.4194303", IntfKind::portChannel,
     "Port-Channel4294967295"},
    {"Port-Channel10", "Po10", IntfKind::portChannel, ""},
    {"Port-Channel4294967295", "Po4294967295", IntfKind::portChannel, ""},
    {"Port-Channel10.5", "Po10.5", IntfKind::portChannel, "Port-Channel10"},
    {"Vlan1", "Vl1", IntfKind::vlan, ""},
    {"Vlan4094", "Vl4094", IntfKind::vlan, ""},
    {"Loopback0", "Lo0", IntfKind::loopback, ""},
    {"Vxlan1", "Vx1", IntfKind::vxlan, ""},
    {"Management1", "Ma1", IntfKind::management, ""},
    {"Management1/1", "Ma1/1", IntfKind::management, ""},
    {"Pseudowire1", "Pw1", IntfKind::pseudowire, ""},
    {"Switch1/1", "Sw1/1", IntfKind::switchIntf, ""},
    {"Cpu", "Cpu", IntfKind::cpu, ""},
    {"FecId12", "FecId12", IntfKind::fecId, ""},
    {"L3Flood1", "L3Flood1", IntfKind::l3Flood, ""},
};

TEST(ZonetIntfId, NamesRoundTripInBothForms) {
   for (const auto& c : nameCases) {
      SCOPED_TRACE(c.name);
      auto id = IntfId::parse(c.name);
      // An ASSERT, since the lines below dereference the optional.
      ASSERT_TRUE(id);
      EXPECT_FALSE(id->isEmpty());
      EXPECT_EQ(id->stringValue(), c.name);
      EXPECT_EQ(id->shortName(), c.shortName);
      EXPECT_EQ(id->kind(), c.kind);
      EXPECT_EQ(IntfId::fromShortName(c.shortName), *id);
      EXPECT_EQ(IntfId(c.name), *id);
      EXPECT_EQ(IntfId::fromValue(id->value()), id);

      // An empty parent string begins with its terminator, so this is false for the rows that are
      // not sub-interfaces.
      bool sub = *c.parent != 0;
      EXPECT_EQ(id->isSubIntf(), sub);
      EXPECT_EQ(Zonet::SubIntfId::isSubIntfId(*id), sub);
      // The two parent functions differ for an id that is not a sub-interface:
      // parentIntfIdIfSubIntf gives back the id itself, while the member parentIntfId gives the
      // empty id.
      IntfId parent = sub ? IntfId(c.parent) : *id;
      EXPECT_EQ(Zonet::parentIntfIdIfSubIntf(*id), parent);
      EXPECT_EQ(id->parentIntfId(), sub ? parent : IntfId());
      EXPECT_EQ(parent.kind(), c.kind);  // a sub-interface has its parent's kind

      std::ostringstream os;
      os << *id;
      EXPECT_EQ(os.str(), c.name);
   }
}

// Failure shows in two ways: parse returns no value, and the constructor yields the empty id
// without throwing. Many entries are one step from a valid name, such as 4096 after 4095, 1024
// after 1023, a leading zero, or a dot on a kind that is refused one here, as in Vlan100.1.
TEST(ZonetIntfId, MalformedNamesGiveNoId) {
   const char* bad[] = {
       "",
       "Ethernet",
       "Et",
       "ethernet1",
       "Ethernet01",
       "Ethernet1/",
       "Ethernet1//2",
       "Ethernet1/2/3/4",
       "Ethernet1.",
       "Ethernet1.0",
       "Ethernet1.05",
       "Ethernet1.2.3",
       "Ethernet1.4194304",
       "Ethernet4096",
       "Ethernet1/1024",
       "Ethernet99999999999999999999999",
       "Ethernet-1",
       "Ethernet+1",
       "Ethernet1x",
       " Ethernet1",
       "Ethernet1 ",
       "Port-Channel0",
       "Port-Channel4294967296",
       "Port-Channel",
       "Vlan0",
       "Vlan4095",
       "Vlan100.1",
       "Management1.1",
       "Loopback0/1",
       "Cpu1",
       "Cpu0",
       "Foo1",
       "1",
       "Pseudowire0",
   };
   for (const char* name : bad) {
      SCOPED_TRACE(name);
      EXPECT_FALSE(IntfId::parse(name));
      IntfId id(name);
      EXPECT_TRUE(id.isEmpty());
      EXPECT_EQ(id.stringValue(), "");
   }
   // A NUL inside the name is not the end of it.
   EXPECT_FALSE(IntfId::parse(std::string_view("Ethernet1\0", 10)));
}

TEST(ZonetIntfId, EmptyIdIsTheDefault) {
   IntfId empty;
   EXPECT_EQ(IntfId::handleInitialized(""), empty);
   EXPECT_EQ(empty.value(), 0u);
   EXPECT_EQ(empty.kind(), IntfKind::none);
   EXPECT_EQ(empty.stringValue(), "");
   EXPECT_EQ(empty.shortName(), "");
   EXPECT_FALSE(empty.isSubIntf());
   EXPECT_EQ(Zonet::parentIntfIdIfSubIntf(empty), empty);
   // Raw value 0 is accepted as the empty id, although parse refuses the empty name.
   EXPECT_EQ(IntfId::fromValue(0), empty);
}

TEST(ZonetIntfId, RawValuesThatEncodeNoInterfaceAreRefused) {
   std::mt19937_64 rng(7);
   int accepted = 0;
   for (int i = 0; i < 20000; ++i) {
      std::uint64_t v = rng();
      // Odd rounds keep the low 56 bits and set the top byte to 0 through 12. A plain draw gives
      // such a top byte in just 13 of 256 cases, so without this step few values would get past
      // the top byte's range.
      if (i % 2) v = (v & 0x00ffffffffffffffull) | (std::uint64_t{rng() % 13} << 56);
      auto id = IntfId::fromValue(v);
      if (!id) continue;
      ++accepted;
      // Whatever is accepted names itself and parses back to the same value.
      EXPECT_EQ(IntfId::parse(id->stringValue()), id) << std::hex << v;
   }
   // Guards against a loop that passes because it skipped all the values.
   EXPECT_GT(accepted, 0);
   EXPECT_FALSE(IntfId::fromValue(~0ull));
}

TEST(ZonetIntfId, KindTestsUnderTheirViewNames) {
   // Po2.7 is a short name: the constructor takes both forms.
   IntfId et("Ethernet1"), etSub("Ethernet1.5"), po("Port-Channel2"), poSub("Po2.7"), vl("Vlan100"),
       pw("Pseudowire3"), cpu("Cpu"), fec("FecId4"), sw("Switch1");
   EXPECT_TRUE(Zonet::EthIntfId::isEthIntfId(et));
   EXPECT_TRUE(Zonet::EthIntfId::isEthIntfId(etSub));
   EXPECT_FALSE(Zonet::EthIntfId::isEthIntfId(po));
   EXPECT_TRUE(Zonet::PortChannelIntfId::isPortChannelIntfId(poSub));
   EXPECT_FALSE(Zonet::PortChannelIntfId::isPortChannelIntfId(etSub));
   EXPECT_TRUE(Zonet::VlanIntfId::isVlanIntfId(vl));
   EXPECT_EQ(Zonet::VlanIntfId::vlanId(vl), 100);
   // For another kind the result is 0, which cannot be mistaken for a VLAN because Vlan0 does not
   // parse.
   EXPECT_EQ(Zonet::VlanIntfId::vlanId(et), 0);
   EXPECT_TRUE(Zonet::PseudowireIntfId::isPseudowireIntfId(pw));
   // A plain pseudowire is its own parent here, unlike with the member parentIntfId, and an id of
   // another kind gives the empty id.
   EXPECT_EQ(Zonet::PseudowireIntfId::parentIntfId(pw), pw);
   EXPECT_EQ(Zonet::PseudowireIntfId::parentIntfId(et), IntfId());
   EXPECT_TRUE(Zonet::CpuIntfId::isCpuIntfId(cpu));
   EXPECT_TRUE(Zonet::FecIdIntfId::isFecIdIntfId(fec));
   EXPECT_TRUE(Zonet::EthIntfId::isSwitch(sw));
   EXPECT_FALSE(Zonet::EthIntfId::isSwitch(et));
   EXPECT_EQ(Zonet::SubIntfId::parentIntfId(poSub), po);
}

TEST(ZonetIntfId, HashesAndEqualityFollowTheValue) {
   std::unordered_set<IntfId> set;
   for (const auto& c : nameCases) set.insert(IntfId(c.name));
   // Equal sizes mean that no two names of the table collapse into one id.
   EXPECT_EQ(set.size(), std::size(nameCases));
   EXPECT_TRUE(set.count(IntfId("Et1/2.100")));
   IntfId a("Ethernet7");
   EXPECT_EQ(a.hash(), std::hash<IntfId>()(IntfId("Ethernet7")));
   EXPECT_NE(a.hash(1), a.hash(2));
   EXPECT_TRUE(a.isEq(IntfId("Et7")));
   // The < operator follows the raw value. Sorting by name needs compareIntfName or intfNameOrder
   // instead.
   EXPECT_EQ(a < IntfId("Ethernet8"), a.value() < IntfId("Ethernet8").value());
}

// Natural order of names, written the plain way: runs of digits compare as
// numbers, other runs as text.
int naturalCompare(std::string_view a, std::string_view b) {
   std::size_t i = 0, j = 0;
   auto digit = [](char c) { return c >= '0' && c <= '9'; };
   while (i < a.size() && j < b.size()) {
      bool da = digit(a[i]), db = digit(b[j]);
      // These advance to the end of the digit or non-digit run that starts at i and j, so the
      // names are compared run by run.
      std::size_t ei = i, ej = j;
      while (ei < a.size() && digit(a[ei]) == da) ++ei;
      while (ej < b.size() && digit(b[ej]) == db) ++ej;
      std::string_view ca = a.substr(i, ei - i), cb = b.substr(j, ej - j);
      // Numbers in valid names have no leading zeros, so the longer run is the larger number: 9
      // against 10 is settled by lengths 1 and 2. Runs of equal length then compare correctly as
      // text, and nothing is converted that could overflow.
      if (da && db) {
         if (ca.size() != cb.size()) return ca.size() < cb.size() ? -1 : 1;
      }
      // Text compares by character code, which puts Ethernet1.5 before Ethernet1/2 because '.' is
      // one below '/'. Equal runs fall through to the next pair.
      if (int c = ca.compare(cb)) return c < 0 ? -1 : 1;
      i = ei;
      j = ej;
   }
   // When one name runs out first, it sorts first: Ethernet1 comes before Ethernet1.5, and the
   // empty name before any other.
   if (i == a.size() && j == b.size()) return 0;
   return i == a.size() ? -1 : 1;
}

int sign(int v) {
   // Reduces a result to -1, 0 or 1, so the tests do not depend on the size of the number that
   // compareIntfName returns.
   return (v > 0) - (v < 0);
}

// The sign of the comparison of the two ids' name-order values.
int orderSign(const IntfId& a, const IntfId& b) {
   // A <=> result can be an ordering category, which does not convert to int, so sign() cannot
   // take it and the comparison with 0 is written out.
   const auto c = Zonet::intfNameOrder(a) <=> Zonet::intfNameOrder(b);
   return (c > 0) - (c < 0);
}

// The list has to stay in ascending order without duplicates, since both the sorted ids and the
// pairwise signs are checked against it.
TEST(ZonetIntfName, OrderIsNatural) {
   const std::vector<std::string> ordered = {
       "",
       "Cpu",
       "Ethernet1",
       "Ethernet1.5",
       "Ethernet1.10",
       "Ethernet1/2",
       "Ethernet1/2.1",
       "Ethernet1/2/1",
       "Ethernet1/10",
       "Ethernet2",
       "Ethernet9",
       "Ethernet10",
       "FecId3",
       "L3Flood1",
       "Loopback0",
       "Management1",
       "Port-Channel2",
       "Port-Channel2.1",
       "Port-Channel10",
       "Pseudowire1",
       "Switch1",
       "Vlan9",
       "Vlan100",
       "Vxlan1",
   };
   std::vector<IntfId> ids;
   for (const auto& n : ordered) ids.push_back(IntfId(n));
   auto shuffled = ids;
   std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
   // std::sort does not keep equal elements in place, so getting the original sequence back also
   // requires that no two different names here compare as equal.
   std::sort(shuffled.begin(), shuffled.end(),
             [](const IntfId& a, const IntfId& b) { return Zonet::compareIntfName(a, b) < 0; });
   EXPECT_EQ(shuffled, ids);

   // Every pair agrees with the plain natural comparison of the names, which
   // makes the order a strict weak one.
   for (std::size_t i = 0; i < ids.size(); ++i) {
      for (std::size_t j = 0; j < ids.size(); ++j) {
         SCOPED_TRACE(ordered[i] + " vs " + ordered[j]);
         int got = Zonet::compareIntfName(ids[i], ids[j]);
         EXPECT_EQ(sign(got), naturalCompare(ordered[i], ordered[j]));
         // Swapping the arguments has to flip the sign; where i equals j, both sides are 0.
         EXPECT_EQ(sign(got), -sign(Zonet::compareIntfName(ids[j], ids[i])));
         EXPECT_EQ(sign(got), orderSign(ids[i], ids[j]));
      }
   }
}

TEST(ZonetIntfName, RandomNamesAgreeWithNaturalOrder) {
   std::mt19937 rng(11);
   const char* prefixes[] = {"Ethernet", "Port-Channel", "Vlan", "Management", "Loopback"};
   std::vector<IntfId> ids;
   // Runs until 300 names have parsed; a refused name is dropped and another drawn. Duplicates may
   // occur and must compare as equal.
   while (ids.size() < 300) {
      std::string name = prefixes[rng() % 5];
      bool components = name == "Ethernet" || name == "Management";
      name += std::to_string(1 + rng() % 40);
      // Adds up to two slash components of 0 to 11, to Ethernet and Management names only.
      for (unsigned k = rng() % 3; components && k > 0; --k)
         name += "/" + std::to_string(rng() % 12);
      // About half of the Ethernet and Port-Channel names get a sub-interface number. It starts at
      // 1 because a number of 0 after the dot is refused.
      if ((name.starts_with("Eth") || name.starts_with("Port")) && rng() % 2)
         name += "." + std::to_string(1 + rng() % 200);
      if (auto id = IntfId::parse(name)) ids.push_back(*id);
   }
   for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
      // The step of 7 checks 6536 of the 44850 pairs, and starting from i + 1 shifts which ones
      // are picked.
      for (std::size_t j = i + 1; j < ids.size(); j += 7) {
         std::string a = ids[i].stringValue(), b = ids[j].stringValue();
         ASSERT_EQ(sign(Zonet::compareIntfName(ids[i], ids[j])), naturalCompare(a, b))
             << a << " vs " << b;
         ASSERT_EQ(orderSign(ids[i], ids[j]), naturalCompare(a, b)) << a << " vs " << b;
      }
   }
}

}  // namespace

namespace {

// Raw values copied in from elsewhere (a host argument, a shared table) may
// encode nothing: such ids read as the empty name everywhere, and the name
// order stays consistent with the names.
TEST(ZonetIntfName, RawValuesOrderByTheirNames) {
   std::mt19937_64 rng(13);
   std::vector<IntfId> ids;
   for (const auto& c : nameCases) ids.push_back(IntfId(c.name));
   for (int i = 0; i < 400; ++i) {
      std::uint64_t v = (rng() & 0x00ffffffffffffffull) | (std::uint64_t{rng() % 13} << 56);
      if (i % 3 == 0) v &= ~0x3ull;
      // bit_cast skips the check that fromValue makes, which lets an id hold a value that encodes
      // no interface.
      ids.push_back(std::bit_cast<IntfId>(v));
   }
   for (const IntfId& a : ids) {
      bool valid = IntfId::fromValue(a.value()).has_value();
      // Empty text has two causes: a value that encodes nothing, and the valid empty id 0.
      EXPECT_EQ(a.stringValue().empty(), !valid || a.isEmpty()) << std::hex << a.value();
      if (!valid) {
         EXPECT_EQ(a.kind(), IntfKind::none);
         EXPECT_FALSE(a.isSubIntf());
         EXPECT_EQ(a.shortName(), "");
      }
      for (const IntfId& b : ids) {
         // Two ids with different invalid values must compare as equal, since both read as the
         // empty name. The name order therefore cannot fall back on raw values to break a tie.
         ASSERT_EQ(sign(Zonet::compareIntfName(a, b)),
                   naturalCompare(a.stringValue(), b.stringValue()))
             << std::hex << a.value() << " vs " << b.value();
         ASSERT_EQ(orderSign(a, b), naturalCompare(a.stringValue(), b.stringValue()))
             << std::hex << a.value() << " vs " << b.value();
      }
   }
}

}  // namespace
