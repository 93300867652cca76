// The VLAN-editing profile views: the ingress view on 64 profiles of 34 tag
// formats, the egress view on 65,536 entries (2 modes, 1,024 profiles, 32
// tag formats), each against the same rows gathered alike and written by
// hand, and the egress view's growth from 4,096 entries.
//
// Limits. Both sides build the same working maps and sort the same sections,
// so a ratio measures the rows' formatting (a format string per row and per
// new-tag cell against appends): 3. Growth: 16 times the entries, the
// sections' sort on top: 20.
#include <algorithm>
#include <string>
#include <vector>

#include "Lab.h"
#include "Ratio.h"
#include "TextViews.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "support/CliHelperFixture.h"

namespace velkbench {

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::EveProfile;
using Hardware::Velk::IveProfile;

// Passed as the profile argument to both views. The hand writers filter nothing, so the comparison
// holds only when this value selects every profile.
constexpr std::uint32_t allProfiles = 64;

// Labs of the VLAN-editing objects alone.
velklab::LabSpec vlanEditingLab(std::string name, std::uint32_t iveProfiles,
                                std::uint32_t eveProfiles) {
   velklab::LabSpec s;
   s.name = std::move(name);
   s.iveProfiles = iveProfiles;
   s.eveProfiles = eveProfiles;
   return s;
}

// Names appear in the order in which the table yielded them. The comma is withheld by value, not
// by position, so the formats of a list must be distinct, and each must be in vlanTagFormatMap,
// whose result is dereferenced. An empty list gives an empty string.
std::string tagList(const std::vector<std::uint8_t>& formats) {
   std::string out;
   for (const std::uint8_t f : formats) {
      out += *NameTables::vlanTagFormatMap.get(f);
      if (f != formats.back()) out += ',';
   }
   return out;
}

void cell(std::string& out, std::uint32_t vid, std::uint32_t pcp, std::uint32_t tpid) {
   // The triple is built apart so that it is padded as one text to the 10 columns of the header's
   // "(VS,PS,TI)".
   std::string c;
   number(c, vid, 0);
   c += ',';
   number(c, pcp, 0);
   c += ',';
   number(c, tpid, 0);
   out += ' ';
   padLeft(out, c, 10);
}

void profileColumn(std::string& out, bool first, std::uint32_t profile, const std::string& name) {
   if (first) {
      number(out, profile, 7);
      out += ' ';
      padRight(out, name, 32);
   } else {
      // 7 for the number, 1 space and 32 for the name, so the further rows of a profile stay
      // aligned with its first.
      out.append(40, ' ');
   }
}

// The rows write the tag formats 20 wide and the index 6 wide under headings of 21 and 5; 40 + 1 +
// 20 + 1 + 6 and 40 + 1 + 21 + 1 + 5 both end at column 68, so the later columns line up.
const char* const eveColumnHeader =
    "                                                                     Tags    Outer      "
    "Inner\n"
    "        Profile                          Tag                   Evec  To      New Tag    New "
    "Tag\n"
    "Profile Name                             Format                Index Remove  (VS,PS,TI) "
    "(VS,PS,TI)\n"
    "------- -------------------------------- --------------------- ----- ------- ---------- "
    "----------\n";

using IndexFormats = Vorn::HashMap2018<std::uint32_t, std::vector<std::uint8_t>>;
using ProfileRows = Vorn::HashMap2018<std::uint32_t, IndexFormats>;

std::string joined(std::vector<std::string>& sections) {
   // Sections arrive in hash map order, and sorting them as text removes that dependence. Rows
   // within a section are not sorted and keep their map's order.
   std::sort(sections.begin(), sections.end());
   std::string out;
   for (const auto& s : sections) out += s;
   return out;
}

std::string handIve(const velklab::Lab& p) {
   ProfileRows rows;
   for (const auto& [key, index] : p.ivectTable->ivecIndex()) {
      // Table entries that share profile and index collapse into one row: formats 1 and 2 of
      // profile 5, both with index 9, give rows[5][9] = {1, 2}.
      rows[static_cast<std::uint32_t>(key.profile)][index].push_back(key.tagFormat);
   }
   std::vector<std::string> sections;
   for (const auto& [profile, indexes] : rows) {
      const std::string name = iveProfileName(IveProfile{profile});
      std::string s;
      bool first = true;
      for (const auto& [index, formats] : indexes) {
         const auto* found = p.ivecTable->ivecFormat(Hardware::Velk::IvecIndex(index));
         // An index without an entry in the table still gets its row, filled from a default
         // IvecFormat.
         const Hardware::Velk::IvecFormat f = found ? *found : Hardware::Velk::IvecFormat{};
         profileColumn(s, first, profile, name);
         first = false;
         s += ' ';
         padRight(s, tagList(formats), 20);
         s += ' ';
         number(s, index, 6);
         s += ' ';
         number(s, f.tagsToRemove, 7);
         s += ' ';
         number(s, f.tpidProfile, 7);
         cell(s, f.outerVidSource, f.outerPcpDeiSource, f.outerTpidIndex);
         cell(s, f.innerVidSource, f.innerPcpDeiSource, f.innerTpidIndex);
         s += '\n';
      }
      sections.push_back(std::move(s));
   }
   return joined(sections);
}

std::string handEve(const velklab::Lab& p) {
   ProfileRows rows[2];
   Vorn::HashMap2018<std::uint32_t, EvecFormat> formats[2];
   for (const auto& [key, entry] : p.evecStatus->entry()) {
      const auto m = static_cast<std::uint8_t>(key.mode);
      // The entry holds a format, and its index is looked up in the mapping of the same mode. The
      // result is dereferenced below, so each format in use must be mapped.
      const auto* index = p.evecMapping->fapModeEvecMapping(key.mode)->evecFormat(entry.evecFormat);
      rows[m][static_cast<std::uint32_t>(key.profile)][index->evecIndex].push_back(key.tagFormat);
      // Keeps the format behind each index for the row loop, filled under the same mode and index
      // as rows, so the later get finds an entry.
      formats[m].insertOrAssign(index->evecIndex, entry.evecFormat);
   }
   const char* titles[2] = {"Switch EVEC Entries: \n", "TAP Aggregation EVEC Entries: \n"};
   std::string out;
   for (std::uint8_t m = 0; m < 2; ++m) {
      std::vector<std::string> sections;
      for (const auto& [profile, indexes] : rows[m]) {
         const std::string name = Hardware::Velk::stringValue(EveProfile{profile});
         std::string s;
         bool first = true;
         for (const auto& [index, tagFormats] : indexes) {
            const EvecFormat& f = *formats[m].get(index);
            profileColumn(s, first, profile, name);
            first = false;
            s += ' ';
            padRight(s, tagList(tagFormats), 20);
            s += ' ';
            number(s, index, 6);
            s += ' ';
            number(s, f.tagsToRemove, 7);
            cell(s, f.outerVidSource, f.outerPcpDeiSource, f.outerTpidIndex);
            cell(s, f.innerVidSource, f.innerPcpDeiSource, f.innerTpidIndex);
            s += '\n';
         }
         sections.push_back(std::move(s));
      }
      // A mode without entries gets neither title nor header.
      if (sections.empty()) continue;
      out += titles[m];
      out += eveColumnHeader;
      out += joined(sections);
      if (m == 0) out += '\n';
   }
   return out;
}

// The lab's objects handed to an entity as the host hands them.
struct TextLab {
   velklab::Lab lab;
   CliHelper::Ptr entity;
   // The lab is declared first and so is built before the entity, whose params are taken from it.
   // Unlike labEntity, this does not call doInit.
   explicit TextLab(const velklab::LabSpec& spec) : lab(velklab::makeLab(spec)) {
      velktest::Params p;
      p.ivectTable = lab.ivectTable;
      p.ivecTable = lab.ivecTable;
      p.evecStatus = lab.evecStatus;
      p.evecMapping = lab.evecMapping;
      entity = p.create();
   }
};

bool vlanEditingRatios() {
   const TextViewCall ive("iveProfileStatus"), eve("eveProfileStatus");
   const auto callIve = [ive](const TextLab& lab) {
      std::uint32_t profile = allProfiles;
      void* args[] = {&profile, nullptr};
      return ive(*lab.entity, args);
   };
   const auto callEve = [eve](const TextLab& lab) {
      std::uint32_t profile = allProfiles;
      // 2 is neither of the modes 0 and 1 that handEve prints; it writes both tables, so the texts
      // agree only if the view takes 2 as both.
      std::uint8_t mode = 2;
      void* args[] = {&profile, &mode, nullptr};
      return eve(*lab.entity, args);
   };
   auto iveFull = std::make_shared<TextLab>(vlanEditingLab("ive-full", 64, 0));
   requireRatio(
       "ive_profile_vs_hand", [=] { return callIve(*iveFull); },
       [=] { return handIve(iveFull->lab); }, 3.0);
   auto eveFull = std::make_shared<TextLab>(vlanEditingLab("eve-full", 0, 1024));
   auto eveSmall = std::make_shared<TextLab>(vlanEditingLab("eve-small", 0, 64));
   requireRatio(
       "eve_profile_vs_hand", [=] { return callEve(*eveFull); },
       [=] { return handEve(eveFull->lab); }, 3.0);
   // The two units return texts of different labs, so comparing them with each other would prove
   // nothing; the check sets each against the hand writer's text of its own lab.
   requireRatio(
       "eve_profile_growth", [=] { return callEve(*eveFull); }, [=] { return callEve(*eveSmall); },
       [=] {
          return callEve(*eveFull) == handEve(eveFull->lab) &&
                         callEve(*eveSmall) == handEve(eveSmall->lab)
                     ? std::string()
                     : std::string("the view differs from the hand writer");
       },
       20.0);
   return true;
}

// Initialising this constant registers the ratios during static initialisation, and builds the
// three labs then as well.
const bool vlanEditing = vlanEditingRatios();

}  // namespace

}  // namespace velkbench
