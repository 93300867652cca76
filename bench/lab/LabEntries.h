#pragma once
// The lab's entries as functions of their position, so that readers check
// what they read back without keeping a copy.

#include <cstdint>
#include <string>

#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "Hardware/Velk/PortMap.h"
#include "Hardware/Velk/PpmcLabelSharingCliHelper.h"
#include "Hardware/VelkTunnel/AradLifBank.h"
#include "Hardware/VelkTunnel/AradLifEntry.h"
#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "LabSpec.h"
#include "TolmAccel/FapId.h"

namespace velklab {

struct SemLabEntry {
   Hardware::VelkTunnel::SemKeyWords key;
   TolmAccel::FapId fap;
   Hardware::VelkTunnel::SemPayload payload;
};

// Exact-match entry i (below spec.semEntries): an attachment-circuit key
// (VLAN domain, tag format, outer and inner VID) on one FAP, its payload
// naming in-LIF i modulo 2^17 of the attachment-circuit bank. The first are
// the sub-interfaces' single-tagged keys (LabSubIntfModel.h), the rest
// double-tagged.
SemLabEntry semEntry(const LabSpec& spec, std::uint32_t i);

// The in-LIF at an index of a bank: never the empty entry; an attachment
// circuit in bank 2.
Hardware::VelkTunnel::AradLifEntry inLifEntry(Hardware::VelkTunnel::AradLifBank bank,
                                              std::uint32_t index);

// showLabelSharingIsem's ports: 16 per FAP, Ethernet<p + 1001> on system port
// p + 1001, FAP p / 16, FAP port p % 16 + 101, core 0, VLAN domain p + 100;
// apart from subIntfMapping's ports (LabSubIntfModel.h), which start at 1.
inline constexpr std::uint32_t isemPortsPerFap = 16;
inline constexpr std::uint32_t isemFirstPort = 1001;
inline constexpr std::uint32_t isemFirstFapPort = 101;
std::uint32_t isemPorts(const LabSpec& spec);
std::string isemPortName(std::uint32_t port);
Hardware::Velk::PortMap isemPortMap(std::uint32_t port);
inline std::uint16_t isemPortVlanDomain(std::uint32_t port) {
   return static_cast<std::uint16_t>(port + 100);
}

// Label-sharing request i (below spec.isemRequests): sub-interface
// Ethernet<port + 1001>.<vlan> on its port's FAP with dot1q tag vlan, port
// i % ports and vlan i / ports + 1, configured with a non-zero 17-bit policy.
struct IsemLabRequest {
   std::uint32_t port;
   std::uint16_t vlan;
   Hardware::Velk::FapId fap;
   std::uint64_t policy;
   // Even requests have their ISEM entry; one in eight of those holds another policy.
   bool matched;
   bool mismatched;
   std::uint64_t entryPolicy;
};
IsemLabRequest isemRequest(const LabSpec& spec, std::uint32_t i);

// TCAM-sharing entry i (below spec.isemEntries): the entry of request 2i for
// the first isemRequests / 2, then entries of VLAN domains 200 to 499 that no
// request has, on FAP (i - isemRequests / 2) % fapCount. Every key once.
struct IsemLabEntry {
   std::uint16_t vlan;
   std::uint16_t vlanDomain;
   Hardware::Velk::FapId fap;
   std::uint64_t policy;
};
IsemLabEntry isemEntry(const LabSpec& spec, std::uint32_t i);
SemLabEntry isemSemEntry(const LabSpec& spec, std::uint32_t i);

// TPID registration i (below 65,536): TPID value i under a scattered 8-bit index.
Hardware::Velk::GlobalTpidInfo tpidEntry(std::uint32_t i);

// The PPMC entry at an index of a FAP's array: always valid.
Hardware::Velk::PpmcEntry ppmcLabEntry(Hardware::Velk::FapId fap, std::uint32_t index);

}  // namespace velklab
