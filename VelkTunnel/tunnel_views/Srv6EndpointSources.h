#pragma once
// The three sources of the SRv6 endpoint views, each filling one ordered map
// for one call of a view: the configured SIDs, the tunnel-termination TCAM
// entries of their uSID blocks and the uSID exact-match entries of their node
// ids. The views fill all three before they write anything. With singleSid
// each keeps only the record the views look up for sid. A later record under
// a key already present replaces it.
//
// A missing table or status gives no records.

#include <cstdint>
#include <map>

#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/AradIhpLifTable.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/SemShadowTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationActionTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTable.h"
#include "Krell/Oxa/OxaPdSrv6EndpointConfig.h"
#include "VelkTcam/GrantStatus.h"
#include "VelkTunnel/Cli/Srv6EndpointEntries.h"
#include "Zonet/Ip6Prefix.h"

namespace Hardware::VelkTunnel {

using Srv6EndpointMap = std::map<Zonet::Ip6Prefix, Srv6EndpointUsidEntry>;
using Srv6EndpointTcamMap = std::map<Zonet::Ip6Prefix, Srv6EndpointUsidTcamEntry>;
using Srv6EndpointIsemMap = std::map<std::uint16_t, Srv6EndpointUsidIsemEntry>;

// The SID's uSID block: its first 32 bits as a /32 prefix.
Zonet::Ip6Prefix srv6UsidBlock(const Zonet::Ip6Prefix& sid);
// The SID's node id (CSID): address bytes 4 and 5, big-endian.
std::uint16_t srv6UsidNode(const Zonet::Ip6Prefix& sid) noexcept;

// The TCAM records of the blocks of SIDs taken in ascending order, found in
// one pass over the map: ascending SIDs have non-decreasing blocks. A block
// below the last one asked is looked up in the map.
class Srv6BlockRecords {
public:
   explicit Srv6BlockRecords(const Srv6EndpointTcamMap& map) : map_(map), at_(map.begin()) {}
   // Null when the block has no record.
   const Srv6EndpointUsidTcamEntry* find(const Zonet::Ip6Prefix& block);

private:
   const Srv6EndpointTcamMap& map_;
   Srv6EndpointTcamMap::const_iterator at_;
};

// The SID table of the endpoint configuration, with the behaviour and FEC or
// VRF texts of each SID. Corruption: an inconsistent first entry leaves the
// map empty, an inconsistent step ends the walk, an inconsistent value reads
// as the default configuration; each is reported once on the table.
void findSrv6EndpointInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                          const Krell::Oxa::OxaPdSrv6EndpointConfig* config,
                          Srv6EndpointMap& endpoints);

// The valid type-8 entries with policy label 0 of the grant of database 140
// whose action is of kind 2, with the in-LIF the action selects and that
// LIF's profile. An action below the offset gives the invalid LIF index
// (0x20000, profile 0); one past it raises the LIF index range exception.
void findSrv6EndpointTcamInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                              Srv6EndpointTcamMap& entries, const VelkTcam::GrantStatus* grants,
                              const TunnelTerminationTcamTable* tcam,
                              const TunnelTerminationActionTable* actions,
                              const AradIhpLifTable* lifs, Velk::FapType fapType,
                              const FapRevProperties::PtrConst& fapRevProperties);

// The entries of the exact-match table of key type 26 present on their
// mask's first FAP, by node id, with their in-LIF and its profile.
void findSrv6EndpointIsemInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                              Srv6EndpointIsemMap& entries, const SemShadowTable::PtrConst& table,
                              const AradIhpLifTable* lifs);

}  // namespace Hardware::VelkTunnel
