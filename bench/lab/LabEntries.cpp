#include "LabEntries.h"

#include "LabSubIntfModel.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

// Spreads consecutive positions: neighbours land on different FAPs and indexes.
constexpr std::uint32_t mix(std::uint32_t i) noexcept {
   return (i * 2654435761u) >> 13;
}

}  // namespace

SemLabEntry semEntry(const LabSpec& spec, std::uint32_t i) {
   if (i < subIntfUnits(spec)) {
      const SubIntfLabUnit u = subIntfUnit(i);
      return {subIntfIsemKey(spec, u), TolmAccel::FapId(labPortMap(spec, u.port).fapId),
              subIntfIsemPayload(spec, u)};
   }
   const std::uint64_t v = (i & 0x1ff) | (3u << 9) | (std::uint64_t{(i >> 9) & 0xfff} << 11) |
                           (std::uint64_t{(i >> 21) & 0xfff} << 23);
   const SemKeyWords key{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32), 0, 0};
   return {key, TolmAccel::FapId(mix(i) % spec.fapCount), SemPayload{i << 4 | 1, i, 0}};
}

AradLifEntry inLifEntry(AradLifBank bank, std::uint32_t index) {
   const std::uint64_t b = bank.value;
   // Bank 2 holds attachment circuits (type 4, the VSI in the low 12 bits).
   return AradLifEntry(bank.value == 2 ? 4 : 1 + index % 3, {index | b << 32, mix(index), 0, 0, 0});
}

std::uint32_t isemPorts(const LabSpec& spec) {
   return isemPortsPerFap * spec.fapCount;
}

std::string isemPortName(std::uint32_t port) {
   return "Ethernet" + std::to_string(port + isemFirstPort);
}

Hardware::Velk::PortMap isemPortMap(std::uint32_t port) {
   return {static_cast<Hardware::Velk::FapId>(port / isemPortsPerFap),
           port % isemPortsPerFap + isemFirstFapPort, 0};
}

IsemLabRequest isemRequest(const LabSpec& spec, std::uint32_t i) {
   IsemLabRequest r;
   r.port = i % isemPorts(spec);
   r.vlan = static_cast<std::uint16_t>(i / isemPorts(spec) + 1);
   r.fap = isemPortMap(r.port).fapId;
   r.policy = 1 + i % 0x1fffe;
   r.matched = i % 2 == 0;
   r.mismatched = i % 16 == 0;
   r.entryPolicy = r.mismatched ? r.policy % 0x1fffe + 2 : r.policy;
   return r;
}

IsemLabEntry isemEntry(const LabSpec& spec, std::uint32_t i) {
   const std::uint32_t matched = spec.isemRequests / 2;
   if (i < matched) {
      const IsemLabRequest r = isemRequest(spec, 2 * i);
      return {r.vlan, isemPortVlanDomain(r.port), r.fap, r.entryPolicy};
   }
   const std::uint32_t k = i - matched;
   return {static_cast<std::uint16_t>(1 + k / 300), static_cast<std::uint16_t>(200 + k % 300),
           static_cast<Hardware::Velk::FapId>(k % spec.fapCount), 1 + k % 0x1fffe};
}

SemLabEntry isemSemEntry(const LabSpec& spec, std::uint32_t i) {
   const IsemLabEntry e = isemEntry(spec, i);
   const std::uint32_t w0 = e.vlanDomain | std::uint32_t{e.vlan} << 9;
   return {{w0, 0, 0, 0},
           TolmAccel::FapId(std::uint32_t{e.fap}),
           SemPayload{static_cast<std::uint32_t>(e.policy << 4 | 1), 0, 0}};
}

Hardware::Velk::GlobalTpidInfo tpidEntry(std::uint32_t i) {
   return {static_cast<std::uint16_t>(i), static_cast<std::uint8_t>(mix(i))};
}

Hardware::Velk::PpmcEntry ppmcLabEntry(Hardware::Velk::FapId fap, std::uint32_t index) {
   const std::uint32_t m = mix(index);
   return {true, index | std::uint32_t{fap} << 24, static_cast<std::uint16_t>(m),
           static_cast<std::uint16_t>(m >> 3), static_cast<std::uint16_t>(index % 4096)};
}

}  // namespace velklab
