// The private-VLAN table: one row per secondary VLAN of the bridging
// configuration, with its primary VLAN, its VNI on Vxlan1, its type, its FID
// class and its member interfaces, a member marked when it is not programmed.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/Cli/TextFormat.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/tunnel_views/InOrderLookup.h"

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
// 28 of interfaces, a line feed.
constexpr std::size_t lineBytes = 76;
// The rows' texts are given room for this many lines a row before the first
// is written, as many as a row of a few dozen members takes: a large text is
// then not regrown and copied on the way. A guess, not a bound (a longer text
// is only regrown).
constexpr std::size_t linesPerRow = 8;

// A row written out of order: its primary and secondary VLAN, which order the
// rows, and where its text lies among all rows' texts. A row without a
// configuration, or whose VLAN type has no name, is told when the rows are
// put in order, so that the trace and the failure come in the rows' order.
struct RowText {
   std::uint16_t primary = 0;
   std::uint16_t secondary = 0;
   bool noConfig = false;
   bool unnamedType = false;
   std::size_t begin = 0;
   std::size_t end = 0;
};

}  // namespace

Pindle::String CliHelper::pvlanHeader() const {
   return "Primary Secondary                          FID\n"
          "   VLAN      VLAN         VNI Type       Class Interface\n"
          "------- --------- ----------- ---------- ----- ----------------------------";
}

Pindle::String CliHelper::pvlanStatus() const {
   if (!bridgingConfig_) return {};
   // Every row is written in the VID-to-FID map's order, in which the
   // configurations were most likely built: their members are then read one
   // after the other, not in a jump per row. The rows' texts are put in order
   // afterwards, each copied whole.
   std::vector<RowText> rows;
   rows.reserve(bridgingConfig_->vidToFidMap().size());
   std::string texts;
   texts.reserve(rows.capacity() * linesPerRow * lineBytes);
   // A row's listed members, each with whether its status is other than
   // "enabled".
   std::vector<std::pair<Zonet::IntfId, bool>> members;
   std::string line;
   bool anyMarked = false;
   const Vxlan::VtiStatus::PtrConst vti =
       vtiStatusDir_ ? vtiStatusDir_->vtiStatus(vxlan1()) : nullptr;
   // The configurations, VNIs and FID classes are most likely written in the
   // map's order too, and the statuses in the configurations' and their
   // members' order: each is then read in sequence, not probed.
   InOrderLookup configs(&bridgingConfig_->vlanConfig());
   InOrderLookup vnis(vti ? &vti->vlanToVniMap() : nullptr);
   InOrderLookup fidInfos(vxlanVidToFidMap_ ? &vxlanVidToFidMap_->vidToFidMapInfo() : nullptr);
   InOrderLookup statuses(privateVlanStatus_ ? &privateVlanStatus_->status() : nullptr);
   for (const auto& [rawVlan, fid] : bridgingConfig_->vidToFidMap()) {
      const Bridging::VlanId secondary(rawVlan);
      RowText& row = rows.emplace_back(RowText{fid, secondary.value()});
      row.begin = texts.size();
      const Bridging::VlanConfig::PtrConst* handle = configs.get(secondary);
      const Bridging::VlanConfig* config = handle ? handle->ptr() : nullptr;
      const Vxlan::VniSourcePair* vni = vnis.get(secondary);
      unsigned fidClass = noFidClass;
      char fidClassText = '-';
      if (const Velk::VidToFidMapInfo* info = fidInfos.get(secondary)) {
         fidClass = info->fidClass;
         fidClassText = static_cast<char>('0' + fidClass);
      }
      const char* type = "-";
      if (config) {
         const char* const* name = NameTables::vlanTypeMap.get(config->vlanType());
         if (!name) {
            row.unnamedType = true;
            row.end = texts.size();
            continue;
         }
         type = *name;
      } else {
         // Not expected of the configuration; the row stands without a type
         // or members rather than ending the listing.
         row.noConfig = true;
      }
      appendFormat(texts, "%7u %9u %11s %-10s %5c ", unsigned{row.primary}, unsigned{row.secondary},
                   vni ? std::to_string(vni->vni).c_str() : "-", type, fidClassText);

      members.clear();
      std::uint16_t configVlan = 0;
      bool vxlanProgrammed = false;
      if (config) {
         configVlan = config->vlanId().value();
         const bool configVlanHasVni = config->vlanId() == secondary
                                           ? vni != nullptr
                                           : vti && vti->vlanToVniMap(config->vlanId()) != nullptr;
         vxlanProgrammed =
             vti && configVlanHasVni && fidClass <= 6 && fidClassToFidStatus_ &&
             fidClassToFidStatus_->fidClassToFidHas(static_cast<Velk::FidClass>(fidClass));
         for (const auto& [intf, port] : config->intf()) {
            if (port.omitFromMemberList || intf == cpu()) continue;
            const Velk::PvlanStatus* status = statuses.get({configVlan, intf});
            members.emplace_back(intf, status && status->state != Velk::PvlanState::enabled);
         }
         std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
            return Zonet::compareIntfName(a.first, b.first) < 0;
         });
      }
      line.clear();
      for (auto [intf, marked] : members) {
         if (!marked) marked = intf == vxlan1() && !vxlanProgrammed;
         const std::string name = intf.shortName();
         const std::size_t width = line.size() + name.size() + 2 + (marked ? 1 : 0);
         // A first member too long for the line is written whole: wrapping
         // the empty line would leave a line holding only the comma.
         if (width > lineLimit && !line.empty()) {
            line += ',';
            appendFormat(texts, "%-28s\n%46s ", line.c_str(), " ");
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
      appendFormat(texts, "%-28s\n", line.c_str());
      row.end = texts.size();
   }

   // The rows' order as one number per row (primary, secondary, then the
   // row's place): sorting these moves 8 bytes per step where the rows would
   // move all of a RowText, and the sort is the one step that grows faster
   // than the rows.
   std::vector<std::uint64_t> order;
   order.reserve(rows.size());
   for (std::size_t i = 0; i < rows.size(); ++i) {
      order.push_back(std::uint64_t{rows[i].primary} << 48 |
                      std::uint64_t{rows[i].secondary} << 32 | i);
   }
   std::sort(order.begin(), order.end());

   static constexpr char footer[] = "\n* Not programmed in hardware\n";
   std::string out;
   out.reserve(texts.size() + sizeof footer);
   for (const std::uint64_t rank : order) {
      const RowText& row = rows[static_cast<std::uint32_t>(rank)];
      if (row.unnamedType) throw std::out_of_range("_Map_base::at");
      if (row.noConfig) {
         VELK_TRACE(0, "pvlanStatus: no vlanConfig for secondary VLAN " << row.secondary);
      }
      out.append(texts, row.begin, row.end - row.begin);
   }
   if (anyMarked) out += footer;
   return out;
}

}  // namespace Hardware::VelkTunnel
