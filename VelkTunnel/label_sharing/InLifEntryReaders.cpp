// The InLIF entry readers of the label-sharing InLIF views.
#include <cinttypes>
#include <cstdio>
#include <optional>

#include "Hardware/Velk/DestinationId.h"
#include "Hardware/Velk/SystemTcamId.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "VelkTcam/TcamDbStatusInterface.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/TcamSharingUtils/TcamSharingUtils.h"
#include "VelkTunnel/label_sharing/InLifEntries.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {

// The bank an ISEM attachment-circuit result, and a port's default LIF, start in.
constexpr AradLifBank acBank = 2;
// 0x1000 is 4096, one above the largest 12-bit VLAN id, so no real tag can equal this marker.
constexpr std::uint16_t untaggedVid = 0x1000;

const char* trueFalse(bool b) {
   return b ? "true" : "false";
}

// Copies a type-4 or type-1 entry and its data fields into the record.
template <class Record>
bool copyAcMp(Record& r, const AradLifEntry& entry) {
   // Returns before touching the record, so a caller can go on to try the other entry type.
   if (entry.lifType() != AradLifAcMp::lifType) return false;
   // The typed entry is rebuilt from the raw dwords under the fixed type number; the data fields
   // are copied beside it because lifDataWord works from the record's own fields.
   r.acMpEntry = AradLifAcMp(AradLifEntry(AradLifAcMp::lifType, entry.dwords()));
   r.isAcMp = true;
   r.eei = entry.eei();
   r.lifGenericData1 = entry.lifGenericData1();
   r.lifGenericData0 = entry.lifGenericData0();
   return true;
}

// Does not check the type itself: a caller must already have found AradLifAcP2pToAc::lifType, or
// the dwords would be kept under the wrong type.
template <class Record>
void copyAcP2p(Record& r, const AradLifEntry& entry) {
   r.acP2pToAcEntry = AradLifAcP2pToAc(AradLifEntry(AradLifAcP2pToAc::lifType, entry.dwords()));
   r.isAcP2pToAc = true;
   r.eei = entry.eei();
   r.lifGenericData1 = entry.lifGenericData1();
   r.lifGenericData0 = entry.lifGenericData0();
}

// Without a LIF shadow the result is a default-constructed entry, so callers judge what they got
// by its type and not by a separate failure sign.
AradLifEntry readLif(const CliHelper& c, const VelkLifIndex& lif) {
   const auto shadow = c.lifShadow();
   return shadow ? shadow->lifEntry(lif) : AradLifEntry();
}

// The hardware index of TPID 0x8100 on Jericho2, 0 on other systems.
std::uint8_t dot1qTpidIndex(const CliHelper& c) {
   // The profile is consulted only when the oldest FAP is a Jericho2; otherwise the index is 0
   // whatever the configuration holds.
   if (c.oldestFap() != Velk::fapTypeJericho2) return 0;
   const auto& profile = c.globalTpidProfileConfig();
   const Velk::GlobalTpidInfo* found = profile ? profile->tpidInfo(0x8100) : nullptr;
   // A missing profile configuration or a missing entry for 0x8100 falls back to a built-in
   // description, so an index can still be worked out.
   const Velk::GlobalTpidInfo info = found ? *found : Velk::GlobalTpidInfo{0x8100, 5};
   return info.hwTpidIndex(c.velkSystemStatus());
}

// Null covers both no bridging configuration and no entry for the interface; the object stays
// owned by the configuration.
const Bridging::SwitchIntfConfig* switchIntfConfig(const CliHelper& c, const Zonet::IntfId& intf) {
   const auto& bridging = c.bridgingConfig();
   return bridging ? bridging->switchIntfConfig(intf) : nullptr;
}

// Replaces a routed port's default LIF by the one its untagged traffic has in the ISEM. On success
// the index, entry and data fields in r are overwritten together; on failure r keeps the default
// index with isAcMp false.
void readRoutedPortUntagged(const CliHelper& c, DefaultLifEntry& r,
                            const Bridging::SwitchIntfConfig& config) {
   const char* fn = "readRoutedPortUntaggedInLifEntry";
   const TcamSharingRequest& request = r.request;
   const TcamSharingVlanDomainResponse domain =
       getVlanDomain(c.ethLagIntfStatusDir(), c.velkSystemStatus(), c.vlanDomainStatus(), request,
                     c.intfVlanIdTable(), Velk::localCoreIdNone);
   // Stays default-constructed when the VLAN domain is unknown, so that case falls through to the
   // failure traces below without a return of its own.
   InLifEntry entry;
   if (!domain.success) {
      VELK_TRACE(0, fn << " intfId:" << request.intfId << " no VLAN domain");
   } else {
      VELK_TRACE(7, fn << " intfId:" << request.intfId << " routed port nativeVlan:"
                       << config.nativeVlan << " vlanDomain:" << domain.vlanDomain);
      // The native VLAN serves as the outer id although the frame carries no tag; the TPID indices
      // are 0 because an untagged key does not use them.
      entry = readInLifEntryHelper(c, request, domain.vlanDomain, config.nativeVlan, 0, true, 0, 0);
   }
   if (entry.isAcMp && entry.acMpEntry.entry().lifType() == AradLifAcMp::lifType) {
      r.lifIndex = entry.lifIndex;
      r.lifIndexFound = entry.foundInIsem;
      r.acMpEntry = entry.acMpEntry;
      r.eei = entry.eei;
      r.lifGenericData1 = entry.lifGenericData1;
      r.lifGenericData0 = entry.lifGenericData0;
      r.isAcMp = true;
      return;
   }
   // Two traces follow: the first tells what the ISEM lookup gave, the second what the default LIF
   // still held in r contains.
   VELK_TRACE(0, "Failed to read routed port untagged inLif entry for "
                     << request.intfId << ", lif entry in shadow at index "
                     << entry.lifIndex.index() << ",  entry doesn't have type AcMp, has type "
                     << entry.acMpEntry.entry().lifType());
   VELK_TRACE(0, "Failed to read default inLif entry for "
                     << request.intfId << ", lif entry in shadow at index " << r.lifIndex.index()
                     << ",  entry doesn't have type AcMp, has type "
                     << readLif(c, r.lifIndex).lifType());
}

// An SVI member's LIF from the entry read for it; its data fields only from
// a type-4 entry.
template <class Entry>
void takeLif(SviInLifEntry& r, const Entry& e, bool found) {
   // The index and found flag are taken even when the entry has another type, so a view can tell a
   // LIF that was found but is of the wrong type from one that was not found.
   r.lifIndex = e.lifIndex;
   r.acMpEntry = e.acMpEntry;
   r.lifIndexFound = found;
   r.isAcMp = e.isAcMp;
   // For another type the data fields stay 0, and the record's lifDataWord is then 0 as well.
   if (e.isAcMp) {
      r.eei = e.eei;
      r.lifGenericData1 = e.lifGenericData1;
      r.lifGenericData0 = e.lifGenericData0;
   }
}

}  // namespace

std::string lifEntryToString(const AradLifEntry& entry) {
   // The longest text, with a 10-digit type and four 16-digit hexadecimal values, takes 168
   // characters, so the buffer holds it; snprintf bounds the write in any case.
   char text[256];
   std::snprintf(text, sizeof text,
                 "Entry found: AradLifEntry(type=%u, dword0=0x%" PRIx64 ", dword1=0x%" PRIx64
                 ", dword2=0x%" PRIx64 ", inLifData=0x%" PRIx64 ", isWellKnown=%u)",
                 entry.lifType(), entry.dword0(), entry.dword1(), entry.dword2(), entry.inLifData(),
                 entry.isWellKnown() ? 1u : 0u);
   return text;
}

namespace {

// The ISEM attachment-circuit key of a port's VLANs.
ISemKeyInAc acKey(std::uint16_t vlanDomain, std::uint16_t outerVid, std::uint16_t innerVid,
                  bool untagged, std::uint8_t outerTpidIndex, std::uint8_t innerTpidIndex) {
   // Starts from an all-zero key and sets only the fields the tag format uses: 0 for untagged, 2
   // for one tag, 3 for two. Outer 100 with inner 0 gives format 2 and one TPID index; outer 100
   // with inner 200 gives format 3 and both.
   ISemKeyInAc key(0, 0, 0, 0, semKeyType::isemInAc);
   key.vlanDomainIs(vlanDomain);
   // Set for the untagged format too, where it carries the VLAN the caller assigns to untagged
   // traffic.
   key.outerVidIs(outerVid);
   if (untagged) {
      key.tagFormatIs(0);
   } else if (innerVid == 0) {
      // An inner id of 0 means that there is no inner tag, so the inner TPID index passed by the
      // caller is ignored.
      key.tagFormatIs(2);
      key.outerTpidIndexIs(outerTpidIndex);
   } else {
      key.innerVidIs(innerVid);
      key.tagFormatIs(3);
      key.outerTpidIndexIs(outerTpidIndex);
      key.innerTpidIndexIs(innerTpidIndex);
   }
   return key;
}

// readInLifEntryHelper with the ISEM reader made by the caller, once for all
// the entries it reads.
InLifEntry readAcEntry(const CliHelper& cliHelper, const SemShadowTableReader::PtrConst& isem,
                       const TcamSharingRequest& request, std::uint16_t vlanDomain,
                       std::uint16_t outerVid, std::uint16_t innerVid, bool untagged,
                       std::uint8_t outerTpidIndex, std::uint8_t innerTpidIndex) {
   // The record fills up as the reading advances: the request first, then the ISEM result, then
   // the LIF entry. An early return therefore still names the interface and shows how far it got.
   InLifEntry r;
   r.request = request;
   const ISemKeyInAc key =
       acKey(vlanDomain, outerVid, innerVid, untagged, outerTpidIndex, innerTpidIndex);
   // The conversion raises for a FAP id out of range, so such a request ends in an exception and
   // not in a record marked as not found.
   const TolmAccel::FapId fap = TolmAccel::FapId::fromVelk(request.fapId);
   const SemPayload payload = semLookup(isem, fap, key);
   if (!semPresent(payload)) {
      const std::uint32_t mode = key.tagFormat();
      VELK_TRACE(0, "Failed to read inLif entry for "
                        << request.intfId << ", isem shadow doesn't contain ISemKeyInAc(vlanDomain="
                        << key.vlanDomain() << ", vid=" << key.outerVid()
                        << ", innerVid=" << key.innerVid() << ", innerOrOuter="
                        << (mode == 0   ? "no"
                            : mode == 2 ? "outer"
                                        : "inner")
                        << "), fapId=" << unsigned{fap.value()});
      return r;
   }
   r.foundInIsem = true;
   r.semPayload = semPayloadBasic(payload);
   // The ISEM result is only an index; together with the bank that attachment-circuit LIFs start
   // in, it addresses the LIF shadow.
   r.lifIndex = VelkLifIndex(r.semPayload.result(), acBank);
   const AradLifEntry entry = readLif(cliHelper, r.lifIndex);
   // The two types exclude each other, so at most one of isAcMp and isAcP2pToAc is set in the
   // record.
   if (copyAcMp(r, entry)) return r;
   if (entry.lifType() == AradLifAcP2pToAc::lifType) {
      copyAcP2p(r, entry);
      return r;
   }
   // For any other type foundInIsem stays true and the index stays filled, while both type flags
   // are false. Callers must test a type flag before they use an entry or its data fields.
   VELK_TRACE(0, "Failed to read inLif entry for "
                     << request.intfId << ", lif entry in shadow at index " << r.lifIndex.index()
                     << ", startingBank=" << unsigned{acBank.value}
                     << " doesn't have type AcMp, has type=" << entry.lifType()
                     << ". Sem payload used to compute index=" << r.lifIndex.index());
   VELK_TRACE(0, "Entry found: " << lifEntryToString(entry));
   return r;
}

}  // namespace

InLifEntry readInLifEntryHelper(const CliHelper& cliHelper, const TcamSharingRequest& request,
                                std::uint16_t vlanDomain, std::uint16_t outerVid,
                                std::uint16_t innerVid, bool untagged, std::uint8_t outerTpidIndex,
                                std::uint8_t innerTpidIndex) {
   // Makes a new ISEM reader for each call, which suits single lookups; a reading of many
   // interfaces shares the one in InLifCoreReads.
   return readAcEntry(cliHelper, semReader(cliHelper.semShadow(), semKeyType::isemInAc), request,
                      vlanDomain, outerVid, innerVid, untagged, outerTpidIndex, innerTpidIndex);
}

// The result belongs to the FAP and core it was made for: its InLIF layout and VLAN domains must
// not be used for requests of another core.
InLifCoreReads inLifCoreReads(const CliHelper& cliHelper, Velk::FapId fapId,
                              Velk::LocalCoreId localCoreId) {
   InLifCoreReads core;
   core.tpidIndex = dot1qTpidIndex(cliHelper);
   core.isem = semReader(cliHelper.semShadow(), semKeyType::isemInAc);
   core.domains =
       VlanDomainLookup(cliHelper.ethLagIntfStatusDir(), cliHelper.velkSystemStatus(),
                        cliHelper.vlanDomainStatus(), cliHelper.intfVlanIdTable(), localCoreId);
   // Without a core there is no TCAM to ask about, so the layout stays default-constructed.
   if (localCoreId != Velk::localCoreIdNone) {
      core.inLifData = VelkTcam::TcamDbStatusInterface::tcamDbStatusInterface().getInLifData(
          Velk::fapLocalCoreIdToSystemTcamId(cliHelper.velkSystemStatus().get(), fapId,
                                             localCoreId));
   }
   return core;
}

InLifEntry readInLifEntry(const CliHelper& cliHelper, const TcamSharingRequest& request,
                          Velk::LocalCoreId localCoreId) {
   // Builds the shared lookups for this one request and discards them; a loop over interfaces
   // should make them once and call the other overload.
   InLifCoreReads core = inLifCoreReads(cliHelper, request.fapId, localCoreId);
   return readInLifEntry(cliHelper, request, localCoreId, core);
}

InLifEntry readInLifEntry(const CliHelper& cliHelper, const TcamSharingRequest& request,
                          Velk::LocalCoreId localCoreId, InLifCoreReads& core) {
   const CliHelper& c = cliHelper;
   // A sub-interface's configuration is looked up once, for its tags and for
   // its flexible encapsulation.
   const bool subIntf = request.intfId.isSubIntf();
   const auto& dir = c.subIntfConfigDir();
   // Stays null for an interface that is not a sub-interface, which also rules out the
   // flexible-encapsulation test further down.
   const Interface::SubIntfConfig::PtrConst config =
       subIntf && dir ? dir->intfConfig(request.intfId) : nullptr;
   const TcamSharingDot1qEncapResponse dot1q =
       subIntf ? getSubIntfDot1qEncap(config.get(), request)
               : getDot1qEncap(dir, c.intfVlanIdTable(), request);
   // The kept domains apply only to the core they were built for; a request for another core takes
   // the direct lookup.
   const TcamSharingVlanDomainResponse domain =
       localCoreId == core.domains.localCoreId()
           ? core.domains(request)
           : getVlanDomain(c.ethLagIntfStatusDir(), c.velkSystemStatus(), c.vlanDomainStatus(),
                           request, c.intfVlanIdTable(), localCoreId);

   bool untagged = false;
   if (config && config->flexEncap()) {
      const Omba::VlanTagEncap encap = c.subIntfL2L3Encap(config);
      // Both ids must be the untagged marker: outer 0x1000 with inner 0x1000 is untagged, while
      // outer 100 with inner 0x1000 is not. A default-constructed encapsulation does not count as
      // untagged.
      untagged = !Omba::VlanTagEncap::isEq(encap, Omba::VlanTagEncap{}) &&
                 encap.outerVid == untaggedVid && encap.innerVid == untaggedVid;
   }

   InLifEntry r;
   r.request = request;
   // An untagged sub-interface needs no dot1q tags, since its key uses the parent's native VLAN,
   // but the VLAN domain is part of both kinds of key.
   if ((!untagged && !dot1q.success) || !domain.success) {
      VELK_TRACE(0, "Failed to read inLif entry for "
                        << request.intfId
                        << ", dot1qEncapResponse.success() = " << trueFalse(dot1q.success)
                        << ", vlanDomainResponse.success() = " << trueFalse(domain.success)
                        << "\n");
      // Both responses go into the record so that the caller can see which of the two lookups
      // failed.
      r.dot1qEncapResponse = dot1q;
      r.vlanDomainResponse = domain;
      return r;
   }

   const std::uint8_t tpidIndex = core.tpidIndex;
   if (untagged) {
      const Zonet::IntfId parent = request.intfId.parentIntfId();
      // From here to the end of the block this name hides the sub-interface configuration above
      // and means the parent's switching configuration.
      const Bridging::SwitchIntfConfig* config = switchIntfConfig(c, parent);
      if (!config) {
         // Without the parent's switching configuration there is no native
         // VLAN to key the untagged entry with: not found.
         VELK_TRACE(0, "Failed to read inLif entry for "
                           << request.intfId << ", no switchIntfConfig for parent " << parent);
         r.vlanDomainResponse = domain;
         return r;
      }
      // The assignment replaces the whole record, which is why the responses and the InLIF layout
      // are filled in only after it.
      r = readAcEntry(c, core.isem, request, domain.vlanDomain, config->nativeVlan, 0, true, 0, 0);
   } else {
      // The same TPID index is passed for both tags; for a single tag acKey leaves the inner one
      // out.
      r = readAcEntry(c, core.isem, request, domain.vlanDomain, dot1q.outerVlanTag,
                      dot1q.innerVlanTag, false, tpidIndex, tpidIndex);
      r.dot1qEncapResponse = dot1q;
   }
   r.vlanDomainResponse = domain;
   // Copied whether or not the entry was found, because the layout describes the core and not the
   // entry.
   if (localCoreId != Velk::localCoreIdNone) r.inLifData = core.inLifData;
   return r;
}

namespace {

// The key readInLifEntry will look a sub-interface up with, when what is at
// hand tells it: a tagged sub-interface without flexible encapsulation, of a
// port whose VLAN domain the core's lookup keeps.
std::optional<ISemKeyInAc> expectedKey(const Interface::SubIntfConfigDir& dir,
                                       const Zonet::IntfId& intf, const InLifCoreReads& core) {
   // Refuses whenever the key would need more lookups than those at hand. A missing or wrong guess
   // costs only the benefit of the hint, since readInLifEntry works out its own key.
   const Interface::SubIntfConfig::PtrConst config = dir.intfConfig(intf);
   if (!config || config->flexEncap()) return std::nullopt;
   const Bridging::Dot1qEncap encap = config->dot1qEncap();
   // An empty encapsulation has no tag to build a key from.
   if (encap == Bridging::Dot1qEncap{}) return std::nullopt;
   // Asks only for a domain the lookup already keeps, so the shared lookups stay unchanged.
   const std::optional<std::uint16_t> domain = core.domains.keptDomain(intf);
   if (!domain) return std::nullopt;
   return acKey(*domain, encap.outerTag, encap.innerTag, false, core.tpidIndex, core.tpidIndex);
}

}  // namespace

const std::optional<ISemKeyInAc>& InLifReadAhead::key(std::size_t row) {
   // Four slots are enough because only the rows one, two and three ahead are asked for. At i = 5
   // these are rows 6, 7 and 8, in slots 2, 3 and 0, and row 8 takes the slot that row 4 had.
   Expected& e = keys_[row % keys_.size()];
   if (e.row != row) {
      // The row is noted even when no key results, so a refusal is remembered and not worked out
      // again at the next two stages. The initial SIZE_MAX matches no real row.
      e.row = row;
      const auto& dir = cliHelper_.subIntfConfigDir();
      e.key = dir ? expectedKey(*dir, intfs_[row], core_) : std::nullopt;
   }
   return e.key;
}

void InLifReadAhead::operator()(std::size_t i) {
   const auto& dir = cliHelper_.subIntfConfigDir();
   if (!dir) return;
   const std::size_t n = intfs_.size();
   // The configuration's index, entry and object six, five and four ahead.
   for (int stage = 0; stage < 3; ++stage) {
      // At i = 10 this hints stage 0 for row 16, stage 1 for row 15 and stage 2 for row 14, so
      // each later call carries a row one stage further. The first rows of the list miss the early
      // stages, which costs time but changes no result.
      const std::size_t row = i + 6 - static_cast<std::size_t>(stage);
      if (row < n) dir->prefetch(intfs_[row], stage);
   }
   if (!core_.isem) return;
   // The ISEM slot three ahead, its entry two ahead, the in-LIF one ahead.
   if (i + 3 < n) {
      // The key is worked out here for the first time, one call after the last stage of the row's
      // configuration was hinted, so reading that configuration should no longer wait.
      if (const auto& k = key(i + 3)) core_.isem->prefetch(*k, 0);
   }
   if (i + 2 < n) {
      if (const auto& k = key(i + 2)) core_.isem->prefetch(*k, 1);
   }
   const auto& lifs = cliHelper_.lifShadow();
   // A hint never raises: a FAP id out of range is left to the read.
   if (!lifs || fapId_ > TolmAccel::FapId::nullValue || i + 1 >= n) return;
   // The reference points into a slot of keys_ and holds until a row sharing that slot is asked
   // for; nothing below asks for another key.
   const auto& k = key(i + 1);
   if (!k) return;
   // This is a real lookup and not a hint: the LIF index is known only from the payload, whose
   // slot and entry the two calls before have hinted.
   const SemPayload payload = semLookup(core_.isem, TolmAccel::FapId::fromVelk(fapId_), *k);
   if (!semPresent(payload)) return;
   const std::uint32_t index = semPayloadBasic(payload).result();
   // The index is checked before a VelkLifIndex is made of it; one above the null index gets no
   // hint.
   if (index <= VelkLifIndex::null) lifs->prefetchLifEntry(VelkLifIndex(index, acBank));
}

// Goes from the interface to its system port, to the port map, to the mapped LIF index and then to
// the LIF entry. Each failing step traces its reason and returns the record as far as it was
// filled.
DefaultLifEntry readDefaultLifEntry(const CliHelper& cliHelper, const TcamSharingRequest& request,
                                    const Zonet::IntfId& intfId) {
   const CliHelper& c = cliHelper;
   DefaultLifEntry r;
   r.request = request;
   const auto& status = c.velkSystemStatus();
   if (!status || !status->portMapValid()) {
      VELK_TRACE(0, "Failed to default InLif entry for " << request.intfId
                                                         << " because the port map is invalid");
      return r;
   }
   auto port = status->systemPhyPort().find(request.intfId);
   if (port == status->systemPhyPort().end()) {
      VELK_TRACE(0, "Failed to default InLif entry for "
                        << request.intfId << " because the interface is not in velkStatus");
      return r;
   }
   const Velk::PortMap portMap = status->portMap(port->second);
   if (portMap.fapId != request.fapId) {
      // Two views of the platform's state disagree: the entry is not found.
      VELK_TRACE(0, "Failed to default InLif entry for "
                        << request.intfId << ": portMap.fapId() == request.fapId() fails, request="
                        << request.stringValue()
                        << " fapId doesn't match velkStatus portMap=" << portMap.stringValue());
      return r;
   }
   const auto& mapping = c.defaultPortLifMapping();
   const VelkLifIndexStatebase* lif = mapping ? mapping->lifIndex(portMap) : nullptr;
   if (!lif) {
      VELK_TRACE(0, "Failed to default InLif entry for "
                        << request.intfId << " fapId " << portMap.fapId << " fapPort "
                        << portMap.fapPortId << " because its portMap is missing from "
                        << "defaultPortLifMapping");
      return r;
   }
   // Checked before the index object is built, so a bad mapping ends as not found; the null index
   // itself still passes.
   if (lif->index > VelkLifIndex::null) {
      VELK_TRACE(0, "Failed to default InLif entry for " << request.intfId << ": mapped LIF index "
                                                         << lif->index << " is above "
                                                         << VelkLifIndex::null);
      return r;
   }
   r.lifIndex = VelkLifIndex(lif->index, acBank);
   // Tells only that the mapping gave an index. If the entry turns out to have an unaccepted type,
   // this stays true while both type flags are false.
   r.lifIndexFound = true;

   const AradLifEntry entry = readLif(c, r.lifIndex);
   if (copyAcMp(r, entry)) return r;

   // An empty id lets the port govern itself; otherwise the switching mode is taken from the
   // interface the caller names.
   const Zonet::IntfId& governing = intfId.isEmpty() ? request.intfId : intfId;
   const Bridging::SwitchIntfConfig* config = switchIntfConfig(c, governing);
   // A point-to-point entry is accepted only where the governing interface is configured as
   // routed; without a switching configuration it counts as a failure.
   if (entry.lifType() == AradLifAcP2pToAc::lifType && config &&
       config->switchportMode == Bridging::SwitchIntfConfig::modeRouted) {
      const auto word = static_cast<std::uint32_t>(entry.dword0());
      // Bit 21 must be set for the 21 bits below it to be taken as a destination. With the word
      // 0x200005 the bit is set and 0x1fffff leaves 5 to decode.
      if (word & (1u << 21)) {
         const Velk::DestinationId dest =
             Velk::decodeDestId(Velk::fapTypeJericho2, word & 0x1fffff);
         // With this kind of destination the default LIF itself is the answer, and its
         // point-to-point entry is kept.
         if (dest.kind() == 2) {
            copyAcP2p(r, entry);
            return r;
         }
         // Only the low nine bits are compared: 0x210 leaves 0x10 and matches, 0x110 leaves 0x110
         // and does not. On a match the port's untagged ISEM entry is read in place of the default
         // LIF.
         if (dest.kind() == 10 && (dest.destination() & 0x1ff) == 0x10) {
            readRoutedPortUntagged(c, r, *config);
            return r;
         }
      }
   }
   VELK_TRACE(0, "Failed to read default inLif entry for "
                     << request.intfId << ", lif entry in shadow at index " << r.lifIndex.index()
                     << ",  entry doesn't have type AcMp, has type " << entry.lifType());
   return r;
}

// Untagged traffic enters through the member port's default LIF, tagged traffic through an ISEM
// entry keyed by the SVI's VLAN in the member's VLAN domain. In both cases takeLif reduces the
// result to the same record; lagIntfId is not set here.
SviInLifEntry readSviInLifEntry(const CliHelper& cliHelper, const Zonet::IntfId& vlanIntfId,
                                const Zonet::IntfId& intfId, Velk::FapId fapId,
                                Velk::LocalCoreId /*localCoreId*/, bool tagged) {
   const CliHelper& c = cliHelper;
   SviInLifEntry r;
   r.vlanIntfId = vlanIntfId;
   r.intfId = intfId;
   if (!tagged) {
      // The empty interface id makes the member port's own switching configuration decide.
      const DefaultLifEntry d =
          readDefaultLifEntry(c, {intfId, fapId, 0}, Zonet::IntfId::handleInitialized(""));
      takeLif(r, d, d.lifIndexFound);
      return r;
   }
   // The request names the VLAN interface, because the tags are derived from it; the VLAN domain
   // below is that of the member port.
   const TcamSharingRequest request{vlanIntfId, fapId, 0};
   const TcamSharingDot1qEncapResponse dot1q =
       getDot1qEncap(c.subIntfConfigDir(), c.intfVlanIdTable(), request);
   const TcamSharingVlanDomainResponse domain =
       phyIntfVlanDomain(c.velkSystemStatus(), c.vlanDomainStatus(), intfId);
   if (!dot1q.success || !domain.success) {
      VELK_TRACE(
          0, "Failed to read SviInLif entry for "
                 << vlanIntfId << ", dot1qEncapResponse.success() = " << trueFalse(dot1q.success)
                 << ", vlanDomainResponse.success() = " << trueFalse(domain.success) << "\n");
      // The record returned here names the two interfaces and leaves lifIndexFound false.
      return r;
   }
   const std::uint8_t tpidIndex = dot1qTpidIndex(c);
   // A tag of 0 means that the tag is absent, and its TPID index is passed as 0; for outer 100 and
   // inner 0 only the outer index is the looked-up one.
   const InLifEntry e = readInLifEntryHelper(
       c, request, domain.vlanDomain, dot1q.outerVlanTag, dot1q.innerVlanTag, false,
       dot1q.outerVlanTag ? tpidIndex : 0, dot1q.innerVlanTag ? tpidIndex : 0);
   // An ISEM hit on a point-to-point entry gives lifIndexFound true with isAcMp false, since this
   // record has no place for such an entry.
   takeLif(r, e, e.foundInIsem);
   return r;
}

}  // namespace Hardware::VelkTunnel::LabelSharing
