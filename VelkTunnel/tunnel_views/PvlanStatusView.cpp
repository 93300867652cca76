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
// the secondary VLAN's configuration (null without one) and where its listed
// members lie among all rows' members.
struct RowKey {
   std::uint16_t primary = 0;
   std::uint16_t secondary = 0;
   const Bridging::VlanConfig* config = nullptr;
   std::size_t firstMember = 0;
   std::size_t memberCount = 0;
   // Read with the members, in the same pass: a configuration is not visited
   // again once the rows are sorted.
   const char* const* typeName = nullptr;
   std::uint16_t configVlan = 0;
   bool configVlanHasVni = false;
   const Vxlan::VniSourcePair* vni = nullptr;
   unsigned fidClass = noFidClass;
   char fidClassText = '-';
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
   // Every row's members are gathered here, in the map's order, in which the
   // configurations were most likely built: their nodes are then walked one
   // after the other, not in a jump per row once the rows are sorted. Sized
   // once from the configurations' member counts, taken in a first pass over
   // the rows: a vector regrown on the way would copy every member gathered
   // so far at each doubling, which on a large table no longer fits in cache.
   std::vector<Zonet::IntfId> members;
   std::size_t memberBound = 0;
   const Vxlan::VtiStatus::PtrConst vti =
       vtiStatusDir_ ? vtiStatusDir_->vtiStatus(vxlan1()) : nullptr;
   for (const auto& [rawVlan, fid] : bridgingConfig_->vidToFidMap()) {
      const Bridging::VlanId secondary(rawVlan);
      const Bridging::VlanConfig::PtrConst config = bridgingConfig_->vlanConfig(secondary);
      RowKey& key = keys.emplace_back(RowKey{fid, secondary.value(), config.ptr(), 0, 0});
      const std::size_t count = config ? config->intf().size() : 0;
      memberBound += count;
      size += lineBytes * std::max<std::size_t>(1, count);
      key.vni = vti ? vti->vlanToVniMap(secondary) : nullptr;
      if (const Velk::VidToFidMapInfo* info =
              vxlanVidToFidMap_ ? vxlanVidToFidMap_->vidToFidMapInfo(secondary) : nullptr) {
         key.fidClass = info->fidClass;
         key.fidClassText = static_cast<char>('0' + key.fidClass);
      }
   }
   members.reserve(memberBound);
   for (RowKey& key : keys) {
      const Bridging::VlanConfig* config = key.config;
      key.firstMember = members.size();
      if (!config) continue;
      key.typeName = NameTables::vlanTypeMap.get(config->vlanType());
      key.configVlan = config->vlanId().value();
      key.configVlanHasVni = config->vlanId() == Bridging::VlanId(key.secondary)
                                 ? key.vni != nullptr
                                 : vti && vti->vlanToVniMap(config->vlanId()) != nullptr;
      for (const auto& [intf, port] : config->intf()) {
         if (port.omitFromMemberList || intf == cpu()) continue;
         members.push_back(intf);
      }
      key.memberCount = members.size() - key.firstMember;
      const auto first = members.begin() + static_cast<std::ptrdiff_t>(key.firstMember);
      std::sort(first, members.end(), [](const Zonet::IntfId& a, const Zonet::IntfId& b) {
         return Zonet::compareIntfName(a, b) < 0;
      });
   }
   // The rows' order as one number per row (primary, secondary, then the
   // row's place): sorting these moves 8 bytes per step where the rows would
   // move all of a RowKey, and the sort is the one step that grows faster
   // than the rows.
   std::vector<std::uint64_t> order;
   order.reserve(keys.size());
   for (std::size_t i = 0; i < keys.size(); ++i) {
      order.push_back(std::uint64_t{keys[i].primary} << 48 |
                      std::uint64_t{keys[i].secondary} << 32 | i);
   }
   std::sort(order.begin(), order.end());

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
   std::string line;
   for (const std::uint64_t rank : order) {
      const RowKey& key = keys[static_cast<std::uint32_t>(rank)];
      const Bridging::VlanId secondary(key.secondary);
      const Vxlan::VniSourcePair* vni = key.vni;
      const unsigned fidClass = key.fidClass;
      const char fidClassText = key.fidClassText;
      const bool config = key.config != nullptr;
      const char* type = "-";
      if (config) {
         const char* const* name = key.typeName;
         if (!name) throw std::out_of_range("_Map_base::at");
         type = *name;
      } else {
         // Not expected of the configuration; the row stands without a type
         // or members rather than ending the listing.
         VELK_TRACE(0, "pvlanStatus: no vlanConfig for secondary VLAN " << secondary.value());
      }
      appendFormat(out, "%7u %9u %11s %-10s %5c ", unsigned{key.primary}, unsigned{key.secondary},
                   vni ? std::to_string(vni->vni).c_str() : "-", type, fidClassText);

      const bool vxlanProgrammed =
          config && vti && key.configVlanHasVni && fidClass <= 6 && fidClassToFidStatus_ &&
          fidClassToFidStatus_->fidClassToFidHas(static_cast<Velk::FidClass>(fidClass));
      line.clear();
      for (std::size_t m = key.firstMember; m < key.firstMember + key.memberCount; ++m) {
         const Zonet::IntfId& intf = members[m];
         bool marked = !notEnabled.empty() && notEnabled.contains({key.configVlan, intf});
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
