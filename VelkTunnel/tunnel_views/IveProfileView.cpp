// The ingress VLAN-editing profile view: per IVE profile, the IVEC entry each
// incoming tag format selects and what that entry does to the tags.
#include <string>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TextFormat.h"
#include "VelkTunnel/tunnel_views/VlanEditingRows.h"

namespace Hardware::VelkTunnel {

namespace {

// The profile value that selects every profile.
constexpr std::uint32_t allProfiles = 64;

}  // namespace

// The dashes must stay in step with the row format in iveProfileStatus. Rows give the tag format
// 20 columns and the index 6 where the dashes have 21 and 5; both add up to 26, so the index still
// ends under its heading. The text ends without a line feed.
const char iveProfileStatusHeaderText[] =
    "Legend:\n"
    "   Tag Format -\n"
    "      C (C-Tag), S (S-Tag), P (Priority-Tag), I (I-Tag)\n"
    "      CC (C-C-Tag), SC (S-C-Tag), PC (Priority-C-Tag)\n"
    "      CS (C-S-Tag), SS (S-S-Tag), PS (Priority-S-Tag)\n"
    "      S2 (S-Tag-2), SC2 (S-C-Tag-2), U (Untagged)\n"
    "      TV (Tag-VNBR)\n"
    "   Outer/Inner New Tag - \n"
    "      VS ( VID Source ), PS ( PCP / DEI Source ), TI ( Tpid Index )\n"
    "   Outer/Inner VID/PCP/DEI Source Values-\n"
    "      0 (source empty), 2 (AC edit info), 3 (AC Edit info2)\n"
    "      4 ( Outer VLAN tag ), 5 ( inner VLAN tag )\n"
    "\n"
    "                                                                     Tags            Outer    "
    "  "
    "Inner\n"
    "           Profile                       Tag                   Ivec  To      Tpid    New Tag  "
    "  "
    "New Tag\n"
    "Profile    Name                          Format                Index Remove  Profile "
    "(VS,PS,TI) "
    "(VS,PS,TI)\n"
    "------- -------------------------------- --------------------- ----- ------- ------- "
    "---------- "
    "----------";

// Profiles 1 and 2 get fixed names here; all others take the name stringValue gives.
Pindle::String iveProfileName(Velk::IveProfile profile) {
   switch (static_cast<std::uint32_t>(profile)) {
      case 1:
         return "iveProfileFlexEncapPop1Push0";
      case 2:
         return "iveProfileFlexEncapPop2Push0";
      default:
         return Velk::stringValue(profile);
   }
}

Pindle::String CliHelper::iveProfileStatusHeader() const {
   return iveProfileStatusHeaderText;
}

// Regroups the index map by profile and IVEC index, then writes a section for each selected
// profile with one row per index.
Pindle::String CliHelper::iveProfileStatus(Velk::IveProfile iveProfile) const {
   const auto selected = static_cast<std::uint32_t>(iveProfile);
   // 64 passes as the choice of every profile and anything above it yields an empty text. A
   // smaller value that no key uses passes too, but matches no section.
   if (selected > allProfiles || !ivectTable_) return {};
   vlanEditing::ProfileRows rows;
   for (const auto& [key, index] : ivectTable_->ivecIndex()) {
      // Tag formats with the same profile and index share a row: two formats of profile 3 that
      // both map to index 5 give one row listing both. An entry is created only together with a
      // format, so no section below is without rows.
      rows[static_cast<std::uint32_t>(key.profile)][index].push_back(key.tagFormat);
   }

   std::vector<std::string> sections;
   for (const auto& [profile, indexes] : rows) {
      if (selected != allProfiles && selected != profile) continue;
      const std::string name = iveProfileName(Velk::IveProfile{profile});
      std::string section;
      bool firstRow = true;
      for (const auto& [rawIndex, formats] : indexes) {
         const Velk::IvecIndex index(rawIndex);
         // An index with no entry, or a null ivecTable_, still gets its row, filled from a
         // default-constructed IvecFormat.
         const Velk::IvecFormat* found = ivecTable_ ? ivecTable_->ivecFormat(index) : nullptr;
         const Velk::IvecFormat format = found ? *found : Velk::IvecFormat{};
         vlanEditing::appendProfileColumn(section, firstRow, profile, name);
         firstRow = false;
         // The widths are minimums, so a format list longer than 20 characters pushes the later
         // columns right. The c_str() pointers belong to temporaries that live only until this
         // statement ends.
         appendFormat(section, " %-20s %6d %7d %7d %10s %10s\n",
                      vlanEditing::tagFormatList(formats).c_str(), static_cast<int>(rawIndex),
                      format.tagsToRemove, format.tpidProfile,
                      vlanEditing::newTagCell(format.outerVidSource, format.outerPcpDeiSource,
                                              format.outerTpidIndex)
                          .c_str(),
                      vlanEditing::newTagCell(format.innerVidSource, format.innerPcpDeiSource,
                                              format.innerTpidIndex)
                          .c_str());
      }
      sections.push_back(std::move(section));
   }
   return vlanEditing::joinSections(sections);
}

}  // namespace Hardware::VelkTunnel
