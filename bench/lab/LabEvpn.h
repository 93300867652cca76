#pragma once
// The EVPN-MPLS encapsulation view's part of the lab: evpnVlans EVPN VLANs
// (1 up), each with four interfaces, and what programs them:
//  - an Ethernet port of FAP 0 and one of FAP 1;
//  - a sub-interface of a FAP 2 port, keyed by its own VLAN id (the VLAN
//    plus 1);
//  - a port-channel of three members, one on FAP 2 and two on FAP 3; in
//    every eighth VLAN the third member is not programmed.
// Each programmed (VLAN, port) pair has an ISEM attachment-circuit entry on
// the port's FAP and a type-4 in-LIF in bank 2 numbered in walk order, with
// the VLAN tag (0 in every tenth), an ESI label and a tunnel id, every
// sixteenth a tunnel-id set. The ports are apart from the other parts'.

#include <cstdint>
#include <string>

#include "Hardware/Velk/PortMap.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "LabSpec.h"

namespace velklab {

inline constexpr std::uint32_t evpnPorts = 40;
inline constexpr std::uint32_t evpnMembers = 3;

// Port p (0 to 39): "Ethernet<201 + p>", FAP p / 10, VLAN domain 100 + p.
std::string evpnPortName(std::uint32_t p);
Hardware::Velk::PortMap evpnPortMap(std::uint32_t p);
inline std::uint16_t evpnPortVlanDomain(std::uint32_t p) {
   return static_cast<std::uint16_t>(100 + p);
}
inline Hardware::Velk::SystemPhyPortId evpnSystemPort(std::uint32_t p) {
   return static_cast<Hardware::Velk::SystemPhyPortId>(3001 + p);
}

// The interfaces of VLAN v: ports, sub-interface, port-channel and its members.
inline std::uint32_t evpnFirstPort(std::uint32_t v) {
   return v % 10;
}
inline std::uint32_t evpnSecondPort(std::uint32_t v) {
   return 10 + v % 10;
}
inline std::uint32_t evpnSubIntfPort(std::uint32_t v) {
   return 20 + v % 5;
}
inline std::uint16_t evpnSubIntfVlan(std::uint32_t v) {
   return static_cast<std::uint16_t>(v % 4094 + 1);
}
std::string evpnSubIntfName(std::uint32_t v);
inline std::uint32_t evpnPortChannel(std::uint32_t v) {
   return v % 5;
}
std::string evpnPortChannelName(std::uint32_t po);
inline std::uint32_t evpnMemberPort(std::uint32_t po, std::uint32_t m) {
   return m == 0 ? 25 + po : m == 1 ? 30 + po : 35 + po;
}
inline bool evpnMemberProgrammed(std::uint32_t v, std::uint32_t m) {
   return m != 2 || v % 8 != 0;
}

// The in-LIF's fields for its index.
inline std::uint16_t evpnTag(std::uint32_t lif, std::uint32_t v) {
   return lif % 10 == 0 ? 0 : static_cast<std::uint16_t>(v);
}
inline std::uint8_t evpnTunnel(std::uint32_t lif) {
   return lif % 16 == 0 ? 0x85 : static_cast<std::uint8_t>(1 + lif % 7);
}
inline std::uint32_t evpnLabel(std::uint32_t lif) {
   return lif % 12 == 0 ? 0 : 100000 + lif;
}

// The in-LIFs and ISEM entries, after the other parts'.
void evpnInLifsIs(const LabSpec& spec, Hardware::VelkTunnel::AradIhpLifTableWriter& lifs);
void evpnSemEntriesIs(const LabSpec& spec, Hardware::VelkTunnel::SemRegionWriter& region);

}  // namespace velklab
