// The private-VLAN table: one row per secondary VLAN of the bridging
// configuration, with its primary VLAN, its VNI on Vxlan1, its type, its FID
// class and its member interfaces, a member marked when it is not programmed.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/Cli/TextFormat.h"
#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel {

namespace {

const Zonet::IntfId& vxlan1() {
   static const Zonet::IntfId id = Zonet::IntfId::handleInitialized("Vxlan1");
   return id;
}

const Zonet::IntfId& cpu() {
   static const Zonet::IntfId id = Zonet::IntfId::handleInitialized("Cpu");
   return id;
}

// The FID class of a VLAN absent from the VXLAN VID-to-FID map.
constexpr unsigned noFidClass = 7;
// The widest member line before the list wraps, and the column it is padded to.
constexpr std::size_t lineLimit = 27;

struct Row {
   std::uint16_t primary = 0;
   std::uint16_t secondary = 0;
   std::string vni;
   const char* type = "-";
   char fidClass = '-';
   std::string members;
};

}  // namespace

Pindle::String CliHelper::pvlanHeader() const {
   return "Primary Secondary                          FID\n"
          "   VLAN      VLAN         VNI Type       Class Interface\n"
          "------- --------- ----------- ---------- ----- ----------------------------";
}

Pindle::String CliHelper::pvlanStatus() const {
   if (!bridgingConfig_) return {};
   const Vxlan::VtiStatus::PtrConst vti =
       vtiStatusDir_ ? vtiStatusDir_->vtiStatus(vxlan1()) : nullptr;
   // The pairs whose status is not "enabled", found in one pass over the
   // statuses: a member is then tested against these few rather than looked
   // up in every status there is. Never iterated, so its order is no matter.
   std::unordered_set<Velk::PvlanIntf> notEnabled;
   if (privateVlanStatus_) {
      for (const auto& [key, status] : privateVlanStatus_->status()) {
         if (status.state != Velk::PvlanState::enabled) notEnabled.insert(key);
      }
   }
   bool anyMarked = false;
   std::vector<Row> rows;
   rows.reserve(bridgingConfig_->vidToFidMap().size());
   std::vector<Zonet::IntfId> intfs;

   for (const auto& [rawVlan, fid] : bridgingConfig_->vidToFidMap()) {
      const Bridging::VlanId secondary(rawVlan);
      Row row;
      row.primary = fid;
      row.secondary = secondary.value();

      const Vxlan::VniSourcePair* vni = vti ? vti->vlanToVniMap(secondary) : nullptr;
      row.vni = vni ? std::to_string(vni->vni) : "-";

      unsigned fidClass = noFidClass;
      if (const Velk::VidToFidMapInfo* info =
              vxlanVidToFidMap_ ? vxlanVidToFidMap_->vidToFidMapInfo(secondary) : nullptr) {
         fidClass = info->fidClass;
         row.fidClass = static_cast<char>('0' + fidClass);
      }

      const Bridging::VlanConfig::PtrConst config = bridgingConfig_->vlanConfig(secondary);
      if (!config) {
         // Not expected of the configuration; the row stands without a type
         // or members rather than ending the listing.
         VELK_TRACE(0, "pvlanStatus: no vlanConfig for secondary VLAN " << secondary.value());
         appendFormat(row.members, "%-28s", "");
         rows.push_back(std::move(row));
         continue;
      }
      const char* const* type = NameTables::vlanTypeMap.get(config->vlanType());
      if (!type) throw std::out_of_range("_Map_base::at");
      row.type = *type;

      intfs.clear();
      for (const auto& [intf, port] : config->intf()) {
         if (port.omitFromMemberList || intf == cpu()) continue;
         intfs.push_back(intf);
      }
      std::sort(intfs.begin(), intfs.end(), [](const Zonet::IntfId& a, const Zonet::IntfId& b) {
         return Zonet::compareIntfName(a, b) < 0;
      });

      const Bridging::VlanId vlan = config->vlanId();
      const bool vxlanProgrammed =
          vti && vti->vlanToVniMap(vlan) && fidClass <= 6 && fidClassToFidStatus_ &&
          fidClassToFidStatus_->fidClassToFidHas(static_cast<Velk::FidClass>(fidClass));
      std::string line;
      for (const Zonet::IntfId& intf : intfs) {
         bool marked = !notEnabled.empty() && notEnabled.contains({vlan.value(), intf});
         if (!marked) marked = intf == vxlan1() && !vxlanProgrammed;
         const std::string name = intf.shortName();
         const std::size_t width = line.size() + name.size() + 2 + (marked ? 1 : 0);
         // A first member too long for the line is written whole: wrapping
         // the empty line would leave a line holding only the comma.
         if (width > lineLimit && !line.empty()) {
            line += ',';
            appendFormat(row.members, "%-28s\n%46s ", line.c_str(), " ");
            line.clear();
         } else if (!line.empty()) {
            line += ", ";
         }
         line += name;
         if (marked) {
            line += '*';
            anyMarked = true;
         }
      }
      appendFormat(row.members, "%-28s", line.c_str());
      rows.push_back(std::move(row));
   }

   // The rows stay in place: sorting their positions moves no member texts.
   std::vector<std::uint32_t> order(rows.size());
   for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
   std::sort(order.begin(), order.end(), [&rows](std::uint32_t a, std::uint32_t b) {
      const Row& x = rows[a];
      const Row& y = rows[b];
      return x.primary != y.primary ? x.primary < y.primary : x.secondary < y.secondary;
   });
   // Sized once: the text of a large table is written without regrowing.
   std::size_t size = sizeof "\n* Not programmed in hardware\n";
   for (const Row& r : rows) size += 48 + r.members.size() + r.vni.size();
   std::string out;
   out.reserve(size);
   for (const std::uint32_t i : order) {
      const Row& r = rows[i];
      appendFormat(out, "%7u %9u %11s %-10s %5c %s\n", unsigned{r.primary}, unsigned{r.secondary},
                   r.vni.c_str(), r.type, r.fidClass, r.members.c_str());
   }
   if (anyMarked) out += "\n* Not programmed in hardware\n";
   return out;
}

}  // namespace Hardware::VelkTunnel
