// The GRE view's objects: the VRFs of the route status and the RIF
// configuration, the GRE entries with their actions, and their in-LIFs.
#include "LabGre.h"

#include <stdexcept>

#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"
#include "LabMplsDecap.h"
#include "LabParts.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

// Must agree with the 12 in greLabEntries, or the TCAM would refer to in-LIFs that greInLifsIs
// does not write.
constexpr std::uint8_t bankCount = 12;
// Jericho2 exact-match numbers of in-LIF bank 3 start at 3 x 3 x 0x8000.
constexpr std::uint32_t j2Offset = 3 * 3 * 0x8000;

// The properties object is built on the first call only; later calls return the stored base, which
// matters because greLabAction runs once per TCAM entry.
std::uint32_t revision3LifBase() {
   static const std::uint32_t base = Pindle::make<FapRevProperties>()->gen3Properties(3)->lifBase;
   return base;
}

void makeRouteStatus(const LabSpec& spec, Lab& lab) {
   // A null status marks the object as absent, and writeRouteStatus then returns false without
   // output.
   if (!spec.greVrfs) return;
   auto status = Pindle::make<Routing::Hardware::RouteStatus>();
   for (std::uint32_t j = 0; j < spec.greVrfs; ++j)
      status->vrfStatusIs(greVrfName(j), {greVrfId(j)});
   lab.routingHwRouteStatus = status;
}

bool writeRouteStatus(const Lab& lab, std::ostream& out) {
   if (!lab.routingHwRouteStatus) return false;
   out << "{\"vrfStatus\": [";
   const char* comma = "";
   for (const auto& [name, vrf] : lab.routingHwRouteStatus->vrfStatus()) {
      out << comma << "{\"name\": \"" << name << "\", \"vrfId\": " << vrf.vrfId << "}";
      comma = ", ";
   }
   out << "]}";
   return true;
}

void makeRifConfig(const LabSpec& spec, Lab& lab) {
   // MPLS decapsulation shares this configuration, so it is made when either feature is present.
   if (!spec.greVrfs && !spec.mplsDecapLabels) return;
   auto config = Pindle::make<Hardware::Velk::VrfToRifIndexMapConfig>();
   for (std::uint32_t j = 0; j < spec.greVrfs; ++j)
      config->vrfToRifIndexMapIs(greVrfName(j), static_cast<std::uint16_t>(j));
   // Added after the GRE VRFs, whose RIF indexes are their own numbers from 0 up.
   mplsDecapVrfsIs(spec, *config);
   lab.vrfToRifIndexMapConfig = config;
}

bool writeRifConfig(const Lab& lab, std::ostream& out) {
   if (!lab.vrfToRifIndexMapConfig) return false;
   out << "{\"vrfToRifIndexMap\": [";
   const char* comma = "";
   for (const auto& [name, rif] : lab.vrfToRifIndexMapConfig->vrfToRifIndexMap()) {
      out << comma << "{\"name\": \"" << name << "\", \"rifIndex\": " << rif << "}";
      comma = ", ";
   }
   out << "]}";
   return true;
}

}  // namespace

std::string greVrfName(std::uint32_t vrf) {
   return "gre-vrf-" + std::to_string(vrf);
}

TunnelTerminationTcamEntryState greLabEntry(const LabSpec& spec, std::uint8_t bank,
                                            std::uint32_t index) {
   const std::uint32_t k = greLabIndex(spec, bank, index);
   TunnelTerminationTcamEntryState e;
   e.kind = TunnelTerminationTcamRecord::kindIpv4;
   e.valid = true;
   e.source = Zonet::IpAddr(0x0a000000u | std::uint32_t{bank} << 16 | (index & 0xffff));
   e.sourceMask = 0xffffffff;
   e.destination = Zonet::IpAddr(0xac100000u + k);
   // The modulo needs at least one VRF; layOutGreTcam rejects a lab with entries but none.
   e.underlayVrfId = greVrfId(k % spec.greVrfs);
   return e;
}

std::uint32_t greLabAction(std::uint32_t k) {
   // Consecutive in-LIFs are three exact-match numbers apart, so k = 2005 adds 6015 to the bank's
   // start. The bank in j2Offset must stay the one greInLifsIs writes.
   return 3 * revision3LifBase() + j2Offset + 3 * k;
}

std::uint64_t greLabData(std::uint32_t k) {
   // The product wraps modulo 2^64, and the shift leaves at most 57 bits, which is the room
   // greLabInLif has below its filler bits.
   return (std::uint64_t{k} * 0x9e3779b97f4a7c15u) >> 7;
}

AradLifEntry greLabInLif(const LabSpec& spec, std::uint32_t k) {
   // The RIF has 12 bits, from bit 3 to 14, hence the limit of 4,096 VRFs. For k = 1 and four VRFs
   // the RIF is 2 and the first word is 65536 + 16 + 5 = 65557.
   const std::uint64_t rif = greLabRif(spec, k);
   // The bits around the RIF and above the data, which the view must not read.
   return AradLifEntry(1, {rif << 3 | 0x5 | std::uint64_t{k} << 16, k,
                           greLabData(k) | std::uint64_t{0x7f} << 57, 0, 0});
}

void greInLifsIs(const LabSpec& spec, AradIhpLifTableWriter& lifs) {
   for (std::uint32_t k = 0; k < greLabEntries(spec); ++k)
      lifs.lifEntryIs(VelkLifIndex(k, 3), greLabInLif(spec, k));
}

void layOutGreTcam(const LabSpec& spec, ShadowChunkWriter& chunk) {
   const std::uint32_t n = spec.greEntriesPerBank;
   // Returning before the checks lets labs of other FAP types pass when they ask for no GRE
   // entries.
   if (!n) return;
   // Checked before either table is built, so a rejected lab adds nothing to the chunk.
   if (spec.fapType != Hardware::Velk::fapTypeJericho2 || spec.tcamEntriesPerBank || !spec.greVrfs)
      throw std::invalid_argument(
          "GRE entries need a Jericho2 lab with VRFs and no other TCAM entries");
   TunnelTerminationTcamTableWriter tcam(n);
   TcamActionTableWriter actions(n);
   for (std::uint8_t bank = 0; bank < bankCount; ++bank) {
      for (std::uint32_t i = 0; i < n; ++i) {
         // The entry and its action use the same bank and index, which is what pairs a matched row
         // with its in-LIF.
         tcam.entryIs(bank, i, greLabEntry(spec, bank, i));
         actions.actionIs(bank, i, greLabAction(greLabIndex(spec, bank, i)));
      }
   }
   chunk.tableIs("arad-tunnel-term-2-tcam", tcam.data());
   chunk.tableIs("arad-tunnel-term-1-action", actions.data());
}

const LabPart routingHwRouteStatusPart{"routingHwRouteStatus", makeRouteStatus, writeRouteStatus};
const LabPart vrfToRifIndexMapConfigPart{"vrfToRifIndexMapConfig", makeRifConfig, writeRifConfig};

}  // namespace velklab
