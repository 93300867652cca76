// The VTEP-to-FEC view: each remote VTEP's ISEM entry (key type 12 for IPv4;
// for IPv6 a low part, key type 16, and the high part of its compression id,
// key type 15) joined with its VTEP in-LIF, one row per VTEP.
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "Hardware/VelkTunnel/SemKeys.h"
#include "TolmShadowLib/EmTableIteratorConst.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/tunnel_views/TextRow.h"
#include "Vorn/Check.h"
#include "Zonet/Ip6Addr.h"
#include "Zonet/IpAddr.h"

namespace Hardware::VelkTunnel {

const char vtepToFecHeaderText[] =
    "                   VTEP                    |   FEC   |  INLIF | SysInLif | Orientation | "
    "InLifProfile | Learning\n-------------------------------------------+---------+--------+----"
    "------+-------------+--------------+---------";

namespace {

// Key bits 42 to 49 of an IPv4 VTEP entry.
constexpr std::uint8_t vtepKeyPrefix = 2;

// The high parts of the IPv6 VTEPs, found by (FAP, compression id): for a
// FAP, the first high part in walk order whose payload on that FAP is present
// and whose bits 4 to 20 are the id. A FAP's index is built the first time a
// low part read on it asks, from keyed reads on that FAP, so each low part
// gets the high part a scan of the table from its start would give it.
class HighParts {
public:
   explicit HighParts(const SemShadow::PtrConst& shadow)
       : table_(semTable(shadow, semKeyType::isemVxlanVtep6Msb)),
         reader_(semShadowTableReaderFactory(table_)) {}

   // Null when no high part has the id on that FAP.
   const ISemKeyVxlanVtep6Msb* find(TolmAccel::FapId fap, std::uint32_t compressionId) {
      if (fap.isNull()) return nullptr;
      std::optional<ById>& byId = byFap_[fap.value()];
      if (!byId) byId = build(fap);
      const auto at = byId->find(compressionId);
      return at == byId->end() ? nullptr : &at->second;
   }

private:
   using ById = std::unordered_map<std::uint32_t, ISemKeyVxlanVtep6Msb>;

   ById build(TolmAccel::FapId fap) const {
      ById byId;
      if (!table_) return byId;
      for (TolmShadowLib::EmTableIteratorConst it(table_); !it.atEnd(); it.doInc()) {
         char raw[16] = {};
         it.key(raw);
         const auto key = semKeyFromRaw<ISemKeyVxlanVtep6Msb>(raw, semKeyType::isemVxlanVtep6Msb);
         // Read on the low part's FAP, not on one of the high part's own mask.
         const SemPayload payload = semLookup(reader_, fap, key);
         // Absent there: it is no high part of that FAP's low parts, whatever
         // compression id 0 would say.
         if (!semPresent(payload)) continue;
         byId.try_emplace(semPayloadBasic(payload).result(), key);
      }
      return byId;
   }

   SemShadowTable::PtrConst table_;
   SemShadowTableReader::PtrConst reader_;
   std::array<std::optional<ById>, TolmAccel::Fapmask::fapCount> byFap_;
};

Zonet::IpGenAddr ipv6AddrFromIsemKeys(ISemKeyVxlanVtep6Lsb lsbKey, ISemKeyVxlanVtep6Msb msbKey) {
   // Address bits 127 to 48 are the high part's key bits 79 to 0, bits 47 to
   // 0 the low part's key bits 47 to 0.
   const std::uint32_t m0 = msbKey.word(0), m1 = msbKey.word(1), m2 = msbKey.word(2);
   const std::uint32_t l0 = lsbKey.word(0), l1 = lsbKey.word(1);
   const std::uint32_t word0 = (m2 << 16) | (m1 >> 16);
   const std::uint32_t word1 = (m1 << 16) | (m0 >> 16);
   const std::uint32_t word2 = (m0 << 16) | (l1 & 0xffffu);
   const std::uint32_t word3 = l0;
   const Zonet::IpGenAddr address(Zonet::Ip6Addr::fromWords(word0, word1, word2, word3));
   VELK_TRACE(7, " word0 " << word0 << " word1 " << word1 << " word2 " << word2 << " word3 "
                           << word3 << " ip6Address " << address);
   return address;
}

// The address of a low part read on fap; none without its high part.
std::optional<Zonet::IpGenAddr> ipv6VtepFromShadow(ISemKeyVxlanVtep6Lsb lsbKey,
                                                   HighParts& highParts, TolmAccel::FapId fap) {
   const std::uint32_t compressionId = lsbKey.compressionId();
   VELK_TRACE(7, "ipv6VtepFromShadow"
                     << " lsbKey " << lsbKey << " compressionId " << compressionId);
   const ISemKeyVxlanVtep6Msb* msbKey = highParts.find(fap, compressionId);
   if (!msbKey) {
      VELK_TRACE(0, "ipv6VtepFromShadow: msbKeyFound failed: no high part of compressionId "
                        << compressionId << " on fapId " << fap << ", lsbKey " << lsbKey);
      return std::nullopt;
   }
   VELK_TRACE(7, "ipv6VtepFromShadow"
                     << " MSB key : " << *msbKey << ", LSB key : " << lsbKey
                     << ", compressionId : " << compressionId << ", fapId :" << fap);
   return ipv6AddrFromIsemKeys(lsbKey, *msbKey);
}

// Appends the row to text (the tables build one text, not a text per row).
void vtepToFecEntryString(TextRows& text, Zonet::IpGenAddr vtepIp, std::uint32_t inLifIndex,
                          const AradIhpLifTable* lifShadow, const Velk::Status* status) {
   VELK_TRACE(7, "vtepToFecEntryString"
                     << " vtepIp : " << vtepIp << " inLifIndex : " << inLifIndex);
   const Velk::FapType fapType = status ? status->fapType() : Velk::fapTypeUnknown;
   const AradLifEntry lif =
       lifShadow ? lifShadow->lifEntry(VelkLifIndex(inLifIndex, vtepLifBank(fapType)))
                 : AradLifEntry();
   // Shadow data: a VTEP whose in-LIF is of another kind is left out, not a stop.
   if (lif.lifType() != AradLifEntry::lifVxlanVtep()) {
      VELK_TRACE(0, "vtepToFecEntryString: Incorrect lifType " << lif.lifType()
                                                               << " vtepIp : " << vtepIp
                                                               << " inLifIndex : " << inLifIndex);
      return;
   }
   const std::uint64_t dword0 = lif.dword0();
   const std::uint64_t fec = semBits(lif.dword1(), 0, 21);
   VELK_TRACE(7, "formatVtepToFec"
                     << " vtepIp : " << vtepIp << " inLifIndex : " << inLifIndex
                     << " fec : " << fec);
   // "%42s | %7d ", "| %6d |", " %8d |", then on Jericho " %11d | %12d |"
   // (orientation, profile) or else "      -      | %12d |", then " %8s\n".
   text.text(vtepIp.stringValue(), 42)
       .literal(" | ")
       .number(fec, 7)
       .literal(" | ")
       .number(inLifIndex, 6)
       .literal(" | ");
   if (fapType == Velk::fapTypeJericho) {
      const std::uint64_t profile = semBits(dword0, 3, 4);
      text.number(semBits(dword0, 11, 18), 8)
          .literal(" | ")
          .number(semBits(dword0, 0, 1), 11)
          .literal(" | ")
          .number(profile, 12)
          .literal(" | ")
          .text(profile == 15 ? "enabled" : "disabled", 8);
   } else {
      text.number(semBits(lif.dword4(), 0, 22), 8)
          .literal(" |      -      | ")
          .number(semBits(dword0, 49, 8), 12)
          .literal(" | ")
          .text(semBits(dword0, 40, 1) ? "enabled" : "disabled", 8);
   }
   text.literal("\n");
}

}  // namespace

Pindle::String CliHelper::vtepToFecHeader() const {
   return vtepToFecHeaderText;
}

Pindle::String CliHelper::vtepToFecEntry(const Zonet::IpGenAddr& vtepIp) const {
   VELK_TRACE(7, "vtepToFecEntry"
                     << " vtepIp : " << vtepIp);
   if (vtepIp.af() == Zonet::AddressFamily::ipv4_) return ipv4VtepToFecEntry(vtepIp);
   // The host passes only IPv4 and IPv6 addresses.
   VORN_CHECK(vtepIp.af() == Zonet::AddressFamily::ipv6_,
              "vtepToFecEntry: the address is neither IPv4 nor IPv6");
   return ipv6VtepToFecEntry(vtepIp);
}

Pindle::String CliHelper::ipv4VtepToFecEntry(const Zonet::IpGenAddr& vtepIp) const {
   const std::uint32_t address = vtepIp.v4Addr().value();
   TextRows text;
   semWalk<ISemKeyVxlanVtep>(
       semShadow_, semKeyType::isemVxlanVtep, {SemWalkFap::firstFap, vtepKeyPrefix},
       [&](const ISemKeyVxlanVtep& key, TolmAccel::FapId, const SemPayload& payload,
           const TolmAccel::Fapmask&) {
          if (key.dip() != address) return true;
          vtepToFecEntryString(text, vtepIp, ISemPayloadFecAndLif(payload).inLif(),
                               lifShadow_.ptr(), velkSystemStatus_.ptr());
          return false;
       });
   return text.take();
}

Pindle::String CliHelper::ipv6VtepToFecEntry(const Zonet::IpGenAddr& vtepIp) const {
   HighParts highParts(semShadow_);
   TextRows text;
   semWalk<ISemKeyVxlanVtep6Lsb>(semShadow_, semKeyType::isemVxlanVtep6Lsb, {},
                                 [&](const ISemKeyVxlanVtep6Lsb& key, TolmAccel::FapId fap,
                                     const SemPayload& payload, const TolmAccel::Fapmask&) {
                                    const auto address = ipv6VtepFromShadow(key, highParts, fap);
                                    if (!address || !address->isEq(vtepIp)) return true;
                                    vtepToFecEntryString(text, *address,
                                                         semPayloadBasic(payload).result(),
                                                         lifShadow_.ptr(), velkSystemStatus_.ptr());
                                    return false;
                                 });
   return text.take();
}

Pindle::String CliHelper::vtepToFecTable() const {
   VELK_TRACE(7, "vtepToFecTable");
   // In this order: the IPv6 walk's trace lines follow the IPv4 ones.
   Pindle::String text = ipv4VtepToFecTable();
   text += ipv6VtepToFecTable();
   return text;
}

Pindle::String CliHelper::ipv4VtepToFecTable() const {
   TextRows text;
   semWalk<ISemKeyVxlanVtep>(semShadow_, semKeyType::isemVxlanVtep,
                             {SemWalkFap::firstFap, vtepKeyPrefix},
                             [&](const ISemKeyVxlanVtep& key, TolmAccel::FapId,
                                 const SemPayload& payload, const TolmAccel::Fapmask&) {
                                vtepToFecEntryString(text, Zonet::IpAddr(key.dip()),
                                                     ISemPayloadFecAndLif(payload).inLif(),
                                                     lifShadow_.ptr(), velkSystemStatus_.ptr());
                             });
   return text.take();
}

Pindle::String CliHelper::ipv6VtepToFecTable() const {
   VELK_TRACE(0, "ipv6VtepToFecTable");
   HighParts highParts(semShadow_);
   TextRows text;
   semWalk<ISemKeyVxlanVtep6Lsb>(
       semShadow_, semKeyType::isemVxlanVtep6Lsb, {},
       [&](const ISemKeyVxlanVtep6Lsb& key, TolmAccel::FapId fap, const SemPayload& payload,
           const TolmAccel::Fapmask&) {
          if (const auto address = ipv6VtepFromShadow(key, highParts, fap))
             vtepToFecEntryString(text, *address, semPayloadBasic(payload).result(),
                                  lifShadow_.ptr(), velkSystemStatus_.ptr());
       });
   return text.take();
}

}  // namespace Hardware::VelkTunnel
