// The MVPN decapsulation view: the MPLS labels of ISEM key type 6 (prefix 13)
// whose in-LIF is an MVPN decapsulation LIF (type 21), with that LIF and the
// PMSI VLAN it assigns, by label, as text or JSON through a configured
// printer. Of two entries with one label the one walked last is shown.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Hardware/VelkTunnel/SemKeys.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/MvpnDecapEntry.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/l2_views/DecapTextRow.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr std::uint8_t mvpnKeyPrefix = 13;
constexpr std::uint32_t mvpnDecapLifType = 21;
constexpr AradLifBank mvpnLifBank = 3;

// The walk's entries in label order, the last walked of each label only.
std::vector<MvpnDecapEntry> lastPerLabel(std::vector<MvpnDecapEntry> walked) {
   const auto byLabel = [](const MvpnDecapEntry& a, const MvpnDecapEntry& b) {
      return a.label < b.label;
   };
   // The table's key order is mostly the labels' already.
   if (!std::is_sorted(walked.begin(), walked.end(), byLabel))
      std::stable_sort(walked.begin(), walked.end(), byLabel);
   std::vector<MvpnDecapEntry> kept;
   kept.reserve(walked.size());
   for (std::size_t i = 0; i < walked.size(); ++i) {
      if (i + 1 < walked.size() && walked[i + 1].label == walked[i].label) continue;
      kept.push_back(walked[i]);
   }
   return kept;
}

}  // namespace

void CliHelper::mvpnDecapInfo(porlet::Printer* printer) const {
   if (!printer) return;
   porlet::Printer& p = *printer;
   std::vector<MvpnDecapEntry> walked;
   // Without the in-LIF table no entry can be told to be an MVPN one.
   if (const AradIhpLifTable* lifs = lifShadow_.get()) {
      const AradIhpLifTable::Bank bank = lifs->bank(mvpnLifBank);
      // Looked up once: two trace lines an entry.
      const Vorn::TraceHandle& trace = defaultTraceHandle();
      SemWalkOptions options;
      options.prefix = mvpnKeyPrefix;
      semWalk<ISemKeyMplsDecap>(
          semShadow_, semKeyType::isemMplsDecap, options,
          [&](const ISemKeyMplsDecap& key, TolmAccel::FapId, const SemPayload& payload,
              const TolmAccel::Fapmask&) {
             const std::uint32_t lif = semPayloadBasic(payload).result();
             VORN_TRACE(trace, 9,
                        "mvpnDecapInfo"
                            << " SemEntry key: " << key << " payload: " << lif);
             // 17 bits: always a LIF index of the bank.
             VORN_TRACE(trace, 9,
                        "mvpnDecapInfo"
                            << " LifIndex: " << VelkLifIndex(lif, mvpnLifBank));
             const AradLifEntry entry = bank.lifEntry(lif);
             if (entry.lifType() != mvpnDecapLifType) return;
             MvpnDecapEntry e;
             e.label = Zonet::MplsLabel(key.mplsLabel());
             e.lifIndex = lif;
             // Above 4094 the range exception ends the command.
             e.pmsiVlan =
                 Bridging::VlanIdOrNone(static_cast<std::uint32_t>(semBits(entry.dword0(), 2, 16)));
             walked.push_back(e);
          });
   }
   const std::vector<MvpnDecapEntry> rows = lastPerLabel(std::move(walked));

   p.addFrills("      Label     LifIndex     PMSI VLAN\n");
   p.addFrills("----------- ------------ -------------\n");
   p.startDict("labels");
   if (p.isText()) {
      // The rows alone: the dictionary entries write nothing in text.
      for (const MvpnDecapEntry& e : rows) {
         DecapTextRow row(p, 64);
         row.right(e.label.value(), 11).put(' ').right(e.lifIndex, 12).put(' ');
         row.right(e.pmsiVlan.value(), 13).put('\n');
      }
   } else {
      porlet::Attr32Info label("label"), lifIndex("lifIndex"), pmsiVlan("pmsiVlan");
      for (const MvpnDecapEntry& e : rows) {
         label.setValue(e.label.value());
         lifIndex.setValue(e.lifIndex);
         pmsiVlan.setValue(e.pmsiVlan.value());
         p.startDictEntry(label);
         p.addAttributes("%11d %12d %13d\n", 3, label, lifIndex, pmsiVlan);
         p.endDictEntry();
      }
   }
   p.endDict();
   p.addFrills("\n");
}

void CliHelper::mvpnDecap(Agent::OutputFormat outputFormat) {
   VELK_TRACE(8, "mvpnDecap"
                     << " output format: " << Agent::stringValue(outputFormat));
   printInterruptible(outputFileDescriptor_, outputFormat, [&](PrinterOutput& out) {
      porlet::Printer& p = out.printer();
      p.start();
      mvpnDecapInfo(&p);
      p.end();
   });
}

}  // namespace Hardware::VelkTunnel
