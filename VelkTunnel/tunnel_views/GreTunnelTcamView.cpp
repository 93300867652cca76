// The GRE tunnel-termination view: every valid GRE entry of the grant of TCAM
// database 70, with its underlay VRF, the in-LIF its action selects, that
// LIF's data and its overlay VRF and RIF, as rows of text below
// greTunnelTcamHeader.
//
// The action is a Jericho exact-match LIF number offset by three LIF bases of
// the revision in use. An action below that offset (or a revision without
// properties) names no LIF: the row still shows the action, with the null LIF
// read as nothing, rather than a LIF index wrapped round to a huge number.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "Hardware/VelkTunnel/IpTtInRif.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/LifIndex.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"

namespace Hardware::VelkTunnel {

const char greTunnelTcamHeaderText[] =
    "Tunnel Source      Tunnel Destination   UnderlayVrf    LIF       LIF Data OverlayVrf     RIF "
    "              \n"
    "------------------ -------------------- -------------- --------- -------- -------------- "
    "------------------";

namespace {

constexpr AradLifBank greLifBank = 3;

// The in-LIF number of an action, before the conversion to a LIF index; none
// when the action lies below three revision bases.
std::optional<std::uint32_t> lifNumber(std::uint32_t action, const TcamActionRevision& rev) {
   if (!rev.properties) {
      VELK_TRACE(0, "greTunnelTcamEntries: no LIF base for revision " << rev.major);
      return std::nullopt;
   }
   const std::uint64_t base = 3 * std::uint64_t{rev.properties->lifBase};
   if (action < base) {
      VELK_TRACE(0, "greTunnelTcamEntries: action " << action << " below the LIF base " << base
                                                    << " of revision " << rev.major);
      return std::nullopt;
   }
   return static_cast<std::uint32_t>(action - base);
}

}  // namespace

Pindle::String CliHelper::greTunnelTcamHeader() const {
   return greTunnelTcamHeaderText;
}

Pindle::String CliHelper::greTunnelTcamEntries() const {
   Pindle::String rows;
   const std::uint16_t bankMap =
       tcamGrantBankMap(tcamGrantStatus_.get(), TcamDatabase::greTermination);
   if (!bankMap) return rows;
   populateRifIndexToVrfMap();
   populateVrfIdToVrfNameMap();
   const Velk::FapType fapType = oldestFap();
   const TcamActionRevision rev = tcamActionRevision(velkSystemStatus_.get(), fapRevProperties_);
   const AradIhpLifTable* lifs = lifShadow_.get();
   walkTcamEntries<TcamEntryType::gre>(
       bankMap, tunnelTerminationTcamShadow_.get(), tunnelTerminationTcamActionShadow_.get(),
       TcamEntryTest::none, fapType,
       [&](std::uint8_t, std::uint32_t index, const GreTcamEntry& e,
           const TcamActionBank& actions) {
          if (!e.valid) return;
          const std::uint32_t action = actions.action(index);
          std::uint32_t lif = VelkLifIndex::null;
          if (const auto number = lifNumber(action, rev)) {
             lif = isemToSwLifIndex(greLifBank, *number, fapType, fapRevProperties_);
          }
          // Above the null index: the range exception leaves the view.
          const VelkLifIndex lifIndex(lif, greLifBank);
          const char* overlay = "";
          AradLifEntry entry;
          if (lif != VelkLifIndex::null) {
             if (lifs) entry = lifs->lifEntry(lifIndex);
          }
          const auto rif = static_cast<std::uint16_t>((entry.dword0() >> 3) & 0xfff);
          if (lif != VelkLifIndex::null) {
             overlay = rifIndexToVrfMap[ipTtInRifForFapType(rif, Velk::fapTypeJericho)].c_str();
          }
          const L3::VrfName& underlay = vrfIdToVrfNameMap[e.underlayVrfId];
          // Two names of at most 100 bytes and bounded numbers fit.
          char row[400];
          const int n = std::snprintf(
              row, sizeof row, "%-18s %-20s %-14s 0x%-7x %-8lld %-14s 0x%-7x\n",
              e.source.stringValue().c_str(), e.destination.stringValue().c_str(), underlay.c_str(),
              action, static_cast<long long>(entry.inLifData()), overlay, unsigned{rif});
          if (n > 0)
             rows.append(row, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof row - 1));
       });
   return rows;
}

}  // namespace Hardware::VelkTunnel
