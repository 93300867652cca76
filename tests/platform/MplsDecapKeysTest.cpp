// The decoders the decapsulation views read keys and in-LIFs through: the
// MPLS termination key with its inner tag (K1) and its label setters, the
// inner-VLAN key with its VLAN-aware label (K2), the encoded key by prefix
// length, and the type-11 in-LIF's fields beside the bits the view decodes.
#include <gtest/gtest.h>

#include <cstdint>

#include "Hardware/VelkTunnel/AradLifLabelProtocolOrLsp.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemKeys.h"

namespace {

using namespace Hardware::VelkTunnel;

template <class Key>
Key keyOf(std::uint64_t value, SemKeyType type) {
   return Key(static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32), 0, 0,
              type);
}

TEST(MplsDecapKeys, K1AndK2Fields) {
   struct Case {
      const char* name;
      std::uint64_t value;
      bool bos;
      std::uint32_t label, innerTag, prefix, k2Tag, k2Label;
   };
   const Case cases[] = {
       {"all zero", 0, false, 0, 0, 0, 0, 0},
       {"bos alone", 1, true, 0, 0, 0, 1, 0},
       {"largest label", std::uint64_t{0xfffff} << 1, false, 0xfffff, 0, 0, 0xffe, 0x1ff},
       {"inner tag bits 21-36", std::uint64_t{0xffff} << 21, false, 0, 0xffff, 0, 0, 0x3ffe00},
       {"prefix 13 leaves the fields", std::uint64_t{13} << 42 | 5, true, 2, 0, 13, 5, 0},
       {"K2: tag bits 0-11, label bits 12-33", 0x3fffffabc, false, 0xffd5e, 0x1fff, 0, 0xabc,
        0x3fffff},
   };
   for (const Case& c : cases) {
      const auto k1 = keyOf<ISemKeyDot1QTaggedMplsDecap>(c.value, semKeyType::isemMplsDecap);
      const auto k2 = keyOf<ISemKeyInnerEthVlan>(c.value, semKeyType::isemInnerEthVlan);
      EXPECT_EQ(k1.bos(), c.bos) << c.name;
      EXPECT_EQ(k1.mplsLabel(), c.label) << c.name;
      EXPECT_EQ(k1.innerDot1QTag(), c.innerTag) << c.name;
      EXPECT_EQ(k1.prefix(), c.prefix) << c.name;
      EXPECT_EQ(k2.innerTag(), c.k2Tag) << c.name;
      EXPECT_EQ(k2.vlanAwareLabel(), c.k2Label) << c.name;
   }
}

TEST(MplsDecapKeys, SettingTheLabelAndFlagKeepsEveryOtherBit) {
   // Everything set but the label and flag bits.
   const std::uint64_t around = ~std::uint64_t{0} & ~(std::uint64_t{0x1fffff});
   auto k1 = keyOf<ISemKeyDot1QTaggedMplsDecap>(around, semKeyType::isemMplsDecap);
   k1.mplsLabelIs(0x12345);
   k1.bosIs(true);
   EXPECT_EQ(k1.value(), around | std::uint64_t{0x12345} << 1 | 1);
   // A wider label keeps only its low 20 bits; the flag can be cleared.
   k1.mplsLabelIs(0x1fffff);
   k1.bosIs(false);
   EXPECT_EQ(k1.value(), around | std::uint64_t{0xfffff} << 1);
   EXPECT_EQ(k1.innerDot1QTag(), 0xffff);
}

TEST(MplsDecapKeys, EncodedKeyShiftsByTheLowTwoBitsOfThePrefixLength) {
   struct Case {
      std::uint32_t prefixLength;
      std::uint64_t value;  // label 0x54321 with its flag set, where that length puts them
   };
   const Case cases[] = {
       {0, std::uint64_t{0x54321} << 1 | 1}, {1, std::uint64_t{0x54321} << 2 | 2},
       {2, std::uint64_t{0x54321} << 3 | 4}, {3, std::uint64_t{0x54321} << 4 | 8},
       {6, std::uint64_t{0x54321} << 3 | 4},  // as 2
   };
   for (const Case& c : cases) {
      // The key prefix above the label is not read as label bits.
      const auto key = keyOf<ISemKeyMplsDecapEncoded>(c.value | std::uint64_t{13} << 42,
                                                      semKeyType::isemMplsDecapEncoded);
      EXPECT_EQ(key.mplsLabel(c.prefixLength), 0x54321u) << c.prefixLength;
      EXPECT_TRUE(key.bos(c.prefixLength)) << c.prefixLength;
      // Read with a length one less, the flag is a label bit.
      if (c.prefixLength % 4 != 0) {
         EXPECT_NE(key.mplsLabel(c.prefixLength - 1), 0x54321u) << c.prefixLength;
         EXPECT_FALSE(key.bos(c.prefixLength - 1)) << c.prefixLength;
      }
   }
}

TEST(AradLifLabelProtocolOrLsp, FieldsLieApartFromTheBitsTheViewDecodes) {
   // The view's dword0 fields: profile 7-10, VLAN 19-33, RIF 32-33 and 37-48, flag 49.
   const std::uint64_t viewBits = std::uint64_t{0xf} << 7 | std::uint64_t{0x7fff} << 19 |
                                  std::uint64_t{0x3} << 32 | std::uint64_t{0xfff} << 37 |
                                  std::uint64_t{1} << 49;
   const AradLifLabelProtocolOrLsp onlyView(11, viewBits, 0, 0);
   EXPECT_EQ(onlyView.orientation(), 0);
   EXPECT_EQ(onlyView.destination(), 0u);
   const AradLifLabelProtocolOrLsp fields(11, 2, 0x1fffff | std::uint64_t{1} << 21, 0);
   EXPECT_EQ(fields.orientation(), 2);
   EXPECT_EQ(fields.destination(), 0x1fffffu);
   EXPECT_EQ(fields.entry().dword0() & viewBits, 0u);
   EXPECT_EQ(AradLifLabelProtocolOrLsp(11, 1 | viewBits, 0x42, 0).stringValue(),
             "AradLifLabelProtocolOrLsp(type=11, orientation=1, destination=0x42)");
}

}  // namespace
