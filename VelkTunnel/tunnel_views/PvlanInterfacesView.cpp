// The private-VLAN interface table: the (secondary VLAN, interface) statuses
// that name no interface, by interface then VLAN.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/Cli/TextFormat.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr const char* dashes = "-------------------------------------------";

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
   // The walk keeps each status beside its key: on the host's one thread a
   // second lookup would find the same status.
   using Entry = std::pair<const Velk::PvlanIntf*, const Velk::PvlanStatus*>;
   std::vector<Entry> kept;
   for (const auto& [key, status] : privateVlanStatus_->status()) {
      if (status.intf.isEmpty()) kept.emplace_back(&key, &status);
   }
   std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
      const int byName = Zonet::compareIntfName(a.first->intf, b.first->intf);
      return byName != 0 ? byName < 0 : a.first->vlan < b.first->vlan;
   });
   std::string out;
   for (const auto& [key, status] : kept) {
      const Pindle::String* state = NameTables::pvlanStateMap.get(status->state);
      if (!state) throw std::out_of_range("_Map_base::at");
      appendFormat(out, "%-17s  %10u  %10u  %-9s\n", key->intf.stringValue().c_str(),
                   unsigned{key->vlan}, unsigned{status->vlan}, state->c_str());
   }
   return out;
}

}  // namespace Hardware::VelkTunnel
