// The EVPN-MPLS and MVPN decapsulation entries: truth value, order (base
// first, "default" VRF first), text forms with enum names, the range errors of
// parsing, the attribute ids and the module's type table.
#include <gtest/gtest.h>

#include <compare>
#include <functional>
#include <string>
#include <vector>

#include "Pindle/Exceptions.h"
#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/CliModule.h"
#include "VelkTunnel/Cli/EvpnMplsDecapEntries.h"
#include "VelkTunnel/Cli/MvpnDecapEntry.h"
#include "Vorn/ValueText.h"

namespace {

using namespace Hardware::VelkTunnel;

// Sets a non-default lifBank and lifIndex and leaves the L2 type's own fields at their defaults,
// so two results differ only in the arguments given.
L2EvpnMplsDecapEntry l2(std::uint32_t label, std::uint8_t bos = 0) {
   L2EvpnMplsDecapEntry e;
   e.label = Zonet::MplsLabel(label);
   e.bottomOfStack = bos;
   e.lifBank = 3;
   e.lifIndex = 7;
   return e;
}

// Leaves payloadType at its default, which the order cases below count on to sort before
// ipPayload.
L3EvpnMplsDecapEntry l3(std::uint32_t label, const char* vrf, std::uint32_t rif = 0) {
   L3EvpnMplsDecapEntry e;
   e.label = Zonet::MplsLabel(label);
   e.vrfName = vrf;
   e.rifIndex = rif;
   return e;
}

// Takes the entry by value, so the caller's entry stays as it was. Calls must name T themselves:
// neither a braced {} nor a generic lambda lets the compiler deduce it.
template <class T>
T with(T e, const std::function<void(T&)>& change) {
   change(e);
   return e;
}

TEST(EvpnMplsDecapEntries, TrueOnceAnyFieldDiffersFromTheDefault) {
   struct Case {
      const char* name;
      bool value;
      bool expected;
   };
   // The derived types need a row for an inherited field as well as for one of their own, since a
   // truth test that skipped the base would pass on own fields alone. Label 0 counts as set
   // because the default label is 1048576, not 0.
   const Case cases[] = {
       {"default base", bool(EvpnMplsDecapEntry()), false},
       {"base with label 0, not the no-label default",
        bool(with<EvpnMplsDecapEntry>({}, [](auto& e) { e.label = Zonet::MplsLabel(0); })), true},
       {"default L2", bool(L2EvpnMplsDecapEntry()), false},
       {"L2 differing in inLifProfile only",
        bool(with<L2EvpnMplsDecapEntry>({}, [](auto& e) { e.inLifProfile = 1; })), true},
       {"L2 differing in a base field only",
        bool(with<L2EvpnMplsDecapEntry>({}, [](auto& e) { e.lifBank = 3; })), true},
       {"default VLAN-aware", bool(L2EvpnMplsVlanAwareDecapEntry()), false},
       {"VLAN-aware with a VLAN",
        bool(with<L2EvpnMplsVlanAwareDecapEntry>({}, [](auto& e) { e.vlan = 1; })), true},
       {"default L3", bool(L3EvpnMplsDecapEntry()), false},
       {"L3 with a VRF name",
        bool(with<L3EvpnMplsDecapEntry>({}, [](auto& e) { e.vrfName = "red"; })), true},
       {"default MVPN", bool(MvpnDecapEntry()), false},
       {"MVPN with a PMSI VLAN",
        bool(with<MvpnDecapEntry>({}, [](auto& e) { e.pmsiVlan = Bridging::VlanIdOrNone(10); })),
        true},
   };
   for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(EvpnMplsDecapEntries, OrderBaseFirstThenOwnFieldsDefaultVrfFirst) {
   // Rows compare entries of different types, so each comparison runs while the table is built and
   // only its result is kept.
   struct Case {
      const char* name;
      std::strong_ordering got;
      std::strong_ordering expected;
   };
   const auto evpn = [](L2EvpnMplsDecapEntry e) {
      e.labelType = L2EvpnMplsDecapLabelType::evpnLabel;
      return e;
   };
   const auto ip = [](L3EvpnMplsDecapEntry e) {
      e.payloadType = L3EvpnMplsDecapPayloadType::ipPayload;
      return e;
   };
   // Most rows set a later field against an earlier one to show which decides. With evpn(l2(99))
   // and l2(100), the label type alone would give greater, but 99 < 100 settles it first. In the
   // row for L2 own fields, lifIndex 7 against 8 gives less although inLifProfile is 9 against 0.
   const Case cases[] = {
       {"imetLabel before evpnLabel", l2(100) <=> evpn(l2(100)), std::strong_ordering::less},
       {"the label before the label type", evpn(l2(99)) <=> l2(100), std::strong_ordering::less},
       {"bottom-of-stack clear first", l2(100, 1) <=> l2(100, 0), std::strong_ordering::greater},
       {"L2 own fields after the base",
        with<L2EvpnMplsDecapEntry>(l2(100), [](auto& e) { e.inLifProfile = 9; }) <=>
            with<L2EvpnMplsDecapEntry>(l2(100), [](auto& e) { e.lifIndex = 8; }),
        std::strong_ordering::less},
       {"\"default\" before a name that sorts before it as text",
        l3(5, "default") <=> l3(5, "Apple"), std::strong_ordering::less},
       {"\"default\" after nothing", l3(5, "") <=> l3(5, "default"), std::strong_ordering::greater},
       {"other names by text", l3(5, "blue") <=> l3(5, "red"), std::strong_ordering::less},
       {"equal names, then the RIF index", l3(5, "red", 2) <=> l3(5, "red", 1),
        std::strong_ordering::greater},
       {"payload type before the VRF name", ip(l3(5, "default")) <=> l3(5, "zz"),
        std::strong_ordering::greater},
       {"L3 base before the payload type", ip(l3(4, "zz")) <=> l3(5, "default"),
        std::strong_ordering::less},
       {"MVPN label first",
        with<MvpnDecapEntry>({}, [](auto& e) { e.label = Zonet::MplsLabel(1); }) <=>
            with<MvpnDecapEntry>({}, [](auto& e) { e.label = Zonet::MplsLabel(2); }),
        std::strong_ordering::less},
   };
   for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
   // Equality is checked apart from the order. The second pair differs in payloadType alone, so an
   // equality that left out that field would fail here.
   EXPECT_EQ(l3(5, "red", 1), l3(5, "red", 1));
   EXPECT_NE(l3(5, "red", 1), ip(l3(5, "red", 1)));
}

TEST(EvpnMplsDecapEntries, TextFormsNameTheAttributesInOrderAndRoundTrip) {
   // Every attribute gets its own nonzero value, so a swapped or dropped one shows in the text.
   L2EvpnMplsDecapEntry a = l2(100, 1);
   a.labelType = L2EvpnMplsDecapLabelType::evpnLabel;
   a.innerTag = 10;
   a.vlan = 20;
   // Written in decimal in the text: 0x1234 is 4096 + 512 + 48 + 4 = 4660.
   a.destination = 0x1234;
   a.inLifProfile = 5;
   EXPECT_EQ(a.stringValue(),
             "Hardware::VelkTunnel::L2EvpnMplsDecapEntry(label=100, bottomOfStack=1, lifBank=3, "
             "lifIndex=7, labelType=evpnLabel, innerTag=10, vlan=20, destination=4660, "
             "inLifProfile=5)");
   EXPECT_EQ(L2EvpnMplsDecapEntry::fromString(a.stringValue()), a);

   // 1048575 is 2^20 - 1, the largest label that fits in 20 bits. The quotes inside the name must
   // come out escaped by a backslash, or the parser would end the name at the first of them.
   L3EvpnMplsDecapEntry b = l3(1048575, "vrf \"x\"", 16383);
   b.payloadType = L3EvpnMplsDecapPayloadType::ipPayload;
   EXPECT_EQ(b.stringValue(),
             "Hardware::VelkTunnel::L3EvpnMplsDecapEntry(label=1048575, bottomOfStack=0, "
             "lifBank=0, lifIndex=0, payloadType=ipPayload, vrfName=\"vrf \\\"x\\\"\", "
             "rifIndex=16383)");
   EXPECT_EQ(L3EvpnMplsDecapEntry::fromString(b.stringValue()), b);

   // The default label prints as the plain number 1048576, one past the largest 20-bit label.
   EXPECT_EQ(EvpnMplsDecapEntry().stringValue(),
             "Hardware::VelkTunnel::EvpnMplsDecapEntry(label=1048576, bottomOfStack=0, lifBank=0, "
             "lifIndex=0)");
   // The braces fill the fields in declaration order. This type carries no label or LIF attributes
   // in its text, unlike the other L2 entry.
   const L2EvpnMplsVlanAwareDecapEntry v{1, 2, 3, 4};
   EXPECT_EQ(v.stringValue(),
             "Hardware::VelkTunnel::L2EvpnMplsVlanAwareDecapEntry(innerTag=1, vlan=2, "
             "destination=3, inLifProfile=4)");
   EXPECT_EQ(L2EvpnMplsVlanAwareDecapEntry::fromString(v.stringValue()), v);

   MvpnDecapEntry m;
   m.label = Zonet::MplsLabel(100);
   m.lifIndex = 0x1234;
   m.pmsiVlan = Bridging::VlanIdOrNone(10);
   EXPECT_EQ(m.stringValue(),
             "Hardware::VelkTunnel::MvpnDecapEntry(label=100, lifIndex=4660, pmsiVlan=10)");
   EXPECT_EQ(MvpnDecapEntry::fromString(m.stringValue()), m);
   // The default entry holds the no-label value, so parsing has to accept 1048576 even though it
   // is no real label.
   EXPECT_EQ(MvpnDecapEntry::fromString(MvpnDecapEntry().stringValue()), MvpnDecapEntry());
}

TEST(EvpnMplsDecapEntries, ParsingFailsOnAnythingButOneWholeValue) {
   // Starting from text the type itself produced leaves one fault per row: the added space, or the
   // wrong type name.
   const std::string vlanAware = L2EvpnMplsVlanAwareDecapEntry().stringValue();
   const std::string l3Text = L3EvpnMplsDecapEntry().stringValue();
   const std::string longName(101, 'v');
   struct Case {
      const char* name;
      // Held as a callable so that the exception is thrown inside the loop's try block and not
      // while the table is built.
      std::function<void()> parse;
      bool range;  // the range exception, else a text error
      std::string message;
   };
   // The kind of error depends on the attribute. An unknown enum name, an overlong VRF name and a
   // VLAN out of range give the range exception, while a label out of range gives a text error.
   const Case cases[] = {
       {"text after the value", [&] { L2EvpnMplsVlanAwareDecapEntry::fromString(vlanAware + " "); },
        false, "unexpected text"},
       {"an attribute missing",
        [&] {
           // The text closes after destination, where the parser still needs inLifProfile; no
           // attribute is optional.
           L2EvpnMplsVlanAwareDecapEntry::fromString(
               "Hardware::VelkTunnel::L2EvpnMplsVlanAwareDecapEntry(innerTag=1, vlan=2, "
               "destination=3)");
        },
        false, "expected"},
       {"another type's name", [&] { EvpnMplsDecapEntry::fromString(l3Text); }, false, "expected"},
       {"a label type that names no enumerator",
        [&] {
           L2EvpnMplsDecapEntry::fromString(
               "Hardware::VelkTunnel::L2EvpnMplsDecapEntry(label=1, bottomOfStack=0, lifBank=0, "
               "lifIndex=0, labelType=pwLabel, innerTag=0, vlan=0, destination=0, "
               "inLifProfile=0)");
        },
        true, "attribute labelType: "},
       {"a payload type given as a number",
        [&] {
           // Enums are read by name only, so a number is refused just like an unknown name.
           L3EvpnMplsDecapEntry::fromString(
               "Hardware::VelkTunnel::L3EvpnMplsDecapEntry(label=1, bottomOfStack=0, lifBank=0, "
               "lifIndex=0, payloadType=1, vrfName=\"\", rifIndex=0)");
        },
        true, "attribute payloadType: "},
       {"a VRF name of 101 bytes",
        [&] {
           // One byte over the limit of 100; the other attributes are valid, so only the name can
           // cause the error.
           L3EvpnMplsDecapEntry::fromString(
               "Hardware::VelkTunnel::L3EvpnMplsDecapEntry(label=1, bottomOfStack=0, lifBank=0, "
               "lifIndex=0, payloadType=mplsPayload, vrfName=\"" +
               longName + "\", rifIndex=0)");
        },
        true, "attribute vrfName: Vorn::String::bytes > maxLength() not allowed"},
       {"a PMSI VLAN above 4094",
        [] {
           MvpnDecapEntry::fromString(
               "Hardware::VelkTunnel::MvpnDecapEntry(label=1, lifIndex=2, pmsiVlan=4095)");
        },
        true, "Bridging::VlanIdOrNone::value > 4094 not allowed"},
       {"a label above the no-label value",
        [] {
           // 1048577 is one above the no-label value, the highest number the label attribute
           // takes.
           MvpnDecapEntry::fromString(
               "Hardware::VelkTunnel::MvpnDecapEntry(label=1048577, lifIndex=2, pmsiVlan=0)");
        },
        false, "attribute label: "},
   };
   // The handler that catches the exception tells its kind, which must agree with the row's range
   // flag. An exception of another type escapes the loop and fails the test.
   for (const Case& c : cases) {
      try {
         c.parse();
         // Records the failure without leaving the test, so the remaining rows still run.
         ADD_FAILURE() << c.name << ": parsed";
      } catch (const Pindle::RangeException& e) {
         EXPECT_TRUE(c.range) << c.name << ": " << e.what();
         EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
             << c.name << ": " << e.what();
      } catch (const Vorn::TextParseError& e) {
         EXPECT_FALSE(c.range) << c.name << ": " << e.what();
         EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
             << c.name << ": " << e.what();
      }
   }
   // 100 bytes is within the bound.
   L3EvpnMplsDecapEntry ok;
   ok.vrfName = std::string(100, 'v');
   EXPECT_EQ(L3EvpnMplsDecapEntry::fromString(ok.stringValue()), ok);
}

// The names of a text form's attributes, in order.
std::vector<std::string> textAttributes(const std::string& text) {
   std::vector<std::string> names;
   // Here and after each pass, at stands on the character just before a name: first the
   // parenthesis, later the space after a comma. For "T(a=1, b=2)" it is 1, then 6, which gives
   // "a" and "b".
   std::size_t at = text.find('(');
   while (at != std::string::npos) {
      const std::size_t eq = text.find('=', at);
      // A form without attributes, such as "T()", ends here with an empty list.
      if (eq == std::string::npos) break;
      names.push_back(text.substr(at + 1, eq - at - 1));
      // The next attribute follows ", " outside quotes; the defaults hold no quoted comma.
      at = text.find(", ", eq);
      if (at != std::string::npos) ++at;
   }
   return names;
}

template <class Attributes>
std::vector<std::string> attributeNames(const Attributes& attributes, std::uint32_t firstId) {
   std::vector<std::string> names;
   for (const ValueAttribute& a : attributes) {
      // Ids must run without gaps from firstId. The count of names so far is the offset, so this
      // check has to come before the name is added: with firstId 2 the third attribute must have
      // id 4.
      EXPECT_EQ(a.id, firstId + names.size()) << a.name;
      names.emplace_back(a.name);
   }
   return names;
}

TEST(EvpnMplsDecapEntries, AttributeIdsFollowTheTextFormsOrder) {
   const auto base = attributeNames(EvpnMplsDecapEntry::attributes, 2);
   // The derived text forms print the inherited attributes first, so the base names go in front of
   // the type's own.
   auto withBase = [&base](std::vector<std::string> own) {
      own.insert(own.begin(), base.begin(), base.end());
      return own;
   };
   EXPECT_EQ(textAttributes(EvpnMplsDecapEntry().stringValue()), base);
   // The derived types number their own attributes from 130, well clear of the base's ids, which
   // start at 2.
   EXPECT_EQ(textAttributes(L2EvpnMplsDecapEntry().stringValue()),
             withBase(attributeNames(L2EvpnMplsDecapEntry::attributes, 130)));
   EXPECT_EQ(textAttributes(L3EvpnMplsDecapEntry().stringValue()),
             withBase(attributeNames(L3EvpnMplsDecapEntry::attributes, 130)));
   const auto vlanAware = attributeNames(L2EvpnMplsVlanAwareDecapEntry::attributes, 2);
   EXPECT_EQ(textAttributes(L2EvpnMplsVlanAwareDecapEntry().stringValue()), vlanAware);
   // Keeps the comparison above from passing on two empty lists.
   EXPECT_EQ(vlanAware.size(), 4u);
   EXPECT_EQ(textAttributes(MvpnDecapEntry().stringValue()),
             attributeNames(MvpnDecapEntry::attributes, 2));
}

TEST(EvpnMplsDecapEntries, EnumsByNameAndNumber) {
   EXPECT_STREQ(stringValue(L2EvpnMplsDecapLabelType::imetLabel), "imetLabel");
   EXPECT_STREQ(stringValue(L2EvpnMplsDecapLabelType::evpnLabel), "evpnLabel");
   EXPECT_STREQ(stringValue(L3EvpnMplsDecapPayloadType::mplsPayload), "mplsPayload");
   EXPECT_STREQ(stringValue(L3EvpnMplsDecapPayloadType::ipPayload), "ipPayload");
   // 7 matches no enumerator; the conversion from a number still yields a value, and its name
   // falls back to "unknown".
   EXPECT_STREQ(stringValue(L2EvpnMplsDecapLabelTypeInstance(7u)), "unknown");
   EXPECT_EQ(L2EvpnMplsDecapLabelTypeInstance(std::string_view("evpnLabel")),
             L2EvpnMplsDecapLabelType::evpnLabel);
   // A prefix of ipPayload is not enough: the whole name must match, and a miss gives an empty
   // optional.
   EXPECT_EQ(L3EvpnMplsDecapPayloadTypeInstance(std::string_view("ip")), std::nullopt);
   // The parser takes the name and leaves the closing parenthesis in the range for whoever reads
   // the enclosing value.
   Vorn::CharRange r("ipPayload)");
   L3EvpnMplsDecapPayloadType p{};
   sequenceToValue(r, &p);
   EXPECT_EQ(p, L3EvpnMplsDecapPayloadType::ipPayload);
   EXPECT_EQ(r.rest(), ")");
}

TEST(EvpnMplsDecapEntries, TheModuleListsTheTypesAtTheirIndexes) {
   const struct {
      std::uint32_t index;
      const char* name;
      Pindle::TypeKind kind;
   } types[] = {
       {2, "Hardware::VelkTunnel::EvpnMplsDecapEntry", Pindle::TypeKind::value},
       {3, "Hardware::VelkTunnel::L2EvpnMplsDecapLabelType", Pindle::TypeKind::enumeration},
       {4, "Hardware::VelkTunnel::L2EvpnMplsDecapEntry", Pindle::TypeKind::value},
       {5, "Hardware::VelkTunnel::L2EvpnMplsVlanAwareDecapEntry", Pindle::TypeKind::value},
       {6, "Hardware::VelkTunnel::L3EvpnMplsDecapPayloadType", Pindle::TypeKind::enumeration},
       {7, "Hardware::VelkTunnel::L3EvpnMplsDecapEntry", Pindle::TypeKind::value},
       {8, "Hardware::VelkTunnel::MvpnDecapEntry", Pindle::TypeKind::value},
   };
   for (const auto& t : types) {
      // The position in the table and the descriptor's own index must agree, so both are checked
      // against the same number.
      const Pindle::TypeDescriptor* d = cliModule.types[t.index];
      // Ends the test on an empty slot, since the next lines dereference the descriptor.
      ASSERT_NE(d, nullptr) << t.name;
      EXPECT_STREQ(d->name, t.name);
      EXPECT_EQ(d->index, t.index);
      EXPECT_EQ(d->kind, t.kind) << t.name;
   }
}

}  // namespace
