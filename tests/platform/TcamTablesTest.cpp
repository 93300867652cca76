// The TCAM shadows read back what their writers lay out, and read a bank,
// index or table they lack as the empty entry.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionActionTable.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTableWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"
#include "Hardware/VelkTunnel/TunnelTerminationActionTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"

namespace {

using namespace Hardware::VelkTunnel;
namespace Rec = TunnelTerminationTcamRecord;

// The table bound where its data begin in a chunk that holds exactly the
// laid-out bytes (cut short when cutTo is given), after another table.
template <class Table>
Pindle::Ptr<Table> bound(std::vector<std::byte> data, std::size_t cutTo = 0) {
   ShadowChunkWriter w;
   // The table in front moves the data away from the chunk's start, so a reader that ignored its
   // data offset would read the wrong bytes.
   w.tableIs("tpid", std::vector<std::byte>(20, std::byte{0x5a}));
   const std::size_t at = w.tableIs("tcam", std::move(data));
   std::vector<std::byte> chunk = w.chunk();
   // cutTo counts bytes of table data, not of the chunk, so the data offset is added. Zero means
   // no cut, which leaves no way to ask for empty data.
   if (cutTo) chunk.resize(w.dataOffset(at) + cutTo);
   auto t = Pindle::make<Table>("tcam", nullptr, nullptr, nullptr);
   t->chunkIs(Pindle::make<Gantry::MemoryChunk>(std::move(chunk)));
   t->dataOffsetIs(w.dataOffset(at));
   return t;
}

TunnelTerminationTcamEntryState v4() {
   TunnelTerminationTcamEntryState e;
   e.kind = Rec::kindIpv4;
   e.valid = true;
   e.label = 0x12;
   e.labelMask = 0xf0;
   e.tos = 0xb8;
   e.tosMask = 0xfc;
   e.protocol = 17;
   e.protocolMask = 0xff;
   e.source = Zonet::IpAddr(0x0a010203);
   e.sourceMask = 0xffffff00;
   return e;
}

TEST(TunnelTerminationTcamTable, ReadsBackTheWrittenEntriesPerBank) {
   TunnelTerminationTcamTableWriter w(4);
   w.entryIs(1, 0, v4());
   auto v6 = v4();
   v6.kind = Rec::kindIpv6;
   // The kind alone decides isV6TcamEntry: this entry is not valid but still counts as IPv6.
   v6.valid = false;
   w.entryIs(3, 2, v6);
   auto t = bound<TunnelTerminationTcamTable>(w.data());
   EXPECT_EQ(t->entriesPerBank(), 4u);
   EXPECT_TRUE(t->isV4TcamEntry(1, 0));
   EXPECT_FALSE(t->isV6TcamEntry(1, 0));
   EXPECT_TRUE(t->isV6TcamEntry(3, 2));
   const auto e = t->readShadow<TcamEntryType::ipv4VrfSelection>(1, 0, 3);
   // The source is expected in network byte order, so the expected word is built from octets in
   // memory; on a little-endian host it is 0x0302010a, not 0x0a010203. The mask is compared as a
   // plain number.
   const unsigned char octets[4] = {10, 1, 2, 3};
   std::uint32_t stored;
   std::memcpy(&stored, octets, 4);
   EXPECT_EQ(e,
             (V4VrfSelectionTcamEntry{true, 0x12, 0xf0, 0xb8, 0xfc, 17, 0xff, stored, 0xffffff00}));
   EXPECT_EQ(t->readShadow<TcamEntryType::ipv6VrfSelection>(3, 2, 3),
             (V6VrfSelectionTcamEntry{false, 0x12, 0xf0, 0xb8, 0xfc}));
   // Outside the table: the empty entry.
   for (const auto& [bank, index] : {std::pair{2, 0}, std::pair{1, 4}, std::pair{200, 0}}) {
      const auto b = static_cast<std::uint8_t>(bank);
      EXPECT_FALSE(t->isV4TcamEntry(b, index) || t->isV6TcamEntry(b, index));
      EXPECT_EQ(t->readShadow<TcamEntryType::ipv4VrfSelection>(b, index, 3),
                V4VrfSelectionTcamEntry{});
   }
}

TEST(TcamTables, EntriesPerBankOnlyCountsWhatTheChunkHolds) {
   TunnelTerminationTcamTableWriter w(4);
   w.entryIs(1, 0, v4());
   auto h = w.header();
   // A count that the data can't back gives zero entries; it is not trimmed down to what would
   // fit.
   h.entriesPerFap = 1u << 30;  // more than the bytes behind it
   EXPECT_EQ(bound<TunnelTerminationTcamTable>(w.data(h))->entriesPerBank(), 0u);
   // Cut inside the last array.
   EXPECT_EQ(bound<TunnelTerminationTcamTable>(w.data(), w.data().size() - 1)->entriesPerBank(),
             0u);
   // Unbound.
   auto unbound = Pindle::make<TunnelTerminationTcamTable>("tcam", nullptr, nullptr, nullptr);
   // With no chunk set, the table answers as an empty one instead of failing.
   EXPECT_EQ(unbound->entriesPerBank(), 0u);
   EXPECT_FALSE(unbound->isV4TcamEntry(1, 0));
}

TEST(Ip6VrfSelectionTcamTable, ReadsBackKeysAndActions) {
   Ip6VrfSelectionTcamTableWriter keys(2);
   Ip6VrfSelectionTcamEntry k;
   k.label = 5;
   k.labelMask = 0xff;
   k.tos = 0xb8;
   k.tosMask = 0xfc;
   k.source = *Zonet::Ip6Addr::parse("2001:db8::1");
   // 200 is more than an IPv6 address has bits, so the comparison below shows that the shadow read
   // neither clamps nor rejects it.
   k.prefixLength = 200;  // kept as stored; the view refuses it
   keys.entryIs(2, 1, k);
   auto t = bound<Ip6VrfSelectionTcamTable>(keys.data());
   EXPECT_EQ(t->readShadow(2, 1, 3), k);
   // Two ways to miss: index 0 is an unwritten entry in a bank that exists, while bank 4 was never
   // written at all.
   EXPECT_FALSE(t->readShadow(2, 0, 3).valid());
   EXPECT_EQ(t->readShadow(4, 1, 3), Ip6VrfSelectionTcamEntry{});

   TcamActionTableWriter actions(2);
   actions.actionIs(3, 1, 0x0fff0005);
   auto a = bound<Ip6VrfSelectionActionTable>(actions.data());
   EXPECT_EQ(a->readShadow(3, 1, 3), 0x0fff0005u);
   // With two entries per bank, index 2 is one past the end, and a missing action reads as 0.
   EXPECT_EQ(a->readShadow(3, 2, 3), 0u);
   // The same action bytes are bound again under another table type, so both readers must agree on
   // the layout.
   auto term = bound<TunnelTerminationActionTable>(actions.data());
   EXPECT_EQ(term->readV4ShadowEntry(3, 1, true, 2), 0x0fff0005u);
   EXPECT_EQ(term->readShadow(5, 1, true, 2), 0u);
}

// The VXLAN flag and the SRv6 kind and DIP index type share one record
// without overlapping; a 4-byte table holds the action alone.
TEST(TunnelTerminationActionTable, RecordFieldsReadBackApart) {
   struct Case {
      TcamActionRecord record;
      bool vxlan;
   };
   // The first case sets kind and index type without the flag, the second sets the flag alone, and
   // the third fills both bytes with 0xff beside the flag. Bits shared between the fields would
   // change at least one result.
   const Case cases[] = {
       {{.action = 0x12345678, .kind = 2, .dipIndexType = 3}, false},
       {{.action = 7, .vxlanEntry = true}, true},
       {{.action = 9, .kind = 0xff, .dipIndexType = 0xff, .vxlanEntry = true}, true},
   };
   TcamActionTableWriter actions(4);
   for (std::uint32_t i = 0; i < std::size(cases); ++i) actions.recordIs(1, i, cases[i].record);
   auto t = bound<TunnelTerminationActionTable>(actions.data());
   for (std::uint32_t i = 0; i < std::size(cases); ++i) {
      const TcamActionRecord& r = cases[i].record;
      EXPECT_EQ(t->readAction(1, i, true, 3, 140),
                (TunnelTerminationAction{r.action, r.kind, r.dipIndexType}))
          << i;
      // readAction leaves the VXLAN flag out of its result, so the flag is checked with a call of
      // its own.
      EXPECT_EQ(t->isVxlanEntry(1, i, 3), cases[i].vxlan) << i;
      EXPECT_EQ(t->readShadow(1, i, true, 3), r.action) << i;
   }

   TcamActionTableWriter shortActions(2, TcamActionTableWriter::shortEntrySize);
   shortActions.actionIs(0, 1, 0xabcd);
   // A short entry has no room for the flag or a kind, so the writer throws instead of dropping
   // them.
   EXPECT_THROW(shortActions.entryIs(0, 0, 1, true), std::out_of_range);
   EXPECT_THROW(shortActions.actionIs(0, 0, 1, 2, 0), std::out_of_range);
   auto s = bound<TunnelTerminationActionTable>(shortActions.data());
   // Fields that a short entry lacks read back as zero, and the flag as false.
   EXPECT_EQ(s->readAction(0, 1, true, 3, 140), (TunnelTerminationAction{0xabcd, 0, 0}));
   EXPECT_FALSE(s->isVxlanEntry(0, 1, 3));
}

// An IPv6 tunnel destination and an SRv6 uSID block in one record read apart.
TEST(TunnelTerminationTcamTable, Ipv6DestinationAndUsidBlockReadApart) {
   TunnelTerminationTcamEntryState e;
   e.kind = Rec::kindIpv6;
   e.valid = true;
   // The destination and the uSID prefix differ in address and length, so a read of the wrong
   // field can't pass unnoticed.
   e.destination6 = *Zonet::Ip6Addr::parse("ff0e::10");
   e.prefixLength = 128;
   e.ip6Prefix = Zonet::Ip6Prefix(*Zonet::Ip6Addr::parse("fc00::"), 32);
   TunnelTerminationTcamTableWriter w(1);
   w.entryIs(0, 0, e);
   auto t = bound<TunnelTerminationTcamTable>(w.data());
   // One bank view serves both reads; the entry type given to read() picks which fields of record
   // 0 come back.
   const auto bank = t->bank(0);
   const auto dest = bank.read<TcamEntryType::ipv6TunnelDestination>(0);
   EXPECT_EQ(dest.destination, e.destination6);
   EXPECT_EQ(dest.prefixLength, 128);
   const auto usid = bank.read<TcamEntryType::srv6Usid>(0);
   EXPECT_TRUE(usid.valid);
   EXPECT_EQ(usid.prefix, e.ip6Prefix);
}

}  // namespace
