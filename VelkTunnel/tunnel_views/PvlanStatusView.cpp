// The private-VLAN table: one row per secondary VLAN of the bridging
// configuration, with its primary VLAN, its VNI on Vxlan1, its type, its FID
// class and its member interfaces, a member marked when it is not programmed.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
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
         const Velk::PvlanStatus* status =
             privateVlanStatus_ ? privateVlanStatus_->status({vlan.value(), intf}) : nullptr;
         bool marked = status && status->state != Velk::PvlanState::enabled;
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

   std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
      return a.primary != b.primary ? a.primary < b.primary : a.secondary < b.secondary;
   });
   std::string out;
   for (const Row& r : rows) {
      appendFormat(out, "%7u %9u %11s %-10s %5c %s\n", unsigned{r.primary}, unsigned{r.secondary},
                   r.vni.c_str(), r.type, r.fidClass, r.members.c_str());
   }
   if (anyMarked) out += "\n* Not programmed in hardware\n";
   return out;
}

}  // namespace Hardware::VelkTunnel
