// The VXLAN views' objects and shadow entries (LabVxlan.h).
#include "LabVxlan.h"

#include <algorithm>

#include "Hardware/Velk/HwTableWriter.h"
#include "LabParts.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

constexpr SemKeyType vtep4Type = 12, vniType = 13, vtep6MsbType = 15, vtep6LsbType = 16,
                     fodoType = 22;

// Puts the result above a low nibble of 1: result 3 gives 0x31.
SemPayload basic(std::uint32_t result) {
   return {(result << 4) | 1, 0, 0};
}

void makeVxlanController(const LabSpec&, Lab& lab) {
   lab.vxlanControllerConfig = Pindle::make<VxlanController::Config>();
}

bool writeVxlanController(const Lab& lab, std::ostream& out) {
   if (!lab.vxlanControllerConfig) return false;
   out << "{\"vniNotation\": " << unsigned{lab.vxlanControllerConfig->vniNotation()} << "}";
   return true;
}

// Covers the VLANs that are also ISID VSIs, so at most 1 to 4094; with fewer than two such VSIs
// the config exists but is empty. The configured VNI differs from the ISID one at odd multiples of
// 16: VLAN 16 is configured with 17 while VSI 16 has none, whereas VLAN 32 has none on either
// side.
void makeVlanToVni(const LabSpec& spec, Lab& lab) {
   auto config = Pindle::make<Hardware::Velk::VlanToVniMapConfig>();
   for (std::uint32_t vlan = 1; vlan <= 4094 && vlan < spec.vxlanIsidVsis; ++vlan) {
      config->configIs({static_cast<std::uint16_t>(vlan)}, {vlanWithVni0(vlan) ? 0 : vlan + 1});
   }
   lab.vlanToVniMapConfig = config;
}

bool writeVlanToVni(const Lab& lab, std::ostream& out) {
   if (!lab.vlanToVniMapConfig) return false;
   out << "{\"config\": [";
   const char* comma = "";
   for (const auto& [vlan, entry] : lab.vlanToVniMapConfig->config()) {
      out << comma << "{\"vlan\": " << vlan.value << ", \"vni\": " << entry.vni << "}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

}  // namespace

AradLifEntry vtepLifEntry(std::uint32_t i) {
   // Both layouts share this dword without overlap: the Jericho fields end at bit 28 and the
   // Jericho2 ones start at bit 40. For i = 17 both profiles are 1 and 17, the system in-LIF is
   // 17, and orientation and learning are 1.
   const std::uint64_t dword0 = (i & 1)                             // Jericho orientation
                                | std::uint64_t{i % 16} << 3        // Jericho profile
                                | std::uint64_t{i & 0x3ffff} << 11  // Jericho system in-LIF
                                | std::uint64_t{i & 1} << 40        // Jericho2 learning
                                | std::uint64_t{i % 256} << 49;     // Jericho2 profile
   // The different bases in dwords 1 and 4 show which of the two a reader took its value from.
   return AradLifEntry(13, {dword0, 0x100000u + i, 0, 0, 0x200000u + i});
}

void vxlanInLifsIs(const LabSpec& spec, AradIhpLifTableWriter& lifs) {
   // IPv4 VTEP i and IPv6 VTEP i share one in-LIF, so the larger count covers both: 100 and 40
   // need 100 entries.
   const std::uint32_t vteps = std::max(spec.vxlanIpv4Vteps, spec.vxlanIpv6Vteps);
   for (std::uint32_t i = 0; i < vteps; ++i)
      lifs.lifEntryIs(VelkLifIndex(vtepInLif(spec, i), vtepLifBank(spec.fapType)), vtepLifEntry(i));
   // Written after the VTEPs, so in a shared bank these would replace VTEP entries reaching the
   // upper half. VTEPs start at an eighth of the bank, which leaves them three eighths.
   for (std::uint32_t i = 0; i < spec.vxlanVnis; ++i)
      lifs.lifEntryIs(VelkLifIndex(vniInLif(spec, i), 3),
                      AradLifEntry(26, {std::uint64_t{vniVsi(i)} << 3}));
}

void vxlanSemEntriesIs(const LabSpec& spec, SemRegionWriter& region) {
   for (std::uint32_t i = 0; i < spec.vxlanVnis; ++i)
      region.allFapsEntryIs(vniType, {vxlanVni(i), 9u << 10, 0, 0}, basic(vniInLif(spec, i)));
   for (std::uint32_t i = 0; i < spec.vxlanIpv4Vteps; ++i) {
      // Needs 64 bits, because an in-LIF of 2048 or more reaches past bit 31 once shifted by 21.
      // In-LIF 8192 gives 4 in the low word and 4 in the high word.
      const std::uint64_t payload = std::uint64_t{vtepInLif(spec, i)} << 21 | 4;
      region.allFapsEntryIs(
          vtep4Type, {vtepIpv4(i), 2u << 10, 0, 0},
          {static_cast<std::uint32_t>(payload), static_cast<std::uint32_t>(payload >> 32), 0});
   }
   // The result is the compression id that the low parts below carry in their keys, so both loops
   // must number the high parts alike.
   for (std::uint32_t c = 0; c < spec.vxlanIpv6HighParts; ++c)
      region.allFapsEntryIs(vtep6MsbType, {0, c << 16, 0x2001, 0}, basic(c));
   // The compression id is a remainder by vxlanIpv6HighParts, which must therefore be at least 1
   // when there are IPv6 VTEPs. With 4 high parts, VTEP 6 has low bits 7 and id 2.
   for (std::uint32_t i = 0; i < spec.vxlanIpv6Vteps; ++i)
      region.allFapsEntryIs(vtep6LsbType, {i + 1, vtepCompressionId(spec, i) << 16, 0, 0},
                            basic(vtepInLif(spec, i)));
   for (std::uint32_t i = 0; i < spec.vxlanEsemVsis; ++i) {
      // For i = 5 the key is VSI 2 at bit 12 and domain 1 at bit 30, 0x40002000. The payload's low
      // word is 20005 x 16 + 7 = 320087 and its high word 5 x 4 = 20, as bit 34 is bit 2 there.
      const std::uint64_t key = std::uint64_t{i / 2} << 12 | std::uint64_t{i % 2} << 30;
      const std::uint64_t payload = std::uint64_t{esemVni(i)} << 4 | 7 | std::uint64_t{i % 8} << 34;
      region.allFapsEntryIs(
          fodoType, {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32), 0, 0},
          {static_cast<std::uint32_t>(payload), static_cast<std::uint32_t>(payload >> 32), 0});
   }
}

std::vector<std::byte> epniIsidTable(const LabSpec& spec) {
   if (spec.vxlanIsidVsis == 0) return {};
   Hardware::Velk::HwTableWriter isid(4, spec.vxlanIsidVsis);
   isid.fapIs(Hardware::Velk::systemWideFap);
   for (std::uint32_t vsi = 0; vsi < spec.vxlanIsidVsis; ++vsi) {
      const std::uint32_t vni = isidVni(vsi);
      // A VSI without a VNI gets no entry at all, rather than one holding 0.
      if (vni == 0) continue;
      // Least significant byte first, whatever the host's order: VNI 258 becomes 2, 1, 0, 0.
      const std::byte bytes[4] = {std::byte(vni), std::byte(vni >> 8), std::byte(vni >> 16),
                                  std::byte(vni >> 24)};
      isid.entryIs(Hardware::Velk::systemWideFap, vsi, bytes);
   }
   return isid.data();
}

const LabPart vxlanControllerConfigPart{"vxlanControllerConfig", makeVxlanController,
                                        writeVxlanController};
const LabPart vlanToVniMapConfigPart{"vlanToVniMapConfig", makeVlanToVni, writeVlanToVni};

}  // namespace velklab
