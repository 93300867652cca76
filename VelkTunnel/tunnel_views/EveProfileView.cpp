// The egress VLAN-editing profile view: per FAP mode and EVE profile, the
// EVEC entry each incoming tag format selects and what it does to the tags.
#include <string>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TextFormat.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/tunnel_views/VlanEditingRows.h"

namespace Hardware::VelkTunnel {

namespace {

// Selector value that turns the profile filter off: 64 keeps every profile, while 5 keeps profile
// 5 alone.
constexpr std::uint32_t allProfiles = 64;
// Selector value for both sections. It equals modeCount, so it must never be used as an index into
// the per-mode arrays.
constexpr std::uint8_t bothModes = 2;
// Modes 0 (switch) and 1 (TAP aggregation) have sections.
constexpr std::uint8_t modeCount = 2;

// Indexed by FAP mode, so the order must follow the mode numbers.
constexpr const char* modeTitles[modeCount] = {"Switch EVEC Entries: \n",
                                               "TAP Aggregation EVEC Entries: \n"};

// The widths must agree with the row format in eveProfileStatus. Tag format and index take 21 + 1
// + 5 = 27 columns here and 20 + 1 + 6 = 27 there, so the cells after them still line up.
constexpr const char* columnHeader =
    "                                                                     Tags    Outer      "
    "Inner\n"
    "        Profile                          Tag                   Evec  To      New Tag    New "
    "Tag\n"
    "Profile Name                             Format                Index Remove  (VS,PS,TI) "
    "(VS,PS,TI)\n"
    "------- -------------------------------- --------------------- ----- ------- ---------- "
    "----------\n";

}  // namespace

const char eveProfileStatusHeaderText[] =
    "Legend:\n"
    "   Tag Format -\n"
    "       C (C-Tag), S (S-Tag), P (Priority-Tag), I (I-Tag)\n"
    "       CC (C-C-Tag), SC (S-C-Tag), PC (Priority-C-Tag)\n"
    "       CS (C-S-Tag), SS (S-S-Tag), PS (Priority-S-Tag)\n"
    "       S2 (S-Tag-2), SC2 (S-C-Tag-2), U (Untagged)\n"
    "       Tx (Tag-x), TV (Tag-VNBR)\n"
    "   Outer/Inner New Tag - \n"
    "       VS ( VID Source ), PS ( PCP / DEI Source ), TI ( Tpid Index )\n"
    "   Outer/Inner VID Source Values-\n"
    "       0 (Source Empty), 1 (Outer VLAN Tag), 2 (Inner VLAN Tag),\n"
    "       3 (VLAN Edit Info0), 4 (VLAN Edit Info1), 5 (Interface Encap Info),\n"
    "       6 (ARP AC Outer VID), 7 (ARP AC Inner VID)\n"
    "   Outer/Inner PCP/DEI Source Values -\n"
    "       0 ( Source Empty ), 1 ( Outer VLAN Tag ), 2 ( Inner VLAN Tag ), \n"
    "       3 ( Policy Map )\n"
    "\n";

Pindle::String CliHelper::eveProfileStatusHeader() const {
   return eveProfileStatusHeaderText;
}

// Works in two passes: the first groups the status entries by mode, profile and EVEC index, the
// second prints one row per index with the tag formats that share it. Without a status, or when no
// entry passes the filters and resolves, the text is empty, with no titles.
Pindle::String CliHelper::eveProfileStatus(Velk::EveProfile eveProfile,
                                           EvecFapMode evecFapMode) const {
   if (!evecStatus_) return {};
   const auto selected = static_cast<std::uint32_t>(eveProfile);
   const auto selectedMode = static_cast<std::uint8_t>(evecFapMode);
   vlanEditing::ProfileRows rows[modeCount];
   // Kept per mode because each mode has its own mapping, so the same index may stand for
   // different formats in the two modes.
   Vorn::HashMap2018<std::uint32_t, EvecFormat> formats[modeCount];
   for (const auto& [key, entry] : evecStatus_->entry()) {
      const auto profile = static_cast<std::uint32_t>(key.profile);
      const auto mode = static_cast<std::uint8_t>(key.mode);
      if (selected != allProfiles && selected != profile) continue;
      if (selectedMode != bothModes && selectedMode != mode) continue;
      // Must come before rows and formats are indexed: with both modes selected, a mode of 2 or
      // more passes the filter above and would run past the arrays.
      if (mode >= modeCount) continue;
      // An entry that does not resolve to an EVEC index is left out, not
      // allowed to end the view.
      const FapModeEvecMapping::PtrConst mapping =
          evecMapping_ ? evecMapping_->fapModeEvecMapping(key.mode) : nullptr;
      if (!mapping) {
         VELK_TRACE(0, "eveProfileStatus: no EVEC mapping for FAP mode " << unsigned{mode});
         continue;
      }
      // The status holds the format itself; the mapping gives the index under which this mode has
      // it.
      const EvecFormatEntry* index = mapping->evecFormat(entry.evecFormat);
      if (!index) {
         VELK_TRACE(0, "eveProfileStatus: no EVEC index in FAP mode "
                           << unsigned{mode} << " for profile " << profile << " tag format "
                           << unsigned{key.tagFormat});
         continue;
      }
      // Tag formats that resolve to the same index gather in one list and so become one row.
      rows[mode][profile][index->evecIndex].push_back(key.tagFormat);
      // Filled together with rows, so that every index in rows has its format here. When an index
      // recurs, the last format found stands.
      formats[mode].insertOrAssign(index->evecIndex, entry.evecFormat);
   }

   std::string out;
   for (std::uint8_t mode = 0; mode < modeCount; ++mode) {
      std::vector<std::string> sections;
      for (const auto& [profile, indexes] : rows[mode]) {
         const std::string name = Velk::stringValue(Velk::EveProfile{profile});
         std::string section;
         // Reset for each profile, so that appendProfileColumn can tell a section's opening row
         // from the rows that follow.
         bool firstRow = true;
         for (const auto& [evecIndex, tagFormats] : indexes) {
            // The result of get is dereferenced unchecked, which relies on the first pass storing
            // a format for each index it puts in rows.
            const EvecFormat& format = *formats[mode].get(evecIndex);
            vlanEditing::appendProfileColumn(section, firstRow, profile, name);
            firstRow = false;
            // The strings behind the c_str() calls are temporaries that live until this call
            // returns, so appendFormat must not keep the pointers.
            appendFormat(section, " %-20s %6d %7d %10s %10s\n",
                         vlanEditing::tagFormatList(tagFormats).c_str(),
                         static_cast<int>(evecIndex), format.tagsToRemove,
                         vlanEditing::newTagCell(format.outerVidSource, format.outerPcpDeiSource,
                                                 format.outerTpidIndex)
                             .c_str(),
                         vlanEditing::newTagCell(format.innerVidSource, format.innerPcpDeiSource,
                                                 format.innerTpidIndex)
                             .c_str());
         }
         sections.push_back(std::move(section));
      }
      // A mode that was filtered out or has no resolved entries gets neither title nor column
      // header.
      if (sections.empty()) continue;
      out += modeTitles[mode];
      out += columnHeader;
      out += vlanEditing::joinSections(sections);
      // Added after the switch section whether or not a TAP aggregation section follows.
      if (mode == 0) out += '\n';
   }
   return out;
}

}  // namespace Hardware::VelkTunnel
