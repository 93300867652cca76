// The private-VLAN views on 2,048 secondary VLANs of 24 members (49,152
// statuses) and on 16,384 interface statuses, each against the same rows
// decoded alike and written by hand, and each view's growth.
//
// Limits. Both sides make the same lookups and sorts (members by interface
// name, rows by VLAN), so a ratio measures the view's formatting: a format
// string parsed anew for every cell and row against appends: 3. Growth: 16
// times the rows, the row sort's log factor on top: 20.
#include <algorithm>
#include <string>
#include <vector>

#include "Ratio.h"
#include "TextViews.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "ViewBench.h"

namespace velkbench {

namespace {

using Hardware::Velk::PvlanState;

// Labs of the private-VLAN objects alone: the secondary VLANs with their
// member statuses, or interface statuses of their own.
velklab::LabSpec pvlanLab(std::string name, std::uint32_t vlans, std::uint32_t statuses) {
   velklab::LabSpec s;
   s.name = std::move(name);
   s.pvlanSecondaryVlans = vlans;
   s.pvlanIntfStatuses = statuses;
   return s;
}

// pvlanStatus decoded as the view does it, written with appends.
std::string handPvlanStatus(const velklab::Lab& p) {
   struct Row {
      std::uint16_t primary, secondary;
      std::string vni;
      const char* type;
      char fidClass;
      std::string members;
   };
   const Zonet::IntfId vx1("Vxlan1"), cpu("Cpu");
   const auto vti = p.vtiStatusDir->vtiStatus(vx1);
   std::vector<Row> rows;
   std::vector<Zonet::IntfId> intfs;
   bool anyMarked = false;
   for (const auto& [raw, fid] : p.bridgingConfig->vidToFidMap()) {
      const Bridging::VlanId s(raw);
      Row row{fid, s.value(), "-", "-", '-', {}};
      if (const auto* v = vti->vlanToVniMap(s)) row.vni = std::to_string(v->vni);
      unsigned k = 7;
      if (const auto* info = p.vxlanVidToFidMap->vidToFidMapInfo(s)) {
         k = info->fidClass;
         row.fidClass = static_cast<char>('0' + k);
      }
      const auto config = p.bridgingConfig->vlanConfig(s);
      row.type = *Hardware::VelkTunnel::NameTables::vlanTypeMap.get(config->vlanType());
      intfs.clear();
      for (const auto& [intf, port] : config->intf()) {
         if (!port.omitFromMemberList && intf != cpu) intfs.push_back(intf);
      }
      std::sort(intfs.begin(), intfs.end(), [](const Zonet::IntfId& a, const Zonet::IntfId& b) {
         return Zonet::compareIntfName(a, b) < 0;
      });
      const bool programmed = vti->vlanToVniMap(s) && k <= 6 &&
                              p.fidClassToFidStatus->fidClassToFidHas(static_cast<std::uint8_t>(k));
      std::string line;
      for (const Zonet::IntfId& intf : intfs) {
         const auto* st = p.privateVlanStatus->status({s.value(), intf});
         bool marked = st && st->state != PvlanState::enabled;
         if (!marked) marked = intf == vx1 && !programmed;
         const std::string name = intf.shortName();
         if (line.size() + name.size() + 2 + (marked ? 1 : 0) > 27 && !line.empty()) {
            line += ',';
            padRight(row.members, line, 28);
            row.members += '\n';
            row.members.append(47, ' ');
            line.clear();
         } else if (!line.empty()) {
            line += ", ";
         }
         line += name;
         if (marked) line += '*';
         anyMarked |= marked;
      }
      padRight(row.members, line, 28);
      rows.push_back(std::move(row));
   }
   std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
      return a.primary != b.primary ? a.primary < b.primary : a.secondary < b.secondary;
   });
   std::string out;
   for (const Row& r : rows) {
      number(out, r.primary, 7);
      out += ' ';
      number(out, r.secondary, 9);
      out += ' ';
      padLeft(out, r.vni, 11);
      out += ' ';
      padRight(out, r.type, 10);
      out.append(6, ' ');
      out.back() = r.fidClass;
      out += ' ';
      out += r.members;
      out += '\n';
   }
   if (anyMarked) out += "\n* Not programmed in hardware\n";
   return out;
}

std::string handPvlanIntfs(const velklab::Lab& p) {
   using Entry = std::pair<const Hardware::Velk::PvlanIntf*, const Hardware::Velk::PvlanStatus*>;
   std::vector<Entry> kept;
   for (const auto& [key, status] : p.privateVlanStatus->status()) {
      if (status.intf.isEmpty()) kept.emplace_back(&key, &status);
   }
   std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
      const int byName = Zonet::compareIntfName(a.first->intf, b.first->intf);
      return byName != 0 ? byName < 0 : a.first->vlan < b.first->vlan;
   });
   std::string out;
   for (const auto& [key, status] : kept) {
      padRight(out, key->intf.stringValue(), 17);
      out += "  ";
      number(out, key->vlan, 10);
      out += "  ";
      number(out, status->vlan, 10);
      out += "  ";
      padRight(out, *Hardware::VelkTunnel::NameTables::pvlanStateMap.get(status->state), 9);
      out += '\n';
   }
   return out;
}

bool pvlanRatios() {
   const velklab::LabSpec full = pvlanLab("pvlan-status-full", 2048, 0),
                          small = pvlanLab("pvlan-status-small", 128, 0),
                          intfFull = pvlanLab("pvlan-intf-full", 0, 16384),
                          intfSmall = pvlanLab("pvlan-intf-small", 0, 1024);
   requireTextViewRatio("pvlan_status_vs_hand", "pvlanStatus", handPvlanStatus, 3.0, full);
   requireTextViewGrowth("pvlan_status_growth", "pvlanStatus", handPvlanStatus, full, small, 20.0);
   requireTextViewRatio("pvlan_intf_vs_hand", "pvlanInterfacesStatus", handPvlanIntfs, 3.0,
                        intfFull);
   requireTextViewGrowth("pvlan_intf_growth", "pvlanInterfacesStatus", handPvlanIntfs, intfFull,
                         intfSmall, 20.0);
   return true;
}

const bool pvlan = pvlanRatios();

}  // namespace

}  // namespace velkbench
