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
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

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

// The groups of both tables, in the order they were found; sorted by key
// once both tables are read, the last found of equal keys standing for them,
// as inserts into an ordered map replacing the value would leave it.
struct DecapGroup {
   ISemKeyTunnel key;
   std::uint32_t lif;
};
using DecapGroups = std::vector<DecapGroup>;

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
              groups.push_back({normalised, semPayloadBasic(payload).result()});
           });
}

// In key order, one group per key: the last found.
void keyOrder(DecapGroups& groups) {
   std::stable_sort(groups.begin(), groups.end(),
                    [](const DecapGroup& a, const DecapGroup& b) { return a.key < b.key; });
   auto out = groups.begin();
   for (auto at = groups.begin(); at != groups.end(); ++at) {
      const auto next = std::next(at);
      if (next != groups.end() && !(at->key < next->key)) continue;
      *out++ = *at;
   }
   groups.erase(out, groups.end());
}

// The forwarding VRF of a tunnel-termination in-LIF, as text; empty for any
// other in-LIF or without the table.
struct VrfText {
   char chars[8];
   std::size_t size = 0;
   std::string_view view() const noexcept { return {chars, size}; }
};
VrfText vrfText(const AradIhpLifTable* lifs, const VelkLifIndex& lif) {
   VrfText out;
   if (!lifs) return out;
   const AradLifEntry entry = lifs->lifEntry(lif);
   if (entry.lifType() != lifTypeTunnelTermination) return out;
   const auto vrf = static_cast<std::uint32_t>((entry.dword0() >> 43) & 0xffff);
   out.size =
       static_cast<std::size_t>(std::to_chars(out.chars, out.chars + 8, vrf).ptr - out.chars);
   return out;
}

char* padded(char* at, std::string_view text, std::size_t width, bool left) noexcept {
   const std::size_t pad = text.size() < width ? width - text.size() : 0;
   if (!left) at = std::fill_n(at, pad, ' ');
   at = std::copy(text.begin(), text.end(), at);
   return left ? std::fill_n(at, pad, ' ') : at;
}

// "%-45s|%9d |%14s\n", the LIF as a signed 32-bit number.
void appendRow(Pindle::String& rows, std::string_view address, std::uint32_t lif,
               std::string_view vrf) {
   // An IPv6 prefix (at most 49 characters), a number and five digits fit.
   char row[128];
   char digits[12];
   const std::string_view lifText(
       digits,
       static_cast<std::size_t>(
           std::to_chars(digits, digits + sizeof digits, static_cast<std::int32_t>(lif)).ptr -
           digits));
   char* at = padded(row, address, 45, true);
   *at++ = '|';
   at = padded(at, lifText, 9, false);
   *at++ = ' ';
   *at++ = '|';
   at = padded(at, vrf, 14, false);
   *at++ = '\n';
   rows.append(row, static_cast<std::size_t>(at - row));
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
   keyOrder(groups);
   // Rows of about 72 bytes.
   rows.reserve(72 * groups.size());
   char address[Zonet::IpAddr::maxTextLength + 3];
   for (const DecapGroup& g : groups) {
      std::size_t n = Zonet::IpAddr(g.key.word(0)).writeText(address);
      address[n++] = '/';
      address[n++] = '3';
      address[n++] = '2';
      appendRow(rows, {address, n}, g.lif,
                vrfText(lifs, VelkLifIndex(g.lif, terminationBank)).view());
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
          char v6[Zonet::Ip6Addr::maxTextLength + 4];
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
             const Zonet::Ip6Prefix prefix(e.destination, e.prefixLength);
             std::size_t n = prefix.address().writeText(v6);
             v6[n++] = '/';
             n = static_cast<std::size_t>(
                 std::to_chars(v6 + n, v6 + sizeof v6, unsigned{prefix.len()}).ptr - v6);
             address = {v6, n};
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
          appendRow(rows, address, lif.lif, vrf.view());
       });
   return rows;
}

}  // namespace Hardware::VelkTunnel
