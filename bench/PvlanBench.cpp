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
#include "support/CliHelperFixture.h"

namespace velkbench {

namespace {

using Hardware::Velk::PvlanState;
using Hardware::VelkTunnel::CliHelper;

constexpr std::uint32_t membersPerVlan = 24;

velktest::Params pvlanLab(std::uint32_t vlans) {
   auto bridging = Pindle::make<Bridging::Config>();
   auto vtiDir = Pindle::make<Vxlan::VtiStatusDir>();
   auto vxlan1 = Pindle::make<Vxlan::VtiStatus>();
   auto vidToFid = Pindle::make<Hardware::Velk::VidToFidMap>();
   auto classes = Pindle::make<Hardware::Velk::FidClassToFidDir>();
   auto status = Pindle::make<Hardware::Velk::PvlanIntfStatus>();
   classes->fidClassToFidIs(1);
   classes->fidClassToFidIs(2);
   for (std::uint32_t i = vlans; i-- > 0;) {
      const auto secondary = static_cast<std::uint16_t>(2 + i);
      const auto primary = static_cast<std::uint16_t>(3000 + (i * 7) % 500);
      bridging->vidToFidMapIs(secondary, primary);
      auto config = Pindle::make<Bridging::VlanConfig>(Bridging::VlanId(secondary));
      config->vlanTypeIs(i % 2 ? Bridging::VlanType::community : Bridging::VlanType::isolated);
      for (std::uint32_t m = membersPerVlan; m > 0; --m) {
         config->intfIs(Zonet::IntfId("Ethernet" + std::to_string(m)));
      }
      if (i % 5 == 0) config->intfIs(Zonet::IntfId("Vxlan1"));
      bridging->vlanConfigIs(config);
   }
   // Each collection below is written by its own agent, after the
   // configuration and on its own: not a VNI, a FID class and a status between
   // each two members of a VLAN configuration, which would spread every
   // collection over memory as no switch does. Each keeps its insertion order.
   for (std::uint32_t i = vlans; i-- > 0;) {
      const auto secondary = static_cast<std::uint16_t>(2 + i);
      vxlan1->vlanToVniMapIs(Bridging::VlanId(secondary), {10000u + secondary});
   }
   for (std::uint32_t i = vlans; i-- > 0;) {
      const auto secondary = static_cast<std::uint16_t>(2 + i);
      vidToFid->vidToFidMapInfoIs(Bridging::VlanId(secondary),
                                  {static_cast<std::uint8_t>(1 + i % 3)});
   }
   for (std::uint32_t i = vlans; i-- > 0;) {
      const auto secondary = static_cast<std::uint16_t>(2 + i);
      const auto primary = static_cast<std::uint16_t>(3000 + (i * 7) % 500);
      for (std::uint32_t m = membersPerVlan; m > 0; --m) {
         const Zonet::IntfId intf("Ethernet" + std::to_string(m));
         const PvlanState state =
             (i * membersPerVlan + m) % 97 ? PvlanState::enabled : PvlanState::failed;
         status->statusIs({secondary, intf}, {primary, state, {}});
      }
   }
   vtiDir->vtiStatusIs(Zonet::IntfId("Vxlan1"), vxlan1);
   velktest::Params p;
   p.bridgingConfig = bridging;
   p.vtiStatusDir = vtiDir;
   p.vxlanVidToFidMap = vidToFid;
   p.fidClassToFidStatus = classes;
   p.privateVlanStatus = status;
   return p;
}

velktest::Params pvlanIntfLab(std::uint32_t statuses) {
   auto status = Pindle::make<Hardware::Velk::PvlanIntfStatus>();
   for (std::uint32_t i = statuses; i-- > 0;) {
      const Zonet::IntfId intf("Ethernet" + std::to_string(1 + i / 2048));
      const auto vlan = static_cast<std::uint16_t>(2 + i % 2048);
      const Zonet::IntfId named = i % 10 == 0 ? Zonet::IntfId("Ethernet99") : Zonet::IntfId();
      status->statusIs({vlan, intf}, {static_cast<std::uint16_t>(100 + i % 7),
                                      static_cast<PvlanState>(i % 3), named});
   }
   velktest::Params p;
   p.privateVlanStatus = status;
   return p;
}

// pvlanStatus decoded as the view does it, written with appends.
std::string handPvlanStatus(const velktest::Params& p) {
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

std::string handPvlanIntfs(const velktest::Params& p) {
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

struct TextLab {
   velktest::Params params;
   CliHelper::Ptr entity;
   explicit TextLab(velktest::Params p) : params(std::move(p)), entity(params.create()) {}
};

bool pvlanRatios() {
   const TextViewCall status("pvlanStatus"), intfs("pvlanInterfacesStatus");
   auto full = std::make_shared<TextLab>(pvlanLab(2048));
   auto small = std::make_shared<TextLab>(pvlanLab(128));
   requireRatio(
       "pvlan_status_vs_hand", [=] { return status(*full->entity); },
       [=] { return handPvlanStatus(full->params); }, 3.0);
   requireRatio(
       "pvlan_status_growth", [=] { return status(*full->entity); },
       [=] { return status(*small->entity); },
       [=] {
          return status(*full->entity) == handPvlanStatus(full->params) &&
                         status(*small->entity) == handPvlanStatus(small->params)
                     ? std::string()
                     : std::string("the view differs from the hand writer");
       },
       20.0);
   auto intfFull = std::make_shared<TextLab>(pvlanIntfLab(16384));
   auto intfSmall = std::make_shared<TextLab>(pvlanIntfLab(1024));
   requireRatio(
       "pvlan_intf_vs_hand", [=] { return intfs(*intfFull->entity); },
       [=] { return handPvlanIntfs(intfFull->params); }, 3.0);
   requireRatio(
       "pvlan_intf_growth", [=] { return intfs(*intfFull->entity); },
       [=] { return intfs(*intfSmall->entity); },
       [=] {
          return intfs(*intfFull->entity) == handPvlanIntfs(intfFull->params) &&
                         intfs(*intfSmall->entity) == handPvlanIntfs(intfSmall->params)
                     ? std::string()
                     : std::string("the view differs from the hand writer");
       },
       20.0);
   return true;
}

const bool pvlan = pvlanRatios();

}  // namespace

}  // namespace velkbench
