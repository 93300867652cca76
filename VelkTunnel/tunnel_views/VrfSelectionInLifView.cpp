// The VRF-selection in-LIF view: the in-LIFs of bank 3 whose LIF type selects
// a VRF (Jericho2 only), with their three VRFs, profile and action, as text
// or JSON through a configured printer, and its legend.
//
// The whole bank is walked before anything is printed, so the header goes out
// only once the walk is done. The user's interrupt ends either command with
// "aborting ..." and a normal return.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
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

// A text row, "%5d %6d %9s %7d %10s\n" of the bank, the index, the VRF cells
// joined by ",", the profile and the action, written cell by cell: each cell
// is at most ten characters wide, a VRF cell at most five digits.
class InLifRow {
public:
   InLifRow& number(std::uint32_t v, std::size_t width) noexcept {
      char digits[10];
      const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
      return cell(std::string_view(digits, static_cast<std::size_t>(end - digits)), width);
   }
   // Byte by byte: a call to copy a few bytes costs more than the copy.
   InLifRow& cell(std::string_view s, std::size_t width) noexcept {
      for (std::size_t i = s.size(); i < width; ++i) *at_++ = ' ';
      for (const char c : s) *at_++ = c;
      return *this;
   }
   InLifRow& vrfList(std::string_view lem, std::string_view te, std::string_view fallback,
                     std::size_t width) noexcept {
      char list[3 * 5 + 2];
      char* l = list;
      for (const std::string_view vrf : {lem, te, fallback}) {
         if (l != list) *l++ = ',';
         for (const char c : vrf.substr(0, 5)) *l++ = c;
      }
      return cell(std::string_view(list, static_cast<std::size_t>(l - list)), width);
   }
   InLifRow& literal(char c) noexcept {
      *at_++ = c;
      return *this;
   }
   // NUL-terminated.
   const char* text() noexcept {
      *at_ = '\0';
      return chars_;
   }

private:
   char chars_[64];
   char* at_ = chars_;
};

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
      // Past the bank's entries every read is the empty entry, which is not kept.
      const AradIhpLifTable::Bank bank = lifs->bank(vrfSelectionBank);
      const std::uint32_t n = std::min(vrfSelectionIndexes, bank.entries());
      for (std::uint32_t i = 0; i < n; ++i) {
         const AradLifEntry entry = bank.lifEntry(i);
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
      // Made once: a row only sets their values.
      porlet::Attr32Info lifIndex("lifIndex");
      porlet::IntAttrInfo lemVrf("lemVrf"), teVrf("teVrf"), fallbackVrf("fallbackVrf");
      porlet::Attr32Info profile("inLifProfile");
      // A text row goes out as one frill of what the attributes' formats and
      // the frills write: the table runs to 32,768 rows, and the dictionary
      // calls and JSON-only writes are no-ops in text.
      const bool text = p.isText();
      for (const KeptLif& lif : kept) {
         lifIndex.setValue(lif.index);
         lemVrf.setValue(lif.vrfs.lemVrf);
         teVrf.setValue(lif.vrfs.teVrf);
         fallbackVrf.setValue(lif.vrfs.fallbackVrf);
         profile.setValue(lif.vrfs.inLifProfile);
         if (text) {
            const Pindle::String lem = setVrfAttr(&p, lemVrf);
            const Pindle::String te = setVrfAttr(&p, teVrf);
            const Pindle::String fallback = setVrfAttr(&p, fallbackVrf);
            InLifRow row;
            row.number(bank.value(), 5).literal(' ').number(lif.index, 6).literal(' ');
            row.vrfList(lem, te, fallback, 9).literal(' ').number(profile.value(), 7).literal(' ');
            row.cell(lif.action, 10).literal('\n');
            p.addFrills("%s", row.text());
            continue;
         }
         p.startDictEntry(lifIndex);
         p.addAttributes("%5d %6d ", bank, lifIndex);
         setVrfAttr(&p, lemVrf);
         setVrfAttr(&p, teVrf);
         setVrfAttr(&p, fallbackVrf);
         p.addAttributes("%7d ", profile);
         p.endDictEntry();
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
