// The private-VLAN interface table: the (secondary VLAN, interface) statuses
// that name no interface, by interface then VLAN.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/Cli/TextFormat.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr const char* dashes = "-------------------------------------------";
// A row with a name of 17 characters or fewer: the four columns, their
// separators and the line feed.
constexpr std::size_t rowBytes = 17 + 2 + 10 + 2 + 10 + 2 + 9 + 1;

}  // namespace

Pindle::String CliHelper::pvlanInterfacesHeader() const {
   std::string out;
   appendFormat(out, "%-17s  %-10s  %-10s  %-9s\n", "Interface", "Secondary", "Primary", "State");
   appendFormat(out, "%-20s %7s %9s\n", " ", "VLAN", "VLAN");
   appendFormat(out, "%-17.17s  %-10.10s  %-10.10s  %-9.9s", dashes, dashes, dashes, dashes);
   return out;
}

Pindle::String CliHelper::pvlanInterfacesStatus() const {
   if (!privateVlanStatus_) return {};
   // The walk copies what a row shows into a small flat entry: the sort then
   // compares entries side by side, not statuses scattered over memory. The
   // name's order is made once per entry, not taken apart anew in each of the
   // sort's comparisons, the one step that grows faster than the rows.
   struct Entry {
      Zonet::IntfNameOrder order;
      Zonet::IntfId intf;
      std::uint16_t vlan = 0;
      std::uint16_t primary = 0;
      Velk::PvlanState state = Velk::PvlanState::configured;
   };
   std::vector<Entry> kept;
   kept.reserve(privateVlanStatus_->status().size());
   for (const auto& [key, status] : privateVlanStatus_->status()) {
      if (status.intf.isEmpty()) {
         kept.push_back(
             {Zonet::intfNameOrder(key.intf), key.intf, key.vlan, status.vlan, status.state});
      }
   }
   std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
      return a.order != b.order ? a.order < b.order : a.vlan < b.vlan;
   });
   // Sized once for the rows (a longer name only adds), so that a large text
   // is not regrown and copied on the way.
   std::string out;
   out.reserve(kept.size() * rowBytes);
   for (const Entry& e : kept) {
      const Pindle::String* state = NameTables::pvlanStateMap.get(e.state);
      if (!state) throw std::out_of_range("_Map_base::at");
      appendFormat(out, "%-17s  %10u  %10u  %-9s\n", e.intf.stringValue().c_str(), unsigned{e.vlan},
                   unsigned{e.primary}, state->c_str());
   }
   return out;
}

}  // namespace Hardware::VelkTunnel
