// The decapsulation groups: the tunnel destinations the packet processors
// terminate, exact (/32) from the exact-match tables of key types 1 and 3, and
// prefixes from the tunnel-termination TCAM (grant of database 57, else 140),
// each with the LIF the termination yields and, where its in-LIF is read, that
// LIF's forwarding VRF. Rows of text below decapGroupHeader.
//
// A TCAM action that names no LIF (below the Jericho2 offset or the Jericho
// LIF bases, no properties for the revision, no chip status) still gives its
// row, with the null LIF and no VRF, rather than a number wrapped round.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string_view>

#include "Hardware/VelkTunnel/RemPrefixLength.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/LifIndex.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/tunnel_views/Ipv4PrefixText.h"
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"
#include "Zonet/Ip6Prefix.h"

namespace Hardware::VelkTunnel {

namespace {

const char headerText[] =
    "DecapIp                                             LIF  Forwarding VRF\n"
    "-------------------------------------------   ---------  --------------";

constexpr AradLifBank terminationBank = 3;
constexpr std::uint32_t lifTypeTunnelTermination = 23;
// Key bits 42 to 49, the key prefix, as they lie in w1.
constexpr std::uint32_t keyPrefixBits = 0xffu << 10;
constexpr std::uint8_t decapGroupPrefix = 1;

// The groups of both tables by normalised key, in the keys' order.
using DecapGroups = std::map<ISemKeyTunnel, std::uint32_t>;

// The key with the tunnel destination in w0: as read when r is 0, else the
// key value shifted right by r's low two bits, w1 keeping only the prefix.
ISemKeyTunnel normalisedKey(const SemKey& key, std::uint32_t r) noexcept {
   if (r == 0) return ISemKeyTunnel(key.word(0), key.word(1), 0, 0, semKeyType::isemTunnel);
   const unsigned s = r & 3;
   return ISemKeyTunnel(static_cast<std::uint32_t>(key.value() >> s), key.word(1) & keyPrefixBits,
                        0, 0, semKeyType::isemTunnel);
}

void findDecapGroups(const SemShadowTable::PtrConst& table, std::uint32_t r, DecapGroups& groups) {
   semWalk(table, {},
           [&](const SemKey& key, TolmAccel::FapId, const SemPayload& payload,
               const TolmAccel::Fapmask&) {
              const ISemKeyTunnel normalised = normalisedKey(key, r);
              if (normalised.prefix() != decapGroupPrefix) return;
              groups.insert_or_assign(normalised, semPayloadBasic(payload).result());
           });
}

// The forwarding VRF of a tunnel-termination in-LIF, as text; empty for any
// other in-LIF or without the table.
struct VrfText {
   char chars[8] = {};
};
VrfText vrfText(const AradIhpLifTable* lifs, const VelkLifIndex& lif) {
   VrfText out;
   if (!lifs) return out;
   const AradLifEntry entry = lifs->lifEntry(lif);
   if (entry.lifType() != lifTypeTunnelTermination) return out;
   std::snprintf(out.chars, sizeof out.chars, "%d",
                 static_cast<int>((entry.dword0() >> 43) & 0xffff));
   return out;
}

void appendRow(Pindle::String& rows, std::string_view address, std::uint32_t lif,
               const VrfText& vrf) {
   // An IPv6 prefix (at most 49 characters), a number and five digits fit.
   char row[128];
   const int n =
       std::snprintf(row, sizeof row, "%-45.*s|%9d |%14s\n", static_cast<int>(address.size()),
                     address.data(), static_cast<std::int32_t>(lif), vrf.chars);
   if (n > 0) rows.append(row, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof row - 1));
}

}  // namespace

Pindle::String CliHelper::decapGroupHeader() const {
   return headerText;
}

Pindle::String CliHelper::decapGroups() const {
   Pindle::String rows;
   const std::uint32_t r =
       nonNibbleAlignedRemPrefixLength(routingHwRouteStatus_, velkSystemStatus_);
   const AradIhpLifTable* lifs = lifShadow_.get();

   DecapGroups groups;
   findDecapGroups(semTable(semShadow_, semKeyType::isemTunnel), r, groups);
   findDecapGroups(semTable(semShadow_, semKeyType::isemTunnelAlt), r, groups);
   for (const auto& [key, lif] : groups) {
      std::string address = Zonet::IpAddr(key.word(0)).stringValue();
      address.append("/32");
      appendRow(rows, address, lif, vrfText(lifs, VelkLifIndex(lif, terminationBank)));
   }

   std::uint16_t bankMap = tcamGrantBankMap(tcamGrantStatus_.get(), TcamDatabase::decapGroups);
   if (!bankMap)
      bankMap = tcamGrantBankMap(tcamGrantStatus_.get(), TcamDatabase::tunnelTermination);
   const TunnelTerminationActionTable* actions = tunnelTerminationTcamActionShadow_.get();
   if (!bankMap || !actions) return rows;
   const Velk::FapType fapType = oldestFap();
   const bool jericho2 = fapType == Velk::fapTypeJericho2;
   std::uint16_t actionsOf = 0xffff;
   TcamActionBank bankActions;
   walkTcamBankEntries(
       bankMap, tunnelTerminationTcamShadow_.get(), TcamEntryTest::none,
       [&](const TunnelTerminationTcamTable::Bank& entries, std::uint8_t bank,
           std::uint32_t index) {
          Ipv4PrefixText v4;
          std::string v6;
          std::string_view address;
          if (entries.isV4(index)) {
             const auto e = entries.read<TcamEntryType::ipv4TunnelDestination>(index);
             if (!e.valid || e.vrfSelection) return;
             v4 = ipv4PrefixText(e.destination, e.destinationMask);
             address = v4.view();
          } else {
             const auto e = entries.read<TcamEntryType::ipv6TunnelDestination>(index);
             if (!e.valid || e.vrfSelection) return;
             // A length above 128 raises the prefix's range exception.
             v6 = Zonet::Ip6Prefix(e.destination, e.prefixLength).stringValue();
             address = v6;
          }
          if (bank != actionsOf) {
             actionsOf = bank;
             bankActions = actions->bank(bank);
          }
          if (jericho2 && bankActions.vxlanEntry(index)) return;
          const TcamActionLif lif = tcamActionLifIndex(bankActions.action(index), fapType,
                                                       fapRevProperties_, velkSystemStatus_.get());
          VrfText vrf;
          if (jericho2 && lif.inLif != VelkLifIndex::invalid()) vrf = vrfText(lifs, lif.inLif);
          appendRow(rows, address, lif.lif, vrf);
       });
   return rows;
}

}  // namespace Hardware::VelkTunnel
