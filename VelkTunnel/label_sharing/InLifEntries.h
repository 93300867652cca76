#pragma once
// The InLIF entries behind label-sharing interfaces: a sub-interface's through
// its ISEM attachment-circuit key, a port's default LIF, and the LIF through
// which a member port carries an SVI's VLAN. Readers never stop on missing
// data: each record's flags say how far the reading got, and the reason goes
// to the level-0 trace of "VelkTunnelCli".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Hardware/Velk/PortMap.h"
#include "Hardware/VelkTunnel/AradLifAcMp.h"
#include "Hardware/VelkTunnel/AradLifAcP2pToAc.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "Hardware/VelkTunnel/SemShadowTableReader.h"
#include "Hardware/VelkTunnel/TcamSharingRequest.h"
#include "Hardware/VelkTunnel/VelkLifIndex.h"
#include "VelkTcam/InLifData.h"
#include "VelkTunnel/TcamSharingUtils/TcamSharingUtils.h"
#include "Zonet/IntfId.h"

namespace Hardware::VelkTunnel {
class CliHelper;
}

namespace Hardware::VelkTunnel::LabelSharing {

// The LIF data word of an entry's three data fields: EEI in bits 32 to 63,
// generic data 1 in bits 16 to 31, generic data 0 in bits 0 to 15.
constexpr std::uint64_t lifDataWord(std::uint32_t eei, std::uint16_t gd1,
                                    std::uint16_t gd0) noexcept {
   return std::uint64_t{eei} << 32 | std::uint64_t{gd1} << 16 | gd0;
}

struct InLifEntry {
   TcamSharingRequest request;
   VelkTcam::InLifData inLifData;
   TcamSharingDot1qEncapResponse dot1qEncapResponse;
   TcamSharingVlanDomainResponse vlanDomainResponse;
   SemPayloadBasic semPayload;
   VelkLifIndex lifIndex = VelkLifIndex::invalid();
   AradLifAcMp acMpEntry;
   AradLifAcP2pToAc acP2pToAcEntry;
   std::uint32_t eei = 0;
   std::uint16_t lifGenericData1 = 0;
   std::uint16_t lifGenericData0 = 0;
   bool foundInIsem = false;
   bool isAcMp = false;
   bool isAcP2pToAc = false;

   std::uint64_t lifDataWord() const noexcept {
      return LabelSharing::lifDataWord(eei, lifGenericData1, lifGenericData0);
   }
};

struct DefaultLifEntry {
   TcamSharingRequest request;
   VelkLifIndex lifIndex = VelkLifIndex::invalid();
   AradLifAcMp acMpEntry;
   AradLifAcP2pToAc acP2pToAcEntry;
   std::uint32_t eei = 0;
   std::uint16_t lifGenericData1 = 0;
   std::uint16_t lifGenericData0 = 0;
   bool lifIndexFound = false;
   bool isAcMp = false;
   bool isAcP2pToAc = false;

   std::uint64_t lifDataWord() const noexcept {
      return LabelSharing::lifDataWord(eei, lifGenericData1, lifGenericData0);
   }
};

struct SviInLifEntry {
   Zonet::IntfId vlanIntfId;
   Zonet::IntfId intfId;
   Zonet::IntfId lagIntfId;
   VelkLifIndex lifIndex = VelkLifIndex::invalid();
   AradLifAcMp acMpEntry;
   bool lifIndexFound = false;
   bool isAcMp = false;
   std::uint32_t eei = 0;
   std::uint16_t lifGenericData1 = 0;
   std::uint16_t lifGenericData0 = 0;

   std::uint64_t lifDataWord() const noexcept {
      return LabelSharing::lifDataWord(eei, lifGenericData1, lifGenericData0);
   }
};

// Looks the attachment-circuit key up on the request's FAP and reads its LIF.
// A FAP id above 128 raises the TolmAccel::FapId range error.
InLifEntry readInLifEntryHelper(const CliHelper& cliHelper, const TcamSharingRequest& request,
                                std::uint16_t vlanDomain, std::uint16_t outerVid,
                                std::uint16_t innerVid, bool untagged, std::uint8_t outerTpidIndex,
                                std::uint8_t innerTpidIndex);
// Resolves the request's VLANs and VLAN domain and reads its InLIF; the InLIF
// layout is that of the request's FAP core (none for core 6).
InLifEntry readInLifEntry(const CliHelper& cliHelper, const TcamSharingRequest& request,
                          Velk::LocalCoreId localCoreId);

// What the reads of one FAP core's requests share: the TPID index of the
// tags and the core's InLIF layout, looked up once by a view for all of them.
struct InLifCoreReads {
   std::uint8_t tpidIndex = 0;
   VelkTcam::InLifData inLifData;
   // The ISEM attachment-circuit table's reader.
   SemShadowTableReader::PtrConst isem;
   // The core's VLAN domains, a port's found once for its sub-interfaces.
   VlanDomainLookup domains;
};
InLifCoreReads inLifCoreReads(const CliHelper& cliHelper, Velk::FapId fapId,
                              Velk::LocalCoreId localCoreId);
// readInLifEntry with the core's shared lookups made.
InLifEntry readInLifEntry(const CliHelper& cliHelper, const TcamSharingRequest& request,
                          Velk::LocalCoreId localCoreId, InLifCoreReads& core);
// Hints what readInLifEntry of the interfaces after intfs[i] on fapId will
// read, a few interfaces ahead: their configurations, then the ISEM entries
// and in-LIFs of those whose key can be told from what is at hand, so that
// their cache misses overlap the reading of intfs[i]. No effect on what is
// read; a view calls it before each read with the core's shared lookups.
class InLifReadAhead {
public:
   InLifReadAhead(const CliHelper& cliHelper, const std::vector<Zonet::IntfId>& intfs,
                  Velk::FapId fapId, const InLifCoreReads& core) noexcept
       : cliHelper_(cliHelper), intfs_(intfs), fapId_(fapId), core_(core) {}
   // Before reading intfs[i].
   void operator()(std::size_t i);

private:
   // The key expected for intfs[row], worked out once for its three stages.
   const std::optional<ISemKeyInAc>& key(std::size_t row);

   const CliHelper& cliHelper_;
   const std::vector<Zonet::IntfId>& intfs_;
   Velk::FapId fapId_;
   const InLifCoreReads& core_;
   struct Expected {
      std::size_t row = SIZE_MAX;
      std::optional<ISemKeyInAc> key;
   };
   std::array<Expected, 4> keys_;
};
// The port's default LIF; intfId names the interface whose switching
// configuration governs the port (the empty id: the port itself).
DefaultLifEntry readDefaultLifEntry(const CliHelper& cliHelper, const TcamSharingRequest& request,
                                    const Zonet::IntfId& intfId);
SviInLifEntry readSviInLifEntry(const CliHelper& cliHelper, const Zonet::IntfId& vlanIntfId,
                                const Zonet::IntfId& intfId, Velk::FapId fapId,
                                Velk::LocalCoreId localCoreId, bool tagged);

// "Entry found: AradLifEntry(type=..., dword0=0x..., ..., isWellKnown=...)"
std::string lifEntryToString(const AradLifEntry& entry);

}  // namespace Hardware::VelkTunnel::LabelSharing

namespace Hardware::VelkTunnel {

// The SVI's entries on the member ports of one FAP core, ordered by the
// governing interface's name, then the port's.
std::vector<LabelSharing::SviInLifEntry> sviInLifEntriesPerPortForTcamId(
    const CliHelper& cliHelper, const Zonet::IntfId& vlanIntfId, Velk::FapId fapId,
    Velk::LocalCoreId localCoreId);

}  // namespace Hardware::VelkTunnel
