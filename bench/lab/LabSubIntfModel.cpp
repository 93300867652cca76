/*
 * Computes the names, ports, keys, payloads and LIF numbers of the lab's sub-interfaces by
 * arithmetic alone and keeps no state, so callers that pass the same spec and position get the
 * same answer. Positions come in two orders. A unit index goes through subIntfUnit to a
 * sub-interface j and a port, and j goes through subIntfConfigRank to the rank that numbers the
 * LIFs. Each further block of 72 sub-interfaces, or 80 units, repeats the same parents with the
 * VLAN one higher.
 */
#include "LabSubIntfModel.h"

#include <algorithm>

#include "Hardware/VelkTunnel/SemKeys.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

// What the lab registers TPID 0x8100 under: its scattered index (LabEntries)
// when the profile reaches it, else the index of an unregistered TPID.
std::uint32_t tpid8100Index(const LabSpec& spec) {
   constexpr std::uint32_t tpid = 0x8100;
   // The product wraps at 32 bits: for 0x8100 it is 0xf4523100, which shifted and masked gives
   // index 0x91, or 145.
   return spec.tpids > tpid ? ((tpid * 2654435761u) >> 13) & 0xff : 5;
}

}  // namespace

std::string labPortName(std::uint32_t k) {
   return "Ethernet" + std::to_string(k);
}

Hardware::Velk::PortMap labPortMap(const LabSpec& spec, std::uint32_t k) {
   return {static_cast<Hardware::Velk::FapId>((k - 1) % spec.fapCount), (k - 1) / spec.fapCount + 1,
           0};
}

std::uint32_t subIntfUnits(const LabSpec& spec) {
   const std::uint32_t blocks = spec.subIntfs / subIntfParents;
   const std::uint32_t rest = spec.subIntfs % subIntfParents;
   // A port-channel sub-interface counts twice, once for each member: 140 sub-interfaces are one
   // block and 68 more, so 80 + 68 + 4 = 152 units.
   const std::uint32_t restUnits =
       rest <= subIntfEthernetParents ? rest : rest + (rest - subIntfEthernetParents);
   return blocks * subIntfPorts + restUnits;
}

SubIntfLabUnit subIntfUnit(std::uint32_t i) {
   const std::uint32_t block = i / subIntfPorts, r = i % subIntfPorts;
   if (r < subIntfEthernetParents) return {block * subIntfParents + r, 0, r + 1};
   // r % 2 is the member because an even number of Ethernet units, 64, comes before the pairs: i =
   // 147 gives r = 67, po = 1, member 1, j = 137 and port 68.
   const std::uint32_t po = (r - subIntfEthernetParents) / 2, member = r % 2;
   const std::uint32_t j = block * subIntfParents + subIntfEthernetParents + po;
   return {j, member, subIntfMemberPort(j, member)};
}

bool subIntfIsPortChannel(std::uint32_t j) {
   return j % subIntfParents >= subIntfEthernetParents;
}

std::uint32_t subIntfMemberPort(std::uint32_t j, std::uint32_t member) {
   // j must sit on a port-channel, or the unsigned subtraction wraps.
   const std::uint32_t po = j % subIntfParents - subIntfEthernetParents;
   return subIntfEthernetParents + 1 + 2 * po + member;
}

std::string subIntfParentName(std::uint32_t j) {
   const std::uint32_t q = j % subIntfParents;
   return subIntfIsPortChannel(j) ? "Port-Channel" + std::to_string(q - subIntfEthernetParents + 1)
                                  : labPortName(q + 1);
}

std::string subIntfName(std::uint32_t j) {
   return subIntfParentName(j) + "." + std::to_string(subIntfVlan(j));
}

std::uint16_t subIntfVlan(std::uint32_t j) {
   return static_cast<std::uint16_t>(1 + j / subIntfParents);
}

bool subIntfBridged(std::uint32_t j) {
   return j % 2 == 0;
}

SemKeyWords subIntfIsemKey(const LabSpec& spec, const SubIntfLabUnit& u) {
   ISemKeyInAc key(0, 0, 0, 0, semKeyType::isemInAc);
   // The domain comes from the port, not the parent, so the two members of a port-channel get
   // distinct keys for one VLAN.
   key.vlanDomainIs(u.port);
   key.tagFormatIs(2);
   key.outerVidIs(subIntfVlan(u.subIntf));
   if (spec.fapType == Hardware::Velk::fapTypeJericho2) key.outerTpidIndexIs(tpid8100Index(spec));
   return key.words();
}

std::uint32_t subIntfConfigRank(const LabSpec& spec, std::uint32_t j) {
   const std::uint32_t perParent = spec.subIntfs / subIntfParents;
   const std::uint32_t longer = spec.subIntfs % subIntfParents;  // parents with one more
   const std::uint32_t q = j % subIntfParents;
   // Of the q parents before this one, min(q, longer) hold one more: with 100 sub-interfaces
   // (perParent 1, longer 28), j = 73 has rank 1 + 1 + 1 = 3.
   return q * perParent + std::min(q, longer) + j / subIntfParents;
}

std::uint32_t subIntfAtConfigRank(const LabSpec& spec, std::uint32_t r) {
   const std::uint32_t perParent = spec.subIntfs / subIntfParents;
   const std::uint32_t longer = spec.subIntfs % subIntfParents;
   // The first `longer` parents hold perParent + 1 sub-interfaces each.
   const std::uint32_t head = longer * (perParent + 1);
   // With fewer than 72 sub-interfaces perParent is 0, but then every valid r is below head and
   // the division by perParent is not reached.
   const std::uint32_t q = r < head ? r / (perParent + 1) : longer + (r - head) / perParent;
   const std::uint32_t v = r < head ? r % (perParent + 1) : (r - head) % perParent;
   return v * subIntfParents + q;
}

SemPayload subIntfIsemPayload(const LabSpec& spec, const SubIntfLabUnit& u) {
   return {subIntfConfigRank(spec, u.subIntf) << 4 | 1, 0, 0};
}

std::uint32_t subIntfGlobalOutlif(const LabSpec& spec, std::uint32_t j) {
   return 0x10000 + subIntfConfigRank(spec, j);
}

std::uint32_t subIntfLocalOutlif(const LabSpec& spec, const SubIntfLabUnit& u) {
   // Steps of 4 leave room for both members: rank 3 gives 14 and 16, and rank 4 starts at 18.
   return 2 + 4 * subIntfConfigRank(spec, u.subIntf) + 2 * u.member;
}

std::uint32_t subIntfEgressEve(std::uint32_t j) {
   return subIntfVlan(j) % 64;
}

SemKeyWords subIntfEsemKey(std::uint32_t j) {
   ESemKeyVdVsi key(0, 0, 0, 0, semKeyType::esemVdVsi);
   // Only the VLAN varies, so sub-interfaces of the same VLAN share one key: VLAN 2 gives
   // 0x2000002000.
   key.valueIs(std::uint64_t{subIntfVlan(j)} << 12 | 1ull << 37);
   return key.words();
}

SemPayload subIntfEsemPayload(std::uint32_t j) {
   return {static_cast<std::uint32_t>(SemPayloadType::esemPayloadEtpsAcStat_),
           subIntfEgressEve(j) << 20, subIntfVlan(j)};
}

}  // namespace velklab
