// The VRF-selection in-LIF view: the in-LIFs of bank 3 whose LIF type selects
// a VRF (Jericho2 only), with their three VRFs, profile and action, as text
// or JSON through a configured printer, and its legend.
//
// The whole bank is walked before anything is printed, so the header goes out
// only once the walk is done. The user's interrupt ends either command with
// "aborting ..." and a normal return.
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr AradLifBank vrfSelectionBank = 3;
// Indexes 0 to 0x7fff of the bank; none above is ever read.
constexpr std::uint32_t vrfSelectionIndexes = 0x8000;
constexpr std::int32_t noVrf = 0xffff;

const char headerText[] =
    "InLIF  InLIF  VRF List   InLIF  VrfAction\n"
    " Bank  Index           Profile       Type\n"
    "----- ------ --------- ------- ----------";

const char legendText[] =
    "Legend:\n"
    "   S (setVrf): VRF List (LEM VRF, TE VRF, Fallback VRF)\n"
    "   SS (setSecondaryVrf): VRF List (LEM VRF, TE VRF, Fallback VRF)\n"
    "   SD (setDecapVrf): VRF List (Decap VRF, Post Decap VRF, Fallback VRF)\n"
    "   NOP (setVrfNOP): VRF List (LEM VRF, TE VRF, Fallback VRF)";

// The action shown for a VRF-selection LIF type; null for any other type.
const char* vrfAction(std::uint32_t lifType) noexcept {
   switch (lifType) {
      case 20:
         return "S";
      case 28:
         return "SS";
      case 30:
         return "SD";
      case 31:
         return "NOP";
      default:
         return nullptr;
   }
}

struct KeptLif {
   std::uint32_t index;
   LifVrfSelection vrfs;
   const char* action;
};

}  // namespace

Pindle::String setVrfAttr(porlet::Printer* printer, const porlet::IntAttrInfo& attribute) {
   if (!printer) return {};
   if (printer->isText() && attribute.value() == noVrf) return "-";
   printer->addAttributesJson(1, attribute);
   std::array<char, 16> digits;
   const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                  static_cast<std::uint32_t>(attribute.value()))
                        .ptr;
   return Pindle::String(digits.data(), end);
}

Pindle::String CliHelper::vrfSelectionInLifHeader() const {
   return headerText;
}

Pindle::String CliHelper::printVrfSelectionInLifLegend() const {
   return legendText;
}

void CliHelper::vrfSelectionInLifInfo(porlet::Printer* printer) const {
   VELK_TRACE(7, "vrfSelectionInLifInfo");
   if (!printer || !velkSystemStatus_ || oldestFap() != Velk::fapTypeJericho2) return;
   porlet::Printer& p = *printer;
   std::vector<KeptLif> kept;
   if (const AradIhpLifTable* lifs = lifShadow_.get()) {
      for (std::uint32_t i = 0; i < vrfSelectionIndexes; ++i) {
         const AradLifEntry entry = lifs->lifEntry(VelkLifIndex(i, vrfSelectionBank));
         if (const char* action = vrfAction(entry.lifType())) {
            kept.push_back({i, entry.vrfSelection(), action});
         }
      }
   }
   p.addFrills("%s", headerText);
   p.addFrills("\n");
   p.startDict("banks");
   if (!kept.empty()) {
      const porlet::Attr32Info bank("bank", vrfSelectionBank.value);
      p.startDictEntry(bank);
      p.startDict("inLifs");
      for (const KeptLif& lif : kept) {
         const porlet::Attr32Info lifIndex("lifIndex", lif.index);
         p.startDictEntry(lifIndex);
         p.addAttributes("%5d %6d ", bank, lifIndex);
         const Pindle::String lem = setVrfAttr(&p, porlet::IntAttrInfo("lemVrf", lif.vrfs.lemVrf));
         const Pindle::String te = setVrfAttr(&p, porlet::IntAttrInfo("teVrf", lif.vrfs.teVrf));
         const Pindle::String fallback =
             setVrfAttr(&p, porlet::IntAttrInfo("fallbackVrf", lif.vrfs.fallbackVrf));
         Pindle::String list = lem;
         list.append(",").append(te).append(",").append(fallback);
         p.addFrills("%9s ", list.c_str());
         p.addAttributes("%7d ", porlet::Attr32Info("inLifProfile", lif.vrfs.inLifProfile));
         p.addFrills("%10s", lif.action);
         p.endDictEntry();
         p.addFrills("\n");
      }
      p.endDict();
      p.endDictEntry();
   }
   p.endDict();
}

void CliHelper::vrfSelectionInLif(Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "vrfSelectionInLif"
                     << " output format :" << Agent::stringValue(outputFormat));
   printInterruptible(outputFileDescriptor_, outputFormat, [&](PrinterOutput& out) {
      porlet::Printer& p = out.printer();
      p.start();
      vrfSelectionInLifInfo(&p);
      p.end();
   });
}

void CliHelper::vrfSelectionInLifLegend(Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "vrfSelectionInLifLegend"
                     << " output format :" << Agent::stringValue(outputFormat));
   printInterruptible(outputFileDescriptor_, outputFormat, [&](PrinterOutput& out) {
      porlet::Printer& p = out.printer();
      p.start();
      p.addFrills("%s", legendText);
      p.end();
   });
}

}  // namespace Hardware::VelkTunnel
