/*
 * Turns one looked-up entry into the rows to print. The dual-home table is built by one walk of
 * the ESEM shadow and then passed to each expansion, which tries the global in-LIF first, then the
 * tunnel set, and otherwise copies the entry unchanged.
 */
#include "VelkTunnel/l2_views/EvpnMplsEncapRows.h"

#include "Hardware/VelkTunnel/SemKeys.h"
#include "VelkTunnel/Cli/SemAccess.h"

namespace Hardware::VelkTunnel {

EvpnMplsDualHomeTable evpnMplsDualHomeTable(const SemShadow::PtrConst& shadow) {
   EvpnMplsDualHomeTable table;
   SemWalkOptions options;
   options.fap = SemWalkFap::allFapsAware;
   options.withDefaultPayloads = true;
   semWalk<ESemKeyGlobInLifVd>(
       shadow, semKeyType::esemGlobInLifVd, options,
       [&](const ESemKeyGlobInLifVd& key, TolmAccel::FapId, const SemPayload& payload,
           const TolmAccel::Fapmask&) {
          const Oxa::HwTunnelId tunnel{0, key.tunnelId()};
          const Zonet::MplsLabel label(EsemPayloadEtpsDualHome(payload).esiLabel());
          // The inner set orders the pairs and drops a repeated one.
          table[key.globInLif()].emplace(tunnel, label);
       });
   return table;
}

void evpnMplsEncapRows(const EvpnMplsEncapEntry& entry, const EvpnMplsDualHomeTable& dualHome,
                       std::vector<EvpnMplsEncapEntry>& rows) {
   // The entry must not live inside rows, since clearing would destroy it before it is copied.
   rows.clear();
   if (entry.globInLif != 0) {
      if (const auto found = dualHome.find(entry.globInLif); found != dualHome.end()) {
         for (const auto& [tunnel, label] : found->second) {
            EvpnMplsEncapEntry& row = rows.emplace_back(entry);
            row.hwTunnelId = static_cast<std::uint8_t>(tunnel.number);
            row.esiLabel = label.value();
         }
         return;
      }
   }
   // Bit n of the low seven stands for tunnel n + 1: 0x85 gives tunnels 1 and 3, and 0x80 alone
   // gives no rows.
   if (entry.hwTunnelId & 0x80u) {
      for (unsigned bit = 0; bit < 7; ++bit) {
         if (!(entry.hwTunnelId & (1u << bit))) continue;
         EvpnMplsEncapEntry& row = rows.emplace_back(entry);
         row.hwTunnelId = static_cast<std::uint8_t>(bit + 1);
         row.globInLif = 0;
      }
      return;
   }
   rows.push_back(entry);
}

}  // namespace Hardware::VelkTunnel
