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
// The widest a member line may grow before the list wraps; lines are padded to 28.
constexpr std::size_t lineLimit = 27;

// A line of a row: the 47 columns before the interfaces (or as many blanks),
// 28 of interfaces, a line feed. Longer only for a member name of more than
// 26 characters, which no interface has.
constexpr std::size_t lineBytes = 76;

// A row in the making: its primary and secondary VLAN, which order the rows,
// and the secondary VLAN's configuration (null without one).
struct RowKey {
   std::uint16_t primary = 0;
   std::uint16_t secondary = 0;
   const Bridging::VlanConfig* config = nullptr;
};

}  // namespace

Pindle::String CliHelper::pvlanHeader() const {
   return "Primary Secondary                          FID\n"
          "   VLAN      VLAN         VNI Type       Class Interface\n"
          "------- --------- ----------- ---------- ----- ----------------------------";
}

Pindle::String CliHelper::pvlanStatus() const {
   if (!bridgingConfig_) return {};
   // The rows in order first (every secondary VLAN checked), then each row
   // written in place: no row is kept aside and copied afterwards.
   std::vector<RowKey> keys;
   keys.reserve(bridgingConfig_->vidToFidMap().size());
   // A row has a line per member at most: the text is sized once, so that a
   // large one is not regrown and copied on the way.
   std::size_t size = sizeof "\n* Not programmed in hardware\n";
   for (const auto& [rawVlan, fid] : bridgingConfig_->vidToFidMap()) {
      const Bridging::VlanId secondary(rawVlan);
      const Bridging::VlanConfig::PtrConst config = bridgingConfig_->vlanConfig(secondary);
      keys.push_back({fid, secondary.value(), config.ptr()});
      size += lineBytes * std::max<std::size_t>(1, config ? config->intf().size() : 0);
   }
   std::sort(keys.begin(), keys.end(), [](const RowKey& a, const RowKey& b) {
      return a.primary != b.primary ? a.primary < b.primary : a.secondary < b.secondary;
   });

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
   std::string out;
   out.reserve(size);
   std::vector<Zonet::IntfId> intfs;
   std::string line;
   for (const RowKey& key : keys) {
      const Bridging::VlanId secondary(key.secondary);
      const Vxlan::VniSourcePair* vni = vti ? vti->vlanToVniMap(secondary) : nullptr;
      unsigned fidClass = noFidClass;
      char fidClassText = '-';
      if (const Velk::VidToFidMapInfo* info =
              vxlanVidToFidMap_ ? vxlanVidToFidMap_->vidToFidMapInfo(secondary) : nullptr) {
         fidClass = info->fidClass;
         fidClassText = static_cast<char>('0' + fidClass);
      }
      const Bridging::VlanConfig* config = key.config;
      const char* type = "-";
      if (config) {
         const char* const* name = NameTables::vlanTypeMap.get(config->vlanType());
         if (!name) throw std::out_of_range("_Map_base::at");
         type = *name;
      } else {
         // Not expected of the configuration; the row stands without a type
         // or members rather than ending the listing.
         VELK_TRACE(0, "pvlanStatus: no vlanConfig for secondary VLAN " << secondary.value());
      }
      appendFormat(out, "%7u %9u %11s %-10s %5c ", unsigned{key.primary}, unsigned{key.secondary},
                   vni ? std::to_string(vni->vni).c_str() : "-", type, fidClassText);

      intfs.clear();
      if (config) {
         for (const auto& [intf, port] : config->intf()) {
            if (port.omitFromMemberList || intf == cpu()) continue;
            intfs.push_back(intf);
         }
      }
      std::sort(intfs.begin(), intfs.end(), [](const Zonet::IntfId& a, const Zonet::IntfId& b) {
         return Zonet::compareIntfName(a, b) < 0;
      });
      const bool vxlanProgrammed =
          config && vti && vti->vlanToVniMap(config->vlanId()) && fidClass <= 6 &&
          fidClassToFidStatus_ &&
          fidClassToFidStatus_->fidClassToFidHas(static_cast<Velk::FidClass>(fidClass));
      line.clear();
      for (const Zonet::IntfId& intf : intfs) {
         bool marked = !notEnabled.empty() && notEnabled.contains({config->vlanId().value(), intf});
         if (!marked) marked = intf == vxlan1() && !vxlanProgrammed;
         const std::string name = intf.shortName();
         const std::size_t width = line.size() + name.size() + 2 + (marked ? 1 : 0);
         // A first member too long for the line is written whole: wrapping
         // the empty line would leave a line holding only the comma.
         if (width > lineLimit && !line.empty()) {
            line += ',';
            appendFormat(out, "%-28s\n%46s ", line.c_str(), " ");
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
      appendFormat(out, "%-28s\n", line.c_str());
   }
   if (anyMarked) out += "\n* Not programmed in hardware\n";
   return out;
}

}  // namespace Hardware::VelkTunnel
