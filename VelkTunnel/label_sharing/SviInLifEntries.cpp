// The SVI InLIF entries of the member ports on one FAP core.
#include <algorithm>

#include "Bridging/VlanId.h"
#include "Hardware/Velk/SystemTcamId.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/label_sharing/InLifEntries.h"

namespace Hardware::VelkTunnel {

// Walks the VLAN's configured ports, keeps those on the given core that are in trunk or access
// mode, and reads one entry for each. The result is ordered by LAG interface, then by port, and is
// empty when the VLAN has no configuration or the core has no TCAM id.
std::vector<LabelSharing::SviInLifEntry> sviInLifEntriesPerPortForTcamId(
    const CliHelper& cliHelper, const Zonet::IntfId& vlanIntfId, Velk::FapId fapId,
    Velk::LocalCoreId localCoreId) {
   const char* fn = "sviInLifEntriesPerPortForTcamId";
   std::vector<LabelSharing::SviInLifEntry> entries;
   const Bridging::VlanId vlanId(Zonet::VlanIntfId::vlanId(vlanIntfId));
   const auto& dir = cliHelper.vlanPhyIntfConfigDir();
   const auto config = dir ? dir->vlanPhyIntfConfig(vlanId) : nullptr;
   if (!config) return entries;
   const auto& status = cliHelper.velkSystemStatus();
   const Velk::SystemTcamId systemTcamId =
       Velk::fapLocalCoreIdToSystemTcamId(status.get(), fapId, localCoreId);
   // A core without a TCAM id has no member ports, not those without one.
   if (systemTcamId == Velk::systemTcamIdNull) return entries;
   const auto& bridging = cliHelper.bridgingConfig();
   // An upper bound, since the filters below only drop ports.
   entries.reserve(config->intf().size());
   for (const auto& [port, membership] : config->intf()) {
      const Velk::SystemTcamId memberTcamId = status->systemTcamId(port);
      if (memberTcamId != systemTcamId) continue;
      const Zonet::IntfId& lagIntf = membership.intfId;
      // The switchport configuration is looked up under the membership's interface, not under the
      // physical port that keys the map.
      const Bridging::SwitchIntfConfig* sw =
          bridging ? bridging->switchIntfConfig(lagIntf) : nullptr;
      if (!sw) {
         VELK_TRACE(0, fn << ": no switchIntfConfig for " << lagIntf << ", phyIntfId: " << port);
         // Only this port is dropped; the remaining members are still read.
         continue;
      }
      const bool trunk = sw->switchportMode == Bridging::SwitchIntfConfig::modeTrunk;
      // Ports in a mode other than trunk or access are left out without a trace.
      if (!trunk && sw->switchportMode != Bridging::SwitchIntfConfig::modeAccess) continue;
      LabelSharing::SviInLifEntry record =
          LabelSharing::readSviInLifEntry(cliHelper, vlanIntfId, port, fapId, localCoreId, trunk);
      // The reader is not passed the LAG interface, so it is filled in here; the sort below
      // depends on it.
      record.lagIntfId = lagIntf;
      VELK_TRACE(7, fn << ": vlanId: " << vlanId.value() << ", phyIntfId: " << port
                       << ", memberTcamId: " << memberTcamId << ", systemTcamId: " << systemTcamId
                       << ", isTrunk: " << (trunk ? 1 : 0));
      entries.push_back(record);
   }
   // Two entries with the same LAG interface compare as 0 on the first key and are then ordered by
   // their port names.
   std::stable_sort(entries.begin(), entries.end(),
                    [](const LabelSharing::SviInLifEntry& a, const LabelSharing::SviInLifEntry& b) {
                       const int lag = Zonet::compareIntfName(a.lagIntfId, b.lagIntfId);
                       if (lag != 0) return lag < 0;
                       return Zonet::compareIntfName(a.intfId, b.intfId) < 0;
                    });
   return entries;
}

}  // namespace Hardware::VelkTunnel
