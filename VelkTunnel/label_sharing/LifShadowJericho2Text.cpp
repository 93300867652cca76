// The Jericho2 InLIF text views: legend, per-core qualifier rows and the
// two-line blocks of ports, sub-interfaces and SVIs. A block is built as two
// strings and written with two frills, column names first.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "Hardware/Velk/SystemTcamId.h"
#include "Hardware/VelkTunnel/SkipInlifEntryDisplay.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SortIndicesByIntf.h"
#include "VelkTunnel/label_sharing/BlockLine.h"
#include "VelkTunnel/label_sharing/LifShadowViews.h"
#include "Vorn/Check.h"

namespace Hardware::VelkTunnel::LabelSharing {

// Table order is the order of the legend and of the feature columns. It is not sorted by type (16
// stands before 14, and 38 comes last) and some numbers have no row, so a type must not be used as
// an index into it.
const FeatureLabel featureLabels[37] = {
    {0, "BI"},         {1, "AGS"},          {2, "AGSIGIF"}, {3, "AGSSVI"}, {4, "AGSBP"},
    {5, "ARP"},        {6, "BF"},           {7, "CPU"},     {8, "DS"},     {9, "DM"},
    {10, "ESI"},       {11, "ESITUNNELID"}, {12, "FS"},     {16, "DIP"},   {14, "GIP"},
    {18, "L2P"},       {19, "L2SUB"},       {20, "MAC"},    {21, "ME1"},   {22, "ME2"},
    {23, "NDVLAN"},    {24, "V4"},          {25, "V6"},     {26, "PBR"},   {27, "PVLAN"},
    {29, "QOS"},       {30, "V4R"},         {31, "V6R"},    {32, "SFT"},   {33, "SGSC"},
    {34, "SFLOWFILT"}, {36, "L2SC"},        {40, "QBP"},    {41, "ULV"},   {43, "VER"},
    {44, "VRF"},       {38, "V6TUNNELACL"},
};

}  // namespace Hardware::VelkTunnel::LabelSharing

namespace Hardware::VelkTunnel {

namespace LS = LabelSharing;

namespace {

// The table's type numbers are taken as InLifFeatureType values by a plain cast. Nothing checks
// them, so a change to the enumeration must be carried over to the table.
VelkTcam::InLifFeatureType featureOf(const LS::FeatureLabel& f) {
   return static_cast<VelkTcam::InLifFeatureType>(f.type);
}

// The attribute makes the compiler check the arguments against the format, which it would not do
// for an ordinary variadic function.
void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Appends at most 255 characters. vsnprintf returns the length it wanted, not the length it wrote,
// so a 300-character result is cut to the 255 in the buffer instead of being read past its end. A
// negative return appends nothing.
void appendf(std::string& out, const char* format, ...) {
   char text[256];
   va_list args;
   va_start(args, format);
   const int n = std::vsnprintf(text, sizeof text, format, args);
   va_end(args);
   if (n > 0) out.append(text, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof text - 1));
}

// Ends both strings in place, so the caller's strings are finished afterwards. They go through
// "%s" because an interface name or label must not be read as a format.
void writeBlock(porlet::Printer& printer, std::string& names, std::string& values) {
   names.push_back('\n');
   values.push_back('\n');
   printer.addFrills("%s", names.c_str());
   printer.addFrills("%s", values.c_str());
}

// The feature columns a port or SVI block shows: the requested features with
// a qualifier, in table order, zero values included.
void requestedFeatureColumns(std::string& names, std::string& values, std::uint64_t word,
                             const LS::IntfFeatureSet& features, const VelkTcam::InLifData& data) {
   for (const LS::FeatureLabel& f : LS::featureLabels) {
      if (!features.featureTypeHas(featureOf(f))) continue;
      const auto qualifier = data.tcamShareQualInfoNoCheck(featureOf(f));
      if (!qualifier) continue;
      // Label and value are both right-aligned in six characters, so a value of 12 ends under BI.
      // A longer label is not cut: SFLOWFILT takes nine and moves the later names three to the
      // right of their values.
      appendf(names, "%6s", f.label);
      // The value is narrowed to its low 16 bits before printing; 0x12345 would show as 9029,
      // which is 0x2345.
      appendf(values, "%6u",
              unsigned{static_cast<std::uint16_t>(LS::inLifFeatureValue(word, *qualifier))});
   }
}

// Opens a core's section. The legend is made from the same layout the blocks are decoded with, so
// its offsets and widths apply to the rows that follow.
void coreHeader(porlet::Printer& printer, const Pindle::String& fapName, Velk::FapId fapId,
                Velk::LocalCoreId core, const VelkTcam::InLifData& data) {
   printer.addFrills("%s, FapId %u, Core %u\n", fapName.c_str(), unsigned{fapId}, unsigned{core});
   showLabelSharingLifShadowTextInLifData(printer, data);
}

void showDefaultLifEntryText(porlet::Printer& printer, const LS::DefaultLifEntry& entry,
                             const LS::IntfFeatureSet& features, const VelkTcam::InLifData& data,
                             bool lagMember) {
   const Zonet::IntfId& intf = entry.request.intfId;
   VORN_CHECK(!intf.isSubIntf(), "DefaultLifEntry does not support subinterfaces ");
   VORN_CHECK(!intf.isVlan(), "DefaultLifEntry does not support SVIs");
   std::string name = intf.shortName();
   // For a member the feature set belongs to the port channel, not to the member, so
   // features.intfId() gives the port channel's name for the parentheses.
   if (lagMember) {
      name += " (";
      name += features.intfId().shortName();
      name += ')';
   }
   std::string names = "IntfName";
   std::string values;
   // The name takes 19 characters and a blank, 20 in all, which equals the 8 of IntfName plus the
   // 12 blanks before LifIdx. Index and heading therefore both end at column 26, unless the name
   // is longer than 19.
   appendf(values, "%-19s ", name.c_str());
   names += "            LifIdx";
   // Without an index the block still shows the name, with nothing under LifIdx. Feature columns
   // need isAcMp as well, so a point-to-point entry shows its index alone.
   if (entry.lifIndexFound || entry.isAcP2pToAc) {
      appendf(values, "%6u", entry.lifIndex.index());
      if (entry.isAcMp) requestedFeatureColumns(names, values, entry.lifDataWord(), features, data);
   }
   writeBlock(printer, names, values);
}

void showSviInLifEntryText(porlet::Printer& printer, const LS::SviInLifEntry& entry,
                           const LS::IntfFeatureSet& features, const VelkTcam::InLifData& data) {
   VORN_CHECK(entry.vlanIntfId.isVlan(),
              "SviLifEntry only supports SVIs " + entry.vlanIntfId.stringValue());
   std::string name;
   // Builds port, SVI and optional port channel: Et1 padded to 10, then " (Vl100)" and "(Po5)",
   // makes 23 characters. The caller's column holds 27 and a blank, matching the 28 of the
   // heading.
   appendf(name, "%-10s", entry.intfId.shortName().c_str());
   // Appended piece by piece: GCC's -Wrestrict misreads "(" + string&& at -O3.
   name += " (";
   name += entry.vlanIntfId.shortName();
   name += ')';
   // An entry reached through a plain port has no port channel here and gets no second pair of
   // parentheses.
   if (entry.lagIntfId.isPortChannel()) {
      name += '(';
      name += entry.lagIntfId.shortName();
      name += ')';
   }
   std::string names;
   appendf(names, "%-28s", "Interface");
   std::string values;
   appendf(values, "%-27s ", name.c_str());
   names += "LifIdx";
   if (entry.lifIndexFound) {
      appendf(values, "%6u", entry.lifIndex.index());
      if (entry.isAcMp) requestedFeatureColumns(names, values, entry.lifDataWord(), features, data);
   }
   writeBlock(printer, names, values);
}

// A feature of the label table that the core's layout places, with where.
struct ShownFeature {
   // Points at the table's own string, which lasts as long as the program, so the text is not
   // copied.
   const char* label;
   VelkTcam::InLifFeatureType type;
   std::uint16_t offset;
   std::uint32_t mask;
};

// The core's features in table order, looked up once for all its blocks.
std::vector<ShownFeature> shownFeatures(const VelkTcam::InLifData& data) {
   // Copies offset and mask out of the qualifier, so the row loop can decode a word without asking
   // the layout again for each sub-interface.
   std::vector<ShownFeature> shown;
   for (const LS::FeatureLabel& f : LS::featureLabels) {
      const auto qualifier = data.tcamShareQualInfoNoCheck(featureOf(f));
      if (qualifier)
         shown.push_back({f.label, featureOf(f), qualifier->offset(), qualifier->mask()});
   }
   return shown;
}

// Builds one sub-interface's block in two buffers that the caller reuses for the whole core. They
// must be cleared first, or the previous block would be printed again in front of this one.
void showSubIntfInLifEntryText(porlet::Printer& printer, const LS::InLifEntry& entry,
                               const Zonet::IntfId& intf, const std::vector<ShownFeature>& shown,
                               LS::BlockLine& names, LS::BlockLine& values) {
   VORN_CHECK(intf.isSubIntf(), "showSubIntfTextJericho2 only supports subinterfaces");
   names.clear();
   values.clear();
   names.literal("Intf           Outer tag Inner tag  VD");
   // Fourteen characters and a blank put the outer tag at column 16, under its heading. The widths
   // below follow the heading in the same way and have to change together with it.
   values.left(intf.shortNameText().view(), 14).literal(' ');
   if (entry.dot1qEncapResponse.success) {
      values.number(entry.dot1qEncapResponse.outerVlanTag, 9).literal(' ');
      values.number(entry.dot1qEncapResponse.innerVlanTag, 9).literal(' ');
   } else {
      // Twenty blanks stand for the two tag columns of nine characters and a blank each, so the
      // VLAN domain keeps its place when the tags are unknown.
      values.blanks(20);
   }
   if (entry.vlanDomainResponse.success) {
      values.number(entry.vlanDomainResponse.vlanDomain, 3).literal(' ');
   } else {
      values.blanks(4);
   }
   // An entry that was not found, or has the null index, ends after the VD column. The heading is
   // extended only inside this branch, so it does not announce columns the row lacks.
   if (entry.foundInIsem && entry.lifIndex.index() != VelkLifIndex::null) {
      names.literal(" LIF index");
      values.number(entry.lifIndex.index(), 9).literal(' ');
      if (entry.isAcMp || entry.isAcP2pToAc) {
         names.literal("              Raw   ");
         // "%-19s" of "0x%06x%04x%04x".
         const std::size_t raw = values.size();
         values.literal("0x").hex(entry.eei, 6);
         values.hex(entry.lifGenericData1, 4).hex(entry.lifGenericData0, 4);
         const std::size_t rawWidth = values.size() - raw;
         if (rawWidth < 19) values.blanks(19 - rawWidth);
         const std::uint64_t word = entry.lifDataWord();
         for (const ShownFeature& f : shown) {
            const auto value =
                static_cast<std::uint16_t>(LS::inLifFeatureValue(word, f.offset, f.mask));
            // Zero values are dropped here, unlike in the port and SVI blocks. Label and value are
            // skipped together, since dropping only one would shift the remaining columns against
            // each other.
            if (value == 0 || skipInlifEntryDisplay(f.type, value)) continue;
            names.right(f.label, 6);
            values.number(value, 6);
         }
      }
   }
   names.literal('\n');
   values.literal('\n');
   LS::addLines(printer, names, values);
}

}  // namespace

// Sub-interface blocks have VD and Raw columns that the other two kinds lack, so only their legend
// explains them.
void showLabelSharingLifShadowTextLegendJericho2(porlet::Printer& printer,
                                                 LS::LifShadowCommandVariant variant) {
   printer.addFrills("\nLegend:\n");
   if (variant == LS::LifShadowCommandVariant::showSubInterface) {
      printer.addFrills("VD: Vlan domain\n");
      printer.addFrills("LIF index: Software InLif Index\n");
      printer.addFrills("Raw: EEI, LIF GenericData1, LIF GenericData0\n");
   } else {
      printer.addFrills("LIF index: Software InLif Index\n");
   }
   printer.addFrills("\n");
}

void showLabelSharingLifShadowTextInLifData(porlet::Printer& printer,
                                            const VelkTcam::InLifData& data) {
   for (const LS::FeatureLabel& f : LS::featureLabels) {
      const auto qualifier = data.tcamShareQualInfoNoCheck(featureOf(f));
      // A feature the core's layout does not place is left out, so the legend names just the
      // labels a block of this core can show.
      if (!qualifier) continue;
      // Type 14 gets a fixed name; the other types take the short name of the qualifier the layout
      // gives them.
      const char* name =
          f.type == 14
              ? "GroupInterfacePolicer"
              : VelkTcam::TcamQualifierName::tcamShareQualShortName(qualifier->qualifier());
      printer.addFrills("%s: %s label (Offset %d, Width %d)\n", f.label, name,
                        int{qualifier->offset()}, int{qualifier->width()});
   }
   printer.addFrills("\n");
}

// Prints one core's ports. A plain port gives one block; a port channel gives one for each member
// on this core, with the port channel's features.
void showLabelSharingLifPortShadowTextJericho2(
    const CliHelper& cliHelper, porlet::Printer& printer, Velk::FapId fapId,
    const Pindle::String& fapName, Velk::LocalCoreId core,
    const LS::InLifFeatureRequestIntfSet::PtrConst& intfs, VelkTcam::InLifData& data) {
   coreHeader(printer, fapName, fapId, core, data);
   const auto& status = cliHelper.velkSystemStatus();
   // Identifies the core by its TCAM, which is what the members of a port channel are compared
   // with below.
   const Velk::SystemTcamId tcam = Velk::fapLocalCoreIdToSystemTcamId(status.get(), fapId, core);
   const Zonet::IntfId none = Zonet::IntfId::handleInitialized("");
   for (const auto& [intf, features] : intfs->intfFeatureSet()) {
      if (!intf.isPortChannel()) {
         const LS::DefaultLifEntry entry =
             LS::readDefaultLifEntry(cliHelper, {intf, fapId, 0}, none);
         showDefaultLifEntryText(printer, entry, *features, data, false);
         continue;
      }
      const auto& lags = cliHelper.ethLagIntfStatusDir();
      const auto lag = lags ? lags->intfStatus(intf) : nullptr;
      // A port channel without a status has no members to list, but still gets one block from a
      // default entry, so the request for it remains visible in the output.
      if (!lag) {
         LS::DefaultLifEntry nothing;
         nothing.request = {none, Velk::fapIdNull, 0};
         showDefaultLifEntryText(printer, nothing, *features, data, true);
         continue;
      }
      std::vector<Zonet::IntfId> members;
      members.reserve(lag->member().size());
      for (const auto& [member, memberStatus] : lag->member()) members.push_back(member);
      // Positions are sorted rather than the ids: an order of 2, 0, 1 visits members[2] first. The
      // members vector must stay unchanged until the loop is done.
      std::vector<std::uint32_t> order(members.size());
      std::iota(order.begin(), order.end(), 0u);
      auto self = [](const Zonet::IntfId& i) -> const Zonet::IntfId& { return i; };
      std::stable_sort(order.begin(), order.end(),
                       SortIndicesByIntf<Zonet::IntfId, decltype(self)>(members, self));
      for (std::uint32_t i : order) {
         // Members of one port channel may sit on different cores. Those on another TCAM are
         // skipped here, or they would be listed under a core they do not belong to.
         const Zonet::IntfId& member = members[i];
         // A null TCAM id matches no member.
         if (tcam == Velk::systemTcamIdNull || status->systemTcamId(member) != tcam) continue;
         const LS::DefaultLifEntry entry =
             LS::readDefaultLifEntry(cliHelper, {member, fapId, 0}, intf);
         showDefaultLifEntryText(printer, entry, *features, data, true);
      }
   }
}

void showLabelSharingLifSubIntfShadowTextJericho2(
    const CliHelper& cliHelper, porlet::Printer& printer, Velk::FapId fapId,
    const Pindle::String& fapName, Velk::LocalCoreId core,
    const LS::InLifFeatureRequestIntfSet::PtrConst& intfs, VelkTcam::InLifData& data) {
   coreHeader(printer, fapName, fapId, core, data);
   // Looked up once per core, as are the two line buffers and the reads below, because the loop
   // may run over many sub-interfaces.
   const std::vector<ShownFeature> shown = shownFeatures(data);
   LS::BlockLine names;
   LS::BlockLine values;
   LS::InLifCoreReads reads = LS::inLifCoreReads(cliHelper, fapId, core);
   // The read-ahead works by position, so the set is first copied into a vector. It is complete
   // before the read-ahead is built and does not change afterwards.
   std::vector<Zonet::IntfId> ids;
   ids.reserve(intfs->intfFeatureSet().size());
   for (const auto& [intf, features] : intfs->intfFeatureSet()) ids.push_back(intf);
   LS::InLifReadAhead readAhead(cliHelper, ids, fapId, reads);
   for (std::size_t i = 0; i < ids.size(); ++i) {
      // Has to run before the read of the same position, and it shares reads with readInLifEntry.
      readAhead(i);
      const LS::InLifEntry entry = LS::readInLifEntry(cliHelper, {ids[i], fapId, 0}, core, reads);
      showSubIntfInLifEntryText(printer, entry, ids[i], shown, names, values);
   }
   printer.addFrills("\n");
}

void showLabelSharingLifSviShadowTextJericho2(const CliHelper& cliHelper, porlet::Printer& printer,
                                              Velk::FapId fapId, const Pindle::String& fapName,
                                              Velk::LocalCoreId core,
                                              const LS::InLifFeatureRequestIntfSet::PtrConst& intfs,
                                              VelkTcam::InLifData& data) {
   coreHeader(printer, fapName, fapId, core, data);
   for (const auto& [intf, features] : intfs->intfFeatureSet()) {
      // The SVI lookup below is meant for VLAN interfaces only, so another kind of interface in
      // the set fails the check before anything is read for it.
      VORN_CHECK(intf.isVlan(),
                 "Zonet::VlanIntfId::isVlanIntfId( vlanIntfId ) " + intf.stringValue());
      // One SVI can give several entries, one block for each, and they share the features
      // requested on the SVI. An SVI without entries on this core prints nothing.
      for (const LS::SviInLifEntry& e :
           sviInLifEntriesPerPortForTcamId(cliHelper, intf, fapId, core)) {
         showSviInLifEntryText(printer, e, *features, data);
      }
   }
   printer.addFrills("\n");
}

}  // namespace Hardware::VelkTunnel
