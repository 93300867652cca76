/*
 * Checks the bit layout of the SemKey and SemPayload classes: known field values are packed by
 * hand into 32-bit words and must come back from the accessors and the printed form. Some fields
 * cross the boundary between the first two words, so several tests build a 64-bit value and split
 * it into low and high halves. The key type travels beside the words and takes part in equality
 * and order.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "Hardware/VelkTunnel/SemKeys.h"
#include "Hardware/VelkTunnel/SemPayload.h"

namespace {

using namespace Hardware::VelkTunnel;

TEST(SemKey, ValuePrefixAndWords) {
   // The prefix is the eight bits from bit 10 of word 1: 0x3400 >> 10 is 13, and the 0x12 below it
   // shows only in the word itself.
   const SemKey k(0x89abcdef, 0x00003400 | 0x12, 7, 9, 6);
   EXPECT_EQ(k.value(), 0x00003412'89abcdefull);
   EXPECT_EQ(k.prefix(), 13);
   EXPECT_EQ(k.keyType(), 6u);
   EXPECT_EQ(k.word(2), 7u);
   EXPECT_EQ(k.word(3), 9u);
   // A key has words 0 to 3; index 4 reads as 0 and is no error.
   EXPECT_EQ(k.word(4), 0u);
   EXPECT_EQ(SemKey(0, 0xffffffff, 0, 0, 1).prefix(), 0xff);
   // 0x3ff ends just below the prefix and 0x40000 starts just above it, so neither shows, while
   // 0x3fc00 is exactly its eight bits.
   EXPECT_EQ(SemKey(0, 0x3ff, 0, 0, 1).prefix(), 0);
   EXPECT_EQ(SemKey(0, 0x0003fc00, 0, 0, 1).prefix(), 0xff);
   EXPECT_EQ(SemKey(0, 0x00040000, 0, 0, 1).prefix(), 0);
   EXPECT_EQ(k.stringValue(),
             "SemKey(type=6, w0=0x89abcdef, w1=0x00003412, w2=0x00000007, w3=0x00000009)");
}

TEST(SemKey, OrderIsKeyTypeThenWords) {
   std::map<ISemKeyTunnel, int> m;
   m[ISemKeyTunnel(2, 0x400, 0, 0, 1)] = 2;
   m[ISemKeyTunnel(1, 0x400, 0, 0, 1)] = 1;
   // All words are 0, yet this key sorts last, because key type 3 is compared before any word.
   m[ISemKeyTunnel(0, 0, 0, 0, 3)] = 3;
   m[ISemKeyTunnel(1, 0x400, 0, 0, 1)] = 4;  // replaces
   ASSERT_EQ(m.size(), 3u);
   auto it = m.begin();
   EXPECT_EQ((it++)->second, 4);
   EXPECT_EQ((it++)->second, 2);
   EXPECT_EQ(it->second, 3);
   EXPECT_NE(SemKey(1, 2, 3, 4, 5), SemKey(1, 2, 3, 4, 6));
   EXPECT_EQ(SemKey(1, 2, 3, 4, 5), SemKey({1, 2, 3, 4}, 5));
}

TEST(SemKey, AttachmentCircuitFieldsAndInnerVid) {
   // VLAN domain 5, two tags, outer 100, TPID indexes 1 and 2.
   const std::uint64_t v = 5 | (3u << 9) | (100u << 11) | (1ull << 35) | (2ull << 38);
   ISemKeyInAc k(static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32), 0, 0, 4);
   k.innerVidIs(200);
   EXPECT_EQ(k.vlanDomain(), 5u);
   EXPECT_EQ(k.tagFormat(), 3u);
   EXPECT_EQ(k.outerVid(), 100u);
   EXPECT_EQ(k.innerVid(), 200u);
   EXPECT_EQ(k.outerTpidIndex(), 1u);
   EXPECT_EQ(k.innerTpidIndex(), 2u);
   k.innerVidIs(0xffff);  // only 12 bits, neighbours untouched
   EXPECT_EQ(k.innerVid(), 0xfffu);
   EXPECT_EQ(k.outerVid(), 100u);
   EXPECT_EQ(k.outerTpidIndex(), 1u);
   EXPECT_EQ(k.word(2), 0u);
   EXPECT_EQ(k.stringValue(),
             "ISemKeyInAc(vlanDomain=5, tagFormat=3, outerVid=100, innerVid=4095, "
             "outerTpidIndex=1, innerTpidIndex=2)");
}

TEST(SemKey, FieldsOfTheOtherKeyClasses) {
   // Label 0xabcde, bottom of stack, prefix 13, inner tag 0x8123.
   const std::uint64_t mpls = 1 | (0xabcdeull << 1) | (0x8123ull << 21) | (13ull << 42);
   // The split puts bit 42 at bit 10 of word 1, where prefix() reads it. The inner tag at bits 21
   // to 36 lies across both words.
   const auto w0 = static_cast<std::uint32_t>(mpls), w1 = static_cast<std::uint32_t>(mpls >> 32);
   const ISemKeyMplsDecap decap(w0, w1, 0, 0, 6);
   EXPECT_TRUE(decap.bos());
   EXPECT_EQ(decap.mplsLabel(), 0xabcdeu);
   EXPECT_EQ(decap.prefix(), 13);
   EXPECT_EQ(ISemKeyDot1QTaggedMplsDecap(w0, w1, 0, 0, 6).innerDot1QTag(), 0x8123);

   const ISemKeyMplsDecapEncoded enc(0xabcde << 3 | 1 << 2, 0, 0, 0, 7);
   // The argument is a prefix length: with 2, bottom of stack is bit 2 and the label starts at bit
   // 3. 6 & 3 is also 2, so a length of 6 reads the same bits.
   EXPECT_EQ(enc.mplsLabel(2), 0xabcdeu);
   EXPECT_TRUE(enc.bos(2));
   EXPECT_TRUE(enc.bos(6));  // only the low two bits of the prefix length count

   const ISemKeyTcamSharing ts(27 | 4094 << 9, 0, 0, 0, 11);
   EXPECT_EQ(ts.vlanDomain(), 27u);
   EXPECT_EQ(ts.vlanId(), 4094u);

   EXPECT_EQ(ISemKeyVxlanVtep(0x0a000001, 2 << 10, 0, 0, 12).dip(), 0x0a000001u);
   EXPECT_EQ(ISemKeyVxlanVtep(0x0a000001, 2 << 10, 0, 0, 12).prefix(), 2);
   EXPECT_EQ(ISemKeyVxlanVtep(0x0a000001, 2 << 10, 0, 0, 12).stringValue(),
             "ISemKeyVxlanVtep(prefix=2, dip=10.0.0.1)");
   EXPECT_EQ(ISemKeyVxlanVni(10010, 9 << 10, 0, 0, 13).vni(), 10010u);

   // Word 1 is shared: its low half 0x1122 goes on top of word 0 to give the 48-bit address, and
   // its high half is the compression id.
   const ISemKeyVxlanVtep6Lsb lsb(0x33445566, 0xbeef1122, 0, 0, 16);
   EXPECT_EQ(lsb.addressLow(), 0x112233445566ull);
   EXPECT_EQ(lsb.compressionId(), 0xbeef);

   const ISemKeyVxlanMcastSgi sgi(0x01020304, 0xe0000001, 0xa064, 0, 17);
   EXPECT_EQ(sgi.sip(), 0x01020304u);
   EXPECT_EQ(sgi.group(), 0xe0000001u);
   EXPECT_EQ(sgi.vlanId(), 0x064u);

   EXPECT_EQ(ISemKeyInnerEthVlan(0x1234abc, 0, 0, 0, 18).innerTag(), 0xabcu);

   // 300 needs nine bits, 28 to 36, four of them in word 0. Bit 37 is set to show that the domain
   // stops below it.
   const std::uint64_t vdvsi = (4000ull << 12) | (300ull << 28) | (1ull << 37);
   const ESemKeyVdVsi e21(static_cast<std::uint32_t>(vdvsi),
                          static_cast<std::uint32_t>(vdvsi >> 32), 0, 0, 21);
   EXPECT_EQ(e21.vsi(), 4000u);
   EXPECT_EQ(e21.vlanDomain(), 300u);

   // The 18-bit VSI ends at bit 29 and the 9-bit domain starts at bit 30. Both are all ones, so a
   // VSI mask one bit too wide would return 0x7ffff.
   const std::uint64_t fodo = 7 | (0x3ffffull << 12) | (0x1ffull << 30);
   const ESemKeyCvidVdFodo e22(static_cast<std::uint32_t>(fodo),
                               static_cast<std::uint32_t>(fodo >> 32), 0, 0, 22);
   EXPECT_EQ(e22.cvid(), 7u);
   EXPECT_EQ(e22.vsi(), 0x3ffffu);
   EXPECT_EQ(e22.vlanDomain(), 0x1ffu);

   const ESemKeyGlobInLifVd e23(0xffff | 0x1ff << 16 | 1u << 25, 0, 0, 0, 23);
   EXPECT_EQ(e23.globInLif(), 0xffffu);
   EXPECT_EQ(e23.tunnelId(), 0x1ffu);

   // The 16-bit id starts at bit 20, with 0xeef in word 0 and 0xb in word 1. The ones below it
   // must not leak in.
   const std::uint64_t usid = 0xbeefull << 20 | 0xfffff;
   EXPECT_EQ(ISemKeyUsidEm16(static_cast<std::uint32_t>(usid),
                             static_cast<std::uint32_t>(usid >> 32), 0, 0, 26)
                 .csid(),
             0xbeef);
}

TEST(SemPayload, DefaultAndEquality) {
   EXPECT_TRUE(SemPayload::isEq(SemPayload{}, SemPayload{0, 0, 0}));
   EXPECT_FALSE(SemPayload::isEq(SemPayload{}, SemPayload{0, 0, 1}));
   EXPECT_TRUE(SemPayload{}.isDefault());
   const SemPayload p{0x12345672, 0xabcdef01, 0x00fff123};
   EXPECT_EQ(p.value(), 0xabcdef01'12345672ull);
   EXPECT_EQ(p.payloadType(), SemPayloadType::esemPayloadEtpsAcStat_);
   std::ostringstream os;
   os << p;
   EXPECT_EQ(os.str(), "SemPayload(p0=0x12345672, p1=0xabcdef01, p2=0x00fff123)");
}

TEST(SemPayload, KindsDecodeTheirFields) {
   // Result bits 4 to 20 of the basic payload; its type nibble reads as 1.
   const SemPayload basic{0xfff12345 | 0xf, 0, 0};
   EXPECT_EQ(semPayloadBasic(basic).result(), (0xfff1234fu >> 4) & 0x1ffff);
   EXPECT_EQ(semPayloadBasic(basic).data & 0xf, 1u);
   EXPECT_EQ(semPayloadBasic(SemPayload{0x1ffff0, 0, 0}).result(), 0x1ffffu);
   EXPECT_EQ(semPayloadBasic(SemPayload{0x200000, 0, 0}).result(), 0u);

   const std::uint64_t fec = (0x7fffull << 21) | (1ull << 36) | 0x1fffff;
   const ISemPayloadFecAndLif fl(
       SemPayload{static_cast<std::uint32_t>(fec), static_cast<std::uint32_t>(fec >> 32), 0});
   EXPECT_EQ(fl.inLif(), 0x7fffu);

   // Bit 52 is bit 20 of p1. The two VIDs share p2, 12 bits each, with vid1 lowest.
   const std::uint64_t ac = 0x3full << 52 | 2;
   const EsemPayloadEtpsAcStat acStat(SemPayload{
       static_cast<std::uint32_t>(ac), static_cast<std::uint32_t>(ac >> 32), 0xabc | 0x123 << 12});
   EXPECT_EQ(acStat.vlanEditProfile(), 0x3fu);
   EXPECT_EQ(acStat.vid1(), 0xabcu);
   EXPECT_EQ(acStat.vid2(), 0x123u);

   // The profile 5 sits at bit 34; bit 37, set above it, would make it 13 if it were read.
   const std::uint64_t fodo = (0xabcdefull << 4) | (5ull << 34) | (1ull << 37) | 7;
   const EsemPayloadEtpsL2FodoVlans vlans(
       SemPayload{static_cast<std::uint32_t>(fodo), static_cast<std::uint32_t>(fodo >> 32), 0});
   EXPECT_EQ(vlans.vni(), 0xabcdefu);
   EXPECT_EQ(vlans.outLifProfile(), 5u);

   EXPECT_EQ(EsemPayloadEtpsDualHome(SemPayload{0xffff5 << 4 | 5, 0, 0}).esiLabel(), 0xffff5u);
}

}  // namespace
