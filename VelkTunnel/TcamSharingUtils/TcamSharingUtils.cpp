/*
 * Resolves a request's interface to an ingress VLAN domain and, separately, to a pair of dot1q
 * tags. For the domain, an interface leads to its system port, that to a port map, and the port
 * map to the tunnel data holding the domain; a port-channel goes through one of its members first.
 * The tags come from sub-interface configuration, the interface's own VLAN, the request or the
 * internal VLAN table. Failures come back as zeros with success false, so callers test the flag
 * and not the number. VlanDomainLookup sits on top of getVlanDomain and remembers one port's
 * answer between requests.
 */
#include "VelkTunnel/TcamSharingUtils/TcamSharingUtils.h"

#include <string>
#include <utility>

#include "Hardware/Velk/CoreMap.h"
#include "Hardware/Velk/VlanDomain.h"
#include "RapidTrace/TraceHandle.h"
#include "Vorn/Trace.h"

namespace Hardware::VelkTunnel {

namespace {

// Built on the first call, so tracing works however early that call comes.
const Vorn::TraceHandle& tcamSharingTrace() {
   static const Vorn::TraceHandle handle("TcamSharingUtils", false);
   return handle;
}

}  // namespace

#define TSU_TRACE(level, ...) VORN_TRACE(tcamSharingTrace(), level, __VA_ARGS__)
// A ring-buffer record of a message registered on its first use; the
// arguments are built only when the default handle has a trace file.
#define TSU_RECORD(text, ...)                                                          \
   do {                                                                                \
      RapidTrace::TraceHandle& rtHandle_ = RapidTrace::TraceHandle::defaultHandle();   \
      static const RapidTrace::MessageId rtMessage_ = rtHandle_.registerMessage(text); \
      if (rtHandle_.mtTraceFile()) rtHandle_.record(rtMessage_, {__VA_ARGS__});        \
   } while (0)

namespace {

constexpr std::uint16_t l3FloodVlanDomain = 27;

// The full name contains "L3Flood": of the interface names only those of the
// L3-flood kind do ("L3Flood<n>"), so the kind tells it without the name.
bool isL3FloodIntf(const Zonet::IntfId& intf) {
   return intf.isL3Flood();
}

// An interface without an entry gives systemPhyPortIdNone, which the callers hand on to portMap
// and coreMap without a check of their own.
Velk::SystemPhyPortId systemPhyPortOf(const Velk::Status& status, const Zonet::IntfId& intf) {
   auto i = status.systemPhyPort().find(intf);
   return i == status.systemPhyPort().end() ? Velk::systemPhyPortIdNone : i->second;
}

// The invalid port map without a status. A port map on the null FAP is not
// found, whatever its port and core say.
Velk::PortMap portMapOf(const Velk::Status::PtrConst& status, const Zonet::IntfId& intf) {
   return status ? status->portMap(systemPhyPortOf(*status, intf)) : Velk::PortMap::invalid();
}

// 0 for a port map without tunnel data.
const Velk::PerPortTunnelData* tunnelData(const Velk::VlanDomainStatus::PtrConst& vds,
                                          const Velk::PortMap& portMap) {
   return vds ? vds->vlanDomain(portMap) : nullptr;
}

// A 0 can mean no status object, no tunnel data or a stored 0. phyIntfVlanDomain and
// lagIntfVlanDomain pass it on as a success, while getVlanDomain refuses it for a port or its
// sub-interface.
std::uint16_t ingressVlanDomain(const Velk::VlanDomainStatus::PtrConst& vds,
                                const Velk::PortMap& portMap) {
   const Velk::PerPortTunnelData* d = tunnelData(vds, portMap);
   return d ? d->ingressVlanDomain : 0;
}

// The zeros carry no meaning by themselves: a domain of 0 is also returned with success true.
constexpr TcamSharingVlanDomainResponse domainFailed{0, false};
constexpr TcamSharingDot1qEncapResponse dot1qFailed{0, 0, false};

// The VLAN domain of a special port from its FAP port id; nothing for a port
// id without a row.
std::optional<std::uint16_t> specialPortVlanDomain(Velk::FapPortId p, Velk::LocalCoreId c) {
   // Port 0 gives 307 and port 159 gives 466.
   if (p <= 159) return static_cast<std::uint16_t>(p + 307);
   // Tested before the rows that depend on the core, so 240 gives 10 whatever the core is.
   if (p == 240) return 10;
   // This row and the next move with the core: on core 1, port 233 gives VlanDomain(12) and port
   // 219 gives VlanDomain(14).
   if (p == c + 232u) return Velk::VlanDomain(c + 11u).value();
   if (p == c + 218u) return Velk::VlanDomain(c + 13u).value();
   // Port 165 gives 15 and port 168 gives 18.
   if (p >= 165 && p <= 168) return static_cast<std::uint16_t>(p - 150);
   // Single ports that follow no formula. A port id missing here ends as "Unhandled" in
   // jericho2IngressVlanDomain.
   switch (p) {
      case 230:
         return 22;
      case 255:
         return 26;
      case 160:
         return 20;
      case 162:
         return 21;
      case 170:
         return 24;
      case 171:
         return 25;
      case 178:
         return 23;
      default:
         return std::nullopt;
   }
}

// The Jericho2 ingress VLAN domain of intf's port map. What the chip-family
// rule would stop the process on is status data here: it gives the
// unsuccessful response instead.
TcamSharingVlanDomainResponse jericho2IngressVlanDomain(const Velk::Status::PtrConst& status,
                                                        const Velk::VlanDomainStatus::PtrConst& vds,
                                                        const Zonet::IntfId& intf) {
   const Velk::PortMap pm = portMapOf(status, intf);
   // The status is tested as well as the port map because it is dereferenced from here on.
   if (!status || pm.isInvalid()) {
      TSU_TRACE(0, "jericho2IngressVlanDomain"
                       << ": portMap not found for: " << intf);
      TSU_RECORD("jericho2IngressVlanDomain: portMap not found for: ", intf.shortName());
      return domainFailed;
   }
   // A FAP without a recorded type passes; only one recorded as Jericho is refused.
   const Velk::FapType* fapType = status->fapType(pm.fapId);
   if (fapType && *fapType == Velk::fapTypeJericho) {
      TSU_TRACE(0, "jericho2IngressVlanDomain"
                       << ": check failed: fapType != Hardware::Velk::fapTypeJericho() for: "
                       << intf);
      TSU_RECORD(
          "jericho2IngressVlanDomain: check failed: fapType != Hardware::Velk::fapTypeJericho() "
          "for: ",
          intf.shortName());
      return domainFailed;
   }
   // The core is looked up through the interface the status holds for this port map, not through
   // intf. If there is none, the empty id is looked up instead, and a missing core map gives
   // localCoreIdNone.
   const Zonet::IntfId* pmIntf = status->portMapIntf(pm);
   const Zonet::IntfId port = pmIntf ? *pmIntf : Zonet::IntfId();
   const Velk::CoreMap* coreMap = status->coreMap(systemPhyPortOf(*status, port));
   const Velk::LocalCoreId core = coreMap ? coreMap->localCoreId : Velk::localCoreIdNone;
   // The revision only feeds the "Unhandled" trace below; it has no part in the answer.
   const Velk::FapRevision* rev = status->fapRevision(pm.fapId);
   const Velk::FapRevision revision = rev ? *rev : 0;

   // Tunnel data wins over the special port table, which is consulted only when there is none.
   if (const Velk::PerPortTunnelData* d = tunnelData(vds, pm)) {
      // The response has room for one domain, so both directions must agree: ingress 5 with egress
      // 7 fails, 5 with 5 gives 5.
      if (d->ingressVlanDomain != d->egressVlanDomain) {
         TSU_TRACE(0, "jericho2IngressVlanDomain"
                          << ": ingress/egress vlanDomain need to be in sync, check VelkTunnel: "
                          << intf);
         TSU_RECORD(
             "jericho2IngressVlanDomain: ingress/egress vlanDomain need to be in sync, check "
             "VelkTunnel: ",
             intf.shortName());
         return domainFailed;
      }
      return {d->ingressVlanDomain, true};
   }
   if (auto domain = specialPortVlanDomain(pm.fapPortId, core)) return {*domain, true};
   TSU_TRACE(0, "jericho2IngressVlanDomain"
                    << ": Unhandled " << port << " fapPortId: " << pm.fapPortId
                    << " fapRev: " << revision);
   TSU_RECORD("jericho2IngressVlanDomain: Unhandled ", port.shortName(),
              std::to_string(pm.fapPortId), std::to_string(revision));
   return domainFailed;
}

}  // namespace

// Success means that a port map was found, not that the domain is set: a port without tunnel data
// gives {0, true}. A null status fails as a missing port map does.
TcamSharingVlanDomainResponse phyIntfVlanDomain(
    const Velk::Status::PtrConst& status, const Velk::VlanDomainStatus::PtrConst& vlanDomainStatus,
    const Zonet::IntfId& intf) {
   if (!Zonet::EthIntfId::isEthIntfId(intf)) {
      TSU_TRACE(0, "phyIntfVlanDomain"
                       << ": check failed: Zonet::EthIntfId::isEthIntfId( phyIntfId ) for: "
                       << intf);
      TSU_RECORD(
          "phyIntfVlanDomain: check failed: Zonet::EthIntfId::isEthIntfId( phyIntfId ) for: ",
          intf.shortName());
      return domainFailed;
   }
   const Velk::PortMap pm = portMapOf(status, intf);
   // Traced before the validity test, so level 7 shows an invalid port map too.
   TSU_TRACE(7, "phyIntfVlanDomain"
                    << ": portMap: " << pm);
   if (pm.isInvalid()) {
      TSU_TRACE(0, "phyIntfVlanDomain"
                       << ": portMap not found for: " << intf);
      TSU_RECORD("phyIntfVlanDomain: portMap not found for: ", intf.shortName());
      return domainFailed;
   }
   return {ingressVlanDomain(vlanDomainStatus, pm), true};
}

// Takes the first match in member order. With members on FAP 1, on FAP 2 core 0 and on FAP 2 core
// 1, a request for FAP 2 core 1 gets the third one's domain, and one for FAP 2 with
// localCoreIdNone gets the second's.
TcamSharingVlanDomainResponse lagIntfVlanDomain(
    const Interface::EthLagIntfStatusDir::PtrConst& ethLagIntfStatusDir,
    const Velk::Status::PtrConst& status, const Velk::VlanDomainStatus::PtrConst& vlanDomainStatus,
    const Zonet::IntfId& lagIntf, Velk::FapId fapId, Velk::LocalCoreId localCoreId) {
   const Interface::EthLagIntfStatus::PtrConst lag =
       ethLagIntfStatusDir ? ethLagIntfStatusDir->intfStatus(lagIntf) : nullptr;
   if (!lag || !status) return domainFailed;
   for (const auto& [memberId, memberStatus] : lag->member()) {
      const Velk::PortMap pm = portMapOf(status, memberId);
      if (pm.isInvalid() || pm.fapId != fapId) continue;
      // A member without a core map can match only when no particular core is asked for.
      const Velk::CoreMap* coreMap = status->coreMap(systemPhyPortOf(*status, memberId));
      if (localCoreId == Velk::localCoreIdNone ||
          (coreMap && coreMap->localCoreId == localCoreId)) {
         // The search ends at the first matching member even if its domain is 0; later members are
         // not tried for a better value.
         return {ingressVlanDomain(vlanDomainStatus, pm), true};
      }
   }
   return domainFailed;
}

// Splits requests three ways: interfaces that are neither sub-interfaces nor holders of an
// internal VLAN, then port-channels with their sub-interfaces, then single ports with theirs. Only
// the first group can reach the Jericho2 special port table.
TcamSharingVlanDomainResponse getVlanDomain(
    const Interface::EthLagIntfStatusDir::PtrConst& ethLagIntfStatusDir,
    const Velk::Status::PtrConst& status, const Velk::VlanDomainStatus::PtrConst& vlanDomainStatus,
    const TcamSharingRequest& request, const IntfVlanId::Table::PtrConst& intfVlanIdTable,
    Velk::LocalCoreId localCoreId) {
   const Zonet::IntfId& intf = request.intfId;
   const bool subIntf = Zonet::SubIntfId::isSubIntfId(intf);
   // Without a table no interface counts as having an internal VLAN, so one that is not a
   // sub-interface takes the switched branch.
   const bool internalVlan = intfVlanIdTable && !intfVlanIdTable->internalVlanId(intf).isNone();

   if (!subIntf && !internalVlan) {
      // Switched and L3-flood interfaces.
      if (isL3FloodIntf(intf)) return {l3FloodVlanDomain, true};
      // Domain 0 is a valid answer here, not a failure: it is given when there is no status or the
      // chip is not Jericho2. The L3-flood test comes first because it needs no status.
      if (!status || status->fapType() != Velk::fapTypeJericho2) return {0, true};
      return jericho2IngressVlanDomain(status, vlanDomainStatus, intf);
   }

   // From here on port is what gets looked up, as port maps and port-channel members are sought
   // under the parent; intf stays for the kind tests and the traces.
   const Zonet::IntfId port = subIntf ? Zonet::SubIntfId::parentIntfId(intf) : intf;
   // The request's own interface: a port-channel sub-interface has its
   // parent's kind, so it takes this branch too.
   if (Zonet::PortChannelIntfId::isPortChannelIntfId(intf)) {
      TSU_TRACE(7, "getVlanDomain"
                       << ": port-channel subintf: " << intf);
      TSU_RECORD("getVlanDomain: port-channel subintf: ", intf.shortName());
      const Interface::EthLagIntfStatus::PtrConst lag =
          ethLagIntfStatusDir ? ethLagIntfStatusDir->intfStatus(port) : nullptr;
      // This test and the one for no members repeat failures lagIntfVlanDomain would return
      // anyway. They are made here because that function writes no trace.
      if (!lag) {
         TSU_TRACE(0, "getVlanDomain"
                          << ": parentPortChanStatus not found");
         TSU_RECORD("getVlanDomain: parentPortChanStatus not found");
         return domainFailed;
      }
      const std::size_t members = lag->member().size();
      TSU_TRACE(7, "getVlanDomain"
                       << ": memberId size: " << members);
      TSU_RECORD("getVlanDomain: memberId size: ", std::to_string(members));
      if (members == 0) {
         TSU_TRACE(0, "getVlanDomain"
                          << ": portChan " << port << " has no members. ");
         TSU_RECORD("getVlanDomain: portChan  has no members. ", port.shortName());
         return domainFailed;
      }
      return lagIntfVlanDomain(ethLagIntfStatusDir, status, vlanDomainStatus, port, request.fapId,
                               localCoreId);
   }

   const Velk::PortMap pm = portMapOf(status, port);
   TSU_TRACE(7, "getVlanDomain"
                    << ": portMap: " << pm);
   if (pm.isInvalid()) {
      TSU_TRACE(0, "getVlanDomain"
                       << ": portMap not found for port-subintf: " << intf);
      TSU_RECORD("getVlanDomain: portMap not found for port-subintf: ", intf.shortName());
      return domainFailed;
   }
   const std::uint16_t domain = ingressVlanDomain(vlanDomainStatus, pm);
   // Unlike the switched and port-channel branches, this one treats 0 as not found, whether the
   // tunnel data is missing or holds 0.
   if (domain == 0) {
      TSU_TRACE(0, "getVlanDomain"
                       << ": vlanDomain not found for subintf:" << intf);
      TSU_RECORD("getVlanDomain: vlanDomain not found for subintf:", intf.shortName());
      return domainFailed;
   }
   // An L3-flood interface gets this far only as a sub-interface or with an internal VLAN. Its
   // port must then have a domain, but the fixed one is returned in its place.
   return {isL3FloodIntf(intf) ? l3FloodVlanDomain : domain, true};
}

VlanDomainLookup::VlanDomainLookup(Interface::EthLagIntfStatusDir::PtrConst ethLagIntfStatusDir,
                                   Velk::Status::PtrConst status,
                                   Velk::VlanDomainStatus::PtrConst vlanDomainStatus,
                                   IntfVlanId::Table::PtrConst intfVlanIdTable,
                                   Velk::LocalCoreId localCoreId)
    : ethLagIntfStatusDir_(std::move(ethLagIntfStatusDir)),
      status_(std::move(status)),
      vlanDomainStatus_(std::move(vlanDomainStatus)),
      intfVlanIdTable_(std::move(intfVlanIdTable)),
      localCoreId_(localCoreId) {}

// Keeps one port at a time. For sub-interfaces of ports A, A, B, A in turn, the second request is
// answered from the kept domain and the other three are resolved. Nothing here notices a change in
// the tables, so a kept answer lasts until another request replaces it.
TcamSharingVlanDomainResponse VlanDomainLookup::operator()(const TcamSharingRequest& request) {
   const Zonet::IntfId& intf = request.intfId;
   // What getVlanDomain reads of a sub-interface of an Ethernet port without
   // an internal VLAN is its port's map and tunnel data alone.
   const bool portSubIntf = Zonet::SubIntfId::isSubIntfId(intf) &&
                            !Zonet::PortChannelIntfId::isPortChannelIntfId(intf) &&
                            !(intfVlanIdTable_ && !intfVlanIdTable_->internalVlanId(intf).isNone());
   // A kept answer skips getVlanDomain and with it the trace lines, so it may be used only when
   // nobody is recording them.
   const bool quiet =
       !tcamSharingTrace().enabled(7) && !RapidTrace::TraceHandle::defaultHandle().mtTraceFile();
   if (!portSubIntf || !quiet) {
      // Forgets the kept port, so keptDomain gives nothing after a request that went past the
      // cache.
      port_ = Zonet::IntfId();
      return getVlanDomain(ethLagIntfStatusDir_, status_, vlanDomainStatus_, request,
                           intfVlanIdTable_, localCoreId_);
   }
   const Zonet::IntfId port = Zonet::SubIntfId::parentIntfId(intf);
   // The empty id stands for nothing kept, so it must not match a parent id that is itself empty.
   if (!port_.isEmpty() && port == port_) return {domain_, true};
   const TcamSharingVlanDomainResponse r = getVlanDomain(
       ethLagIntfStatusDir_, status_, vlanDomainStatus_, request, intfVlanIdTable_, localCoreId_);
   // Only an answer found is kept: a failure is traced at every request.
   port_ = r.success ? port : Zonet::IntfId();
   // After a failure this value is not read, because port_ is empty then.
   domain_ = r.vlanDomain;
   return r;
}

// Answers from the configuration alone; the request supplies the interface for the traces, and the
// parent is worked out for them only.
TcamSharingDot1qEncapResponse getSubIntfDot1qEncap(const Interface::SubIntfConfig* config,
                                                   const TcamSharingRequest& request) {
   const Zonet::IntfId& intf = request.intfId;
   const Zonet::IntfId parent = Zonet::SubIntfId::parentIntfId(intf);
   TSU_TRACE(7, "getDot1qEncap"
                    << ": normalizing subintf: " << intf);
   TSU_RECORD("getDot1qEncap: normalizing subintf: ", intf.shortName());
   TSU_TRACE(7, "getDot1qEncap"
                    << ": parentIntf: " << parent);
   TSU_RECORD("getDot1qEncap: parentIntf: ", parent.shortName());
   if (!config) {
      TSU_TRACE(0, "getDot1qEncap"
                       << ": subinterface does not exist: " << intf);
      TSU_RECORD("getDot1qEncap: subinterface does not exist: ", intf.shortName());
      return dot1qFailed;
   }
   const Bridging::Dot1qEncap encap = config->dot1qEncap();
   TSU_TRACE(7, "getDot1qEncap"
                    << ": after: SubIntfConfig(intfId=" << config->intfId() << ", dot1qEncap=<"
                    << encap.outerTag << "," << encap.innerTag << ">)");
   TSU_TRACE(7, "getDot1qEncap"
                    << ": final subintf dot1qEncap: <" << encap.outerTag << "," << encap.innerTag
                    << ">");
   TSU_RECORD("getDot1qEncap: final subintf dot1qEncap: ", std::to_string(encap.outerTag),
              std::to_string(encap.innerTag));
   // The pair is compared as a whole, so one that differs from the default in a single tag is
   // accepted.
   if (encap == Bridging::Dot1qEncap{}) {
      TSU_TRACE(0, "getDot1qEncap"
                       << ": dot1qEncap not found for subintf: " << intf);
      TSU_RECORD("getDot1qEncap: dot1qEncap not found for subintf: ", intf.shortName());
      return dot1qFailed;
   }
   return {encap.outerTag, encap.innerTag, true};
}

// The kinds are tried in a fixed order, sub-interfaces first, so a sub-interface answers with its
// configured tags even if the table holds an internal VLAN for it. The other kinds have a single
// tag and return 0 as the inner one.
TcamSharingDot1qEncapResponse getDot1qEncap(
    const Interface::SubIntfConfigDir::PtrConst& subIntfConfigDir,
    const IntfVlanId::Table::PtrConst& intfVlanIdTable, const TcamSharingRequest& request) {
   const Zonet::IntfId& intf = request.intfId;
   if (Zonet::SubIntfId::isSubIntfId(intf)) {
      // Held in a local for the length of the call, since getSubIntfDot1qEncap takes a bare
      // pointer. A missing directory looks the same as a missing configuration.
      const Interface::SubIntfConfig::PtrConst config =
          subIntfConfigDir ? subIntfConfigDir->intfConfig(intf) : nullptr;
      return getSubIntfDot1qEncap(config.get(), request);
   }
   if (Zonet::VlanIntfId::isVlanIntfId(intf)) {
      TSU_TRACE(7, "getDot1qEncap"
                       << ": SVI: " << intf);
      TSU_RECORD("getDot1qEncap: SVI: ", intf.shortName());
      // The SVI of VLAN 100 gives {100, 0, true} without reading any table.
      return {Zonet::VlanIntfId::vlanId(intf), 0, true};
   }
   if (isL3FloodIntf(intf)) {
      // Configuration data: no stop for a missing L3-flood VLAN.
      if (request.l3FloodPortVlanId == 0) {
         TSU_TRACE(0, "getDot1qEncap"
                          << ": check failed: l3FloodPortVlanId.value() for: " << intf);
         TSU_RECORD("getDot1qEncap: check failed: l3FloodPortVlanId.value() for: ",
                    intf.shortName());
         return dot1qFailed;
      }
      return {request.l3FloodPortVlanId, 0, true};
   }
   // A missing table and an interface without an internal VLAN both end in the failure below,
   // whereas getVlanDomain goes on with its switched branch.
   const Bridging::VlanIdOrNone internal =
       intfVlanIdTable ? intfVlanIdTable->internalVlanId(intf) : Bridging::VlanIdOrNone();
   if (!internal.isNone()) return {internal.value(), 0, true};
   TSU_TRACE(0, "getDot1qEncap"
                    << ": no internalVlanId for routed port " << intf);
   TSU_RECORD("getDot1qEncap: no internalVlanId for routed port ", intf.shortName());
   return dot1qFailed;
}

}  // namespace Hardware::VelkTunnel
