#pragma once
// The lab's sub-interfaces as functions of their position, shared by the
// lab's objects, its chunk and the benchmarks' hand writers.
//
// Sub-interface j (below spec.subIntfs) has parent j % 72: Ethernet1 to
// Ethernet64, or Port-Channel1 to Port-Channel8, whose two members (Ethernet65
// and up, two by two) sit on neighbouring FAPs. Its VLAN is 1 + j / 72, its
// in-LIF index its configuration rank (below) in bank 2; it is bridged when j
// is even, routed when odd.
// Each (sub-interface, physical port) is one unit: one ISEM entry, one row.
// Ethernet k has system port k, FAP (k - 1) % fapCount, FAP port
// (k - 1) / fapCount + 1 and VLAN domain k. The objects assume a Jericho2 lab:
// bridged egress reads the EEDB at the local out-LIF, routed egress the ESEM
// payload.

#include <cstdint>
#include <string>

#include "Hardware/Velk/PortMap.h"
#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "LabSpec.h"
#include "TolmAccel/FapId.h"

namespace velklab {

inline constexpr std::uint32_t subIntfParents = 72;
inline constexpr std::uint32_t subIntfEthernetParents = 64;
inline constexpr std::uint32_t subIntfPortChannels = 8;
inline constexpr std::uint32_t subIntfPorts = subIntfEthernetParents + 2 * subIntfPortChannels;

// Ethernet k, 1 to subIntfPorts.
std::string labPortName(std::uint32_t k);
Hardware::Velk::PortMap labPortMap(const LabSpec& spec, std::uint32_t k);

struct SubIntfLabUnit {
   std::uint32_t subIntf;  // j
   std::uint32_t member;   // 0, or 1 for a port-channel's second member
   std::uint32_t port;     // Ethernet k
};

// The units in the order of their ISEM entries, below subIntfUnits(spec).
std::uint32_t subIntfUnits(const LabSpec& spec);
SubIntfLabUnit subIntfUnit(std::uint32_t i);

std::string subIntfName(std::uint32_t j);
std::string subIntfParentName(std::uint32_t j);
bool subIntfIsPortChannel(std::uint32_t j);
// The members' ports of sub-interface j's port-channel.
std::uint32_t subIntfMemberPort(std::uint32_t j, std::uint32_t member);
std::uint16_t subIntfVlan(std::uint32_t j);
bool subIntfBridged(std::uint32_t j);

// Sub-interface j's position in the saved configuration, which lists
// interfaces by name: parent by parent (Ethernet1 to Ethernet64, then
// Port-Channel1 to Port-Channel8), each parent's VLANs in increasing order.
// An agent allocates the in-LIFs and out-LIFs in the order it configures the
// sub-interfaces, so they follow this rank, not j; and the sub-interface at
// rank r, the inverse.
std::uint32_t subIntfConfigRank(const LabSpec& spec, std::uint32_t j);
std::uint32_t subIntfAtConfigRank(const LabSpec& spec, std::uint32_t r);

// The ISEM entry of unit i.
Hardware::VelkTunnel::SemKeyWords subIntfIsemKey(const LabSpec& spec, const SubIntfLabUnit& u);
Hardware::VelkTunnel::SemPayload subIntfIsemPayload(const LabSpec& spec, const SubIntfLabUnit& u);

// Bridged egress: the global out-LIF, and a unit's local out-LIF.
std::uint32_t subIntfGlobalOutlif(const LabSpec& spec, std::uint32_t j);
std::uint32_t subIntfLocalOutlif(const LabSpec& spec, const SubIntfLabUnit& u);
// The tags and profile every egress entry of sub-interface j gives: the VLAN,
// no inner tag, profile VLAN % 64.
std::uint32_t subIntfEgressEve(std::uint32_t j);

// Routed egress: the ESEM key (VSI = the native VLAN, no VLAN domain on
// Jericho2) and its payload with the out-AC data.
Hardware::VelkTunnel::SemKeyWords subIntfEsemKey(std::uint32_t j);
Hardware::VelkTunnel::SemPayload subIntfEsemPayload(std::uint32_t j);

}  // namespace velklab
