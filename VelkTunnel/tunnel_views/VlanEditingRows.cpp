/*
 * Builds the text pieces of the VLAN-editing tables: cells are returned as new strings or appended
 * to the caller's row, and finished sections are put in order when joined.
 */
#include "VelkTunnel/tunnel_views/VlanEditingRows.h"

#include <algorithm>
#include <stdexcept>

#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/Cli/TextFormat.h"

namespace Hardware::VelkTunnel::vlanEditing {

std::string tagFormatList(const std::vector<Velk::VlanTagFormat>& formats) {
   std::string out;
   for (const Velk::VlanTagFormat f : formats) {
      const char* const* name = NameTables::vlanTagFormatMap.get(f);
      if (!name) throw std::out_of_range("_Map_base::at");
      out += *name;
      if (f != formats.back()) out += ',';
   }
   return out;
}

std::string newTagCell(std::uint32_t vidSource, std::uint32_t pcpDeiSource,
                       std::uint32_t tpidIndex) {
   std::string out;
   // Printed signed, so 0xffffffff shows as -1.
   appendFormat(out, "%d,%d,%d", static_cast<int>(vidSource), static_cast<int>(pcpDeiSource),
                static_cast<int>(tpidIndex));
   return out;
}

void appendProfileColumn(std::string& out, bool firstRow, std::uint32_t profile,
                         const std::string& name) {
   if (firstRow) {
      appendFormat(out, "%7u %-32s", profile, name.c_str());
   } else {
      // 40 is 7 + 1 + 32, the width of the first-row format; change both together or later columns
      // shift.
      appendFormat(out, "%40s", " ");
   }
}

std::string joinSections(std::vector<std::string>& sections) {
   // Reorders the caller's vector. A blank sorts below digits, so "      9" precedes "     10".
   std::sort(sections.begin(), sections.end());
   std::string out;
   for (const std::string& s : sections) out += s;
   return out;
}

}  // namespace Hardware::VelkTunnel::vlanEditing
