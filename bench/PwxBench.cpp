// The pseudowire patch views through the dispatcher (text moved into the
// slot) against the same text built by hand from the rows the lab programmed,
// on a lab of 16,384 attachment circuits in 8,192 patches: half across
// pseudowires (two adjacencies per circuit), half local, an eighth of the
// circuits on port-channels. The growth ratios compare 16k circuits with 1k.
#include <benchmark/benchmark.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Hardware/Velk/PwePortConnectors.h"
#include "Hardware/Velk/VlanDomainStatus.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/PwxAcDestCliInfoColl.h"
#include "Hardware/VelkTunnel/PwxAcStatusColl.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Interface/EthLagIntfStatusDir.h"
#include "Omba/IntfEncapServiceIntfColl.h"
#include "Omba/ServiceIntfFwdInfoColl.h"
#include "Oxa/PwxDecapInfoTable.h"
#include "Pindle/Inspect.h"
#include "Pseudowire/Status.h"
#include "Ratio.h"
#include "support/ShadowFixture.h"

namespace velkbench {

namespace {

namespace H = Hardware;
using H::VelkTunnel::CliHelper;

// Ethernet1 to Ethernet64 carry circuits directly. The port-channels take their members from the
// numbers above that, two each, so Ethernet65 to Ethernet96.
constexpr std::uint32_t ports = 64, portChannels = 16;

// What the lab programmed for one circuit, as the rows show it.
struct AcRow {
   std::string intfName;  // short name of the circuit's interface
   // Empty for a circuit on a plain port; handText relies on this to choose between one status
   // line and one per member.
   std::vector<std::string> memberNames;
   std::uint16_t vid = 0;
   std::uint32_t lif = 0;  // bank 2
   std::uint32_t dest = 0, ive = 0, vid1 = 0;
   // The circuit's number i, from which handText recomputes the labels and decap values that have
   // no field here.
   std::uint32_t index = 0;
   std::string service;  // short name of the service interface
   std::uint32_t vsi = 0;
   std::uint8_t ingress = 0, egress = 0;  // error reasons
};

// Holds both sides of the comparison: the switch state the views read, and the rows and patches
// handText prints from. The entity is declared last and so is destroyed before the switch that
// created it.
struct PwxLab {
   velktest::Switch sw{H::Velk::fapTypeJericho, {0, 1, 2, 3}};
   std::map<Omba::IntfEncap, AcRow> rows;
   Pseudowire::Status::Ptr pwe = Pindle::make<Pseudowire::Status>();
   CliHelper::Ptr entity;

   explicit PwxLab(std::uint32_t acs);
};

std::string encapCell(std::uint32_t vid) {
   char b[32];
   std::snprintf(b, sizeof b, "0x8100:%u", vid);
   return b;
}

// Programs each circuit twice from the same numbers, once into the tables and collections the
// views read and once into its AcRow. A change to a formula here must reach both, and handText
// where it recomputes the value. acs must be even for each circuit to belong to a patch.
PwxLab::PwxLab(std::uint32_t acs) {
   auto vds = Pindle::make<H::Velk::VlanDomainStatus>();
   auto lags = Pindle::make<Interface::EthLagIntfStatusDir>();
   auto services = Pindle::make<Omba::IntfEncapServiceIntfColl>();
   auto fwd = Pindle::make<Omba::ServiceIntfFwdInfoColl>();
   auto decap = Pindle::make<Oxa::PwxDecapInfoTable>();
   auto status = Pindle::make<H::VelkTunnel::PwxAcStatusColl>();
   H::VelkTunnel::AradIhpLifTableWriter lifTable(32768);
   H::VelkTunnel::SemRegionWriter sem;
   // All three tables are declared, though esemVdVsi gets no entries.
   sem.tableIs(H::VelkTunnel::semKeyType::isemInAc);
   sem.tableIs(H::VelkTunnel::semKeyType::isemMplsDecap);
   sem.tableIs(H::VelkTunnel::semKeyType::esemVdVsi);

   // Uses n as the interface number, the system port and the port on the FAP alike, and puts the
   // port in VLAN domain vd.
   const auto port = [&](std::uint32_t n, H::Velk::FapId fap, std::uint16_t vd) {
      const H::Velk::PortMap map{fap, n, 0};
      sw.status->systemPhyPortIs(Zonet::IntfId("Ethernet" + std::to_string(n)),
                                 static_cast<H::Velk::SystemPhyPortId>(n));
      sw.status->portMapIs(static_cast<H::Velk::SystemPhyPortId>(n), map);
      vds->vlanDomainIs(map, {vd, vd});
   };
   for (std::uint32_t p = 1; p <= ports; ++p) port(p, p % 4, static_cast<std::uint16_t>(p));
   // Port-channel j: Ethernet(64 + 2j - 1) and Ethernet(64 + 2j), one FAP and VLAN domain.
   std::vector<std::vector<std::string>> members(portChannels);
   for (std::uint32_t j = 1; j <= portChannels; ++j) {
      auto lag = Pindle::make<Interface::EthLagIntfStatus>(
          Zonet::IntfId("Port-Channel" + std::to_string(j)));
      for (std::uint32_t m : {ports + 2 * j - 1, ports + 2 * j}) {
         // Both members share one FAP and one domain, which the circuit loop must repeat when it
         // builds the key. Domains from 101 up stay clear of the 1 to 64 of the plain ports.
         port(m, j % 4, static_cast<std::uint16_t>(100 + j));
         lag->memberIs(Zonet::IntfId("Ethernet" + std::to_string(m)));
         members[j - 1].push_back("Et" + std::to_string(m));
      }
      lags->intfStatusIs(lag->intfId(), lag);
   }

   // Keeps the circuits by number for the patch loop; the rows map is sorted by circuit instead.
   std::vector<Omba::IntfEncap> order(acs);
   std::uint32_t ordinary = 0;
   for (std::uint32_t i = 0; i < acs; ++i) {
      Omba::IntfEncap ac;
      AcRow row;
      std::uint16_t vd = 0;
      H::Velk::FapId fap = 0;
      // Every eighth circuit goes on a port-channel, and the VID rises once all 16 have had one: i
      // = 0 is Po1 with VID 1, i = 8 is Po2 with VID 1, i = 128 is Po1 with VID 2. No interface
      // and VID pair repeats.
      if (i % 8 == 0) {
         const std::uint32_t j = (i / 8) % portChannels + 1;
         row.vid = static_cast<std::uint16_t>(1 + (i / 8) / portChannels);
         ac.intfId = Zonet::IntfId("Port-Channel" + std::to_string(j));
         row.intfName = "Po" + std::to_string(j);
         row.memberNames = members[j - 1];
         vd = static_cast<std::uint16_t>(100 + j);
         fap = j % 4;
      } else {
         // Counts only the circuits on plain ports, so these fill evenly in spite of the skipped
         // eighths: ordinary = 63 is Et64 with VID 1, ordinary = 64 is Et1 with VID 2.
         const std::uint32_t p = ordinary % ports + 1;
         row.vid = static_cast<std::uint16_t>(1 + ordinary / ports);
         ++ordinary;
         ac.intfId = Zonet::IntfId("Ethernet" + std::to_string(p));
         row.intfName = "Et" + std::to_string(p);
         vd = static_cast<std::uint16_t>(p);
         fap = p % 4;
      }
      ac.vlanTagEncap.outerVid = row.vid;
      row.index = i;
      // The LIF and destination are unique to each circuit, so a view that mixes up two circuits
      // shows different text. For i = 5 they are 6 and 0x10005.
      row.lif = 1 + i;
      row.dest = 0x10000 + i;
      row.ive = i % 64;
      row.vid1 = i % 4096;
      H::VelkTunnel::ISemKeyInAc key(0, 0, 0, 0, H::VelkTunnel::semKeyType::isemInAc);
      // The key names the VLAN domain and not the interface, so circuits with the same VID on
      // different ports are told apart by domain alone.
      key.vlanDomainIs(vd);
      key.tagFormatIs(2);
      key.outerVidIs(row.vid);
      // The LIF sits above the low four bits of the first payload word: LIF 6 is stored as 0x61.
      sem.entryIs(H::VelkTunnel::semKeyType::isemInAc, key.words(), TolmAccel::FapId(fap),
                  {row.lif << 4 | 1, 0, 0});
      // Packs the destination at the bottom of the first word with ive from bit 48, and vid1 from
      // bit 22 of the fourth. For i = 70 these are 0x10046, 6 and 70.
      lifTable.lifEntryIs(H::VelkTunnel::VelkLifIndex(row.lif, 2),
                          H::VelkTunnel::AradLifEntry(1, {row.dest | std::uint64_t{row.ive} << 48,
                                                          0, 0, std::uint64_t{row.vid1} << 22, 0}));
      // Wraps after 4000, so in the large lab several circuits share a service interface: i = 0
      // and i = 4000 both use Vlan1.
      const std::uint32_t vsi = 1 + i % 4000;
      const Zonet::IntfId service("Vlan" + std::to_string(vsi));
      services->serviceIntfIs(ac, service);
      fwd->fwdInfoIs({service, static_cast<std::uint16_t>(vsi)});
      row.service = "Vl" + std::to_string(vsi);
      row.vsi = vsi;
      // Ingress changes with each circuit and egress with each sixth, so 36 circuits in a row
      // cover all pairs of reasons. For i = 8 they are 2 and 1.
      row.ingress = static_cast<std::uint8_t>(i % 6);
      row.egress = static_cast<std::uint8_t>((i / 6) % 6);
      // Records one status per direction, 0 for ingress and 1 for egress.
      const auto statusOf = [&](const Omba::IntfEncap& a) {
         for (std::uint8_t d : {std::uint8_t{0}, std::uint8_t{1}}) {
            status->status().entryIs(
                {a, d},
                {{a, d},
                 static_cast<H::VelkTunnel::PwxAcErrorReason>(d ? row.egress : row.ingress)});
         }
      };
      // A port-channel circuit has its status recorded on each member port under the circuit's own
      // tag, which is why the status text has a line per member.
      if (auto lag = lags->intfStatus(ac.intfId)) {
         for (const auto& [m, s] : lag->member()) statusOf({m, ac.vlanTagEncap});
      } else {
         statusOf(ac);
      }
      order[i] = ac;
      // The move comes last because statusOf reads row by reference.
      rows.emplace(ac, std::move(row));
   }

   // Patch k joins circuits 2k and 2k + 1: the first half across pseudowires,
   // the second half locally.
   const std::uint32_t patches = acs / 2;
   for (std::uint32_t k = 0; k < patches; ++k) {
      char name[16];
      const bool local = k >= patches / 2;
      // Zero padding makes the names sort in numeric order within each kind, such as pw00009
      // before pw00010.
      std::snprintf(name, sizeof name, "%s%05u", local ? "lo" : "pw", k);
      const Omba::IntfEncap& a = order[2 * k];
      const Omba::IntfEncap& b = order[2 * k + 1];
      pwe->patchIs({name, local, {a, b}});
      if (local) {
         // Each circuit of a local patch is the other's destination, so both directions are
         // entered.
         pwe->acToDestIntfEncapIs({a, b});
         pwe->acToDestIntfEncapIs({b, a});
         continue;
      }
      for (std::uint32_t i : {2 * k, 2 * k + 1}) {
         const Omba::IntfEncap& ac = order[i];
         Omba::IntfEncap pw;
         pw.intfId = Zonet::IntfId("Pseudowire" + std::to_string(i + 1));
         pwe->acToDestIntfEncapIs({ac, pw});
         pwe->acToPwEncapAdjGroupIs(ac, i + 1);
         // Each circuit has a group of its own with two adjacencies, whose labels do not overlap
         // those of its neighbours: i = 0 has 16 and 17, i = 1 has 18 and 19. The flags match the
         // C that handText prints on the first and the F it prints on the second of odd circuits.
         pwe->adjGroupIs({i + 1, {{16 + 2 * i, false, true}, {17 + 2 * i, i % 2 != 0, false}}});
         const std::uint32_t label = 100000 + i;
         const bool flow = i % 2 != 0;
         decap->decapInfoIs(
             {pw.intfId, Zonet::MplsLabel(label), flow ? std::uint8_t{1} : std::uint8_t{0}, 0, 0});
         // The label is shifted up by one and the low bit is set when there is no flow label:
         // circuit 2 gives 200005, circuit 3 gives 200006.
         sem.allFapsEntryIs(H::VelkTunnel::semKeyType::isemMplsDecap,
                            {label << 1 | (flow ? 0u : 1u), 0x3400, 0, 0},
                            {(1 + i) << 4 | 1, 0, 0});
         // Uses the same index as the circuit's encap LIF but in bank 3, so the two entries stay
         // apart.
         lifTable.lifEntryIs(H::VelkTunnel::VelkLifIndex(1 + i, 3),
                             H::VelkTunnel::AradLifEntry(9, {0x20000u + i, i % 16, 0, 0, 0}));
      }
   }

   // The regions are gathered only now that the loops have put in all their entries.
   H::VelkTunnel::ShadowChunkWriter chunk;
   chunk.tableIs("arad-lif", lifTable.data());
   chunk.tableManagerRegionIs(sem.bytes());
   sw.chunkIs(chunk.chunk());
   auto& p = sw.params;
   p.vlanDomainStatus = vds;
   p.ethLagIntfStatusDir = lags;
   p.pweStatus = pwe;
   p.pwxDecapInfoTable = decap;
   p.intfEncapServiceIntf = services;
   p.serviceIntfFwdInfo = fwd;
   p.pwxAcStatusColl = status;
   p.pwxAcDestCliInfoColl = Pindle::make<H::VelkTunnel::PwxAcDestCliInfoColl>();
   p.pwePortConnector = Pindle::make<H::Velk::PwePortConnectors>();
   // The parameters and the chunk are in place before the entity is created and initialized. A
   // failed doInit throws, so no view is timed on a half-built lab.
   entity = sw.create();
   if (!entity->doInit()) throw std::runtime_error("doInit failed on the pseudowire lab");
}

// Builds a lab on the first request for its size and reuses it after that. The lab is held by
// pointer, so the reference stays valid as the map grows.
const PwxLab& labOf(std::uint32_t acs) {
   static std::map<std::uint32_t, std::unique_ptr<PwxLab>> labs;
   auto& lab = labs[acs];
   if (!lab) lab = std::make_unique<PwxLab>(acs);
   return *lab;
}

// The view as the host calls it, with the empty patch name: every patch.
Pindle::String viewText(const PwxLab& lab, const char* member) {
   // The type is looked up once, but the member on each call, since the name varies; that lookup
   // is part of the timed cost.
   static const Pindle::TypeDescriptor* type =
       Pindle::Inspect::type("Hardware::VelkTunnel::CliHelper");
   const auto field = Pindle::Inspect::member(*type, member);
   Pindle::String patch;
   Pindle::String slot;
   void* args[] = {&patch, nullptr};
   // A refused call throws, so that a failing view cannot pass for a fast one.
   if (Pindle::Inspect::inspectOperation(&slot, lab.entity.ptr(), *field, Pindle::Op::call, nullptr,
                                         args) != Pindle::Res::done)
      throw std::runtime_error("the dispatcher refused the view");
   return slot;
}

enum class Kind { encap, decap, local, status };

// r must be below 6; the lab produces only 0 to 5.
const char* reasonText(std::uint8_t r) {
   static const char* const texts[] = {"none",
                                       "interfaceDown",
                                       "pseudowireDown",
                                       "noHardwareResource",
                                       "encapsulationConflict",
                                       "notProgrammed"};
   return texts[r];
}

// The attribute has the compiler check the arguments against the format. A line must stay under
// 256 bytes, since vsnprintf returns the full length and that many bytes are appended.
__attribute__((format(printf, 2, 3))) void append(std::string& out, const char* format, ...) {
   char b[256];
   va_list args;
   va_start(args, format);
   const int n = std::vsnprintf(b, sizeof b, format, args);
   va_end(args);
   out.append(b, static_cast<std::size_t>(n));
}

// The view's text from the rows the lab programmed.
std::string handText(const PwxLab& lab, Kind kind) {
   std::string out;
   out.reserve(lab.rows.size() * 160);
   for (const auto& [name, patch] : lab.pwe->patch()) {
      // Encap and decap keep the patches across pseudowires, local keeps the local ones, and
      // status keeps both kinds and prints no patch heading.
      if (kind != Kind::status && patch.localLocal != (kind == Kind::local)) continue;
      if (kind != Kind::status) append(out, "> %s\n", name.c_str());
      for (const Omba::IntfEncap& ac : patch.ac) {
         const AcRow& r = lab.rows.at(ac);
         const std::string acCell = encapCell(r.vid);
         if (kind == Kind::status) {
            const auto line = [&](const std::string& intf) {
               append(out, "%-15s %-20s %-25s I:%-22s E:%-22s\n", name.c_str(), r.service.c_str(),
                      (intf + " " + std::to_string(r.vid)).c_str(), reasonText(r.ingress),
                      reasonText(r.egress));
            };
            if (r.memberNames.empty()) line(r.intfName);
            for (const std::string& m : r.memberNames) line(m);
            continue;
         }
         append(out, "%14s ", r.intfName.c_str());
         if (kind == Kind::encap) {
            char edits[16];
            std::snprintf(edits, sizeof edits, "%u,0", r.vid1);
            // One line for each of the circuit's two adjacencies: circuit 3 prints labels 22 and
            // 23, the second marked F.
            append(out, "%-23s %-23s %7d %3s %#7x %#8x %3d %9s\n", acCell.c_str(), "0x8100:4095",
                   static_cast<int>(16 + 2 * r.index), "C", r.lif, r.dest, static_cast<int>(r.ive),
                   edits);
            append(out, "%-23s %-23s %7d %3s %#7x %#8x %3d %9s\n", acCell.c_str(), "0x8100:4095",
                   static_cast<int>(17 + 2 * r.index), r.index % 2 ? "F" : "-", r.lif, r.dest,
                   static_cast<int>(r.ive), edits);
         } else if (kind == Kind::decap) {
            // The row's own LIF and destination are the encap ones, so the decap values are worked
            // out again from the index: circuit 3 has label 100003, LIF 4 and destination 0x20003.
            append(out, "%-23s %-23s %7d %3s %#7x %#8x %2d %#7x %#10x %#10x %3d %9s\n",
                   acCell.c_str(), "0x8100:4095", static_cast<int>(100000 + r.index),
                   r.index % 2 ? "F" : "-", 1 + r.index, 0x20000u + r.index,
                   static_cast<int>(r.index % 16), r.vsi, 0xffffffffu, 0xffffffffu, 0, "0,0");
         } else {
            // The patch holds two circuits, so the other is whichever end is not this one.
            const Omba::IntfEncap& other =
                ac == *patch.ac.begin() ? *patch.ac.rbegin() : *patch.ac.begin();
            const AcRow& o = lab.rows.at(other);
            append(out, "%-23s %14s %-23s %#7x %#8x %#7x %#10x %#10x %3d %9s\n", acCell.c_str(),
                   o.intfName.c_str(), encapCell(o.vid).c_str(), r.lif, r.dest, 0, 0xffffffffu,
                   0xffffffffu, 0, "0,0");
         }
      }
      out += '\n';
   }
   return out;
}

struct View {
   const char* name;
   const char* member;
   Kind kind;
};
// The order matters: the growth ratios below pick encap and status by position.
constexpr View views[] = {{"pwx_encap", "pwxEncap", Kind::encap},
                          {"pwx_decap", "pwxDecap", Kind::decap},
                          {"pwx_local", "pwxLocal", Kind::local},
                          {"pwx_status", "pwxStatus", Kind::status}};
constexpr std::uint32_t fullAcs = 16384, smallAcs = 1024;

// Returns an empty string when the texts match, otherwise the reason. An empty view is reported by
// itself, as a clearer message than a mismatch.
std::string differs(const View& v, std::uint32_t acs) {
   const PwxLab& lab = labOf(acs);
   const std::string view = viewText(lab, v.member);
   if (view.empty()) return std::string(v.member) + " returned no text";
   return view == handText(lab, v.kind)
              ? std::string()
              : std::string(v.member) + "'s text differs from the hand writer's on " +
                    std::to_string(acs) + " circuits";
}

// Registers the ratios at static initialization. The labs are built only when a lambda runs, and
// each lambda copies its view rather than holding a reference to the loop variable.
const bool registered = [] {
   for (const View& v : views) {
      addRatio({std::string(v.name) + "_text_vs_hand",
                [v] { benchmark::DoNotOptimize(viewText(labOf(fullAcs), v.member)); },
                [v] { benchmark::DoNotOptimize(handText(labOf(fullAcs), v.kind)); },
                [v] { return differs(v, fullAcs); }, 3.0});
   }
   // Compares the view with itself at two sizes, 16 times apart, so here the baseline is the small
   // lab and not the hand writer.
   for (const View& v : {views[0], views[3]}) {
      addRatio({std::string(v.name) + "_growth_16k_vs_1k",
                [v] { benchmark::DoNotOptimize(viewText(labOf(fullAcs), v.member)); },
                [v] { benchmark::DoNotOptimize(viewText(labOf(smallAcs), v.member)); },
                [v] {
                   // Both sizes must match the hand writer; the small lab is checked only if the
                   // large one passes.
                   const std::string d = differs(v, fullAcs);
                   return d.empty() ? differs(v, smallAcs) : d;
                },
                22.4});
   }
   return true;
}();

}  // namespace

}  // namespace velkbench
