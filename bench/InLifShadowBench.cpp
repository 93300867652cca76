// showLabelSharingLifShadow showSubInterface on labs of their own: a Jericho2
// lab (131,072 in-LIFs, 16,384 label-sharing sub-interfaces on the two cores
// of FAP 0, three features each, every one in the ISEM) in text and JSON, and
// a Jericho lab (16,384 sub-interface requests of the InLIF configuration) in
// text, each against the same joined, decoded rows written by hand; and the
// Jericho2 text's growth from 1,024 sub-interfaces to 16,384.
//
// Limits. The hand writer gathers the feature requests (Jericho2) or the
// configured requests (Jericho) into its own containers, orders them as the
// view does (by interface id, by name), joins each sub-interface with its
// tags and VLAN domain through the same configuration and status lookups,
// takes its in-LIF from the lab's layout instead of the ISEM and in-LIF
// shadows, decodes the in-LIF data with the same layouts and parser and
// stores the digits itself. What the view adds: the dispatcher's call, the
// request entities, the resolution's own steps and traces, building the
// ISEM key and reading both shadows, and its printer calls: 3 for each
// ratio. Growth: the sorts and ordered collections bound it, n log n in the
// sub-interfaces: 16 times the rows times log 16,384 / log 1,024 = 22.4.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "HandFormat.h"
#include "Hardware/VelkTunnel/AradLifAcP2pToAc.h"
#include "Hardware/VelkTunnel/InLifFeatureRequestDir.h"
#include "Hardware/VelkTunnel/SkipInlifEntryDisplay.h"
#include "LabInLifShadow.h"
#include "TolmAccel/Fapmask.h"
#include "VelkTunnel/Cli/InLifParser.h"
#include "ViewBench.h"

namespace velkbench {

namespace {

using Hardware::VelkTunnel::AradLifEntry;
using velklab::InLifShadowSubIntf;
using velklab::LabSpec;

LabSpec inLifLab(std::string name, Hardware::Velk::FapType type, std::uint32_t subIntfs) {
   LabSpec s;
   s.name = std::move(name);
   s.fapType = type;
   s.fapCount = 1;
   s.ppmcFaps = 0;
   s.inLifsPerBank = 131072;
   s.inLifBanks = {velklab::inLifShadowBank};
   s.inLifShadowSubIntfs = subIntfs;
   return s;
}

char* put(char* out, std::string_view s) {
   return std::copy(s.begin(), s.end(), out);
}

// The port's short name and the sub-interface's VLAN: "Et3001.5".
char* putShortName(char* out, const InLifShadowSubIntf& s) {
   out = putDigits(put(out, "Et"), velklab::inLifShadowFirstPort + s.port, 0, ' ');
   *out++ = '.';
   return putDigits(out, s.vlan, 0, ' ');
}

// " %<width>u".
char* cell(char* out, std::uint64_t v, int width) {
   *out++ = ' ';
   return putDigits(out, v, width, ' ');
}

char* padTo(char* start, char* out, long width) {
   while (out - start < width) *out++ = ' ';
   return out;
}

// A sub-interface joined with its tags and VLAN domain through the same
// configuration and status lookups the view makes, and with its in-LIF as
// the lab laid it out.
struct Row {
   InLifShadowSubIntf s;
   AradLifEntry lif;
};

Row joined(const velklab::Lab& lab, const Zonet::IntfId& intf) {
   const auto config = lab.subIntfConfigDir->intfConfig(intf);
   const Bridging::Dot1qEncap tags = config->dot1qEncap();
   const Hardware::Velk::Status& status = *lab.velkSystemStatus;
   const auto port = status.systemPhyPort().find(intf.parentIntfId());
   const Hardware::Velk::PortMap map = status.portMap(port->second);
   const auto* domain = lab.vlanDomainStatus->vlanDomain(map);
   // The lab's position of the sub-interface: its port and VLAN.
   const std::uint32_t i = (tags.outerTag - 1u) * velklab::inLifShadowPorts + (map.fapPortId - 1u);
   Row r{velklab::inLifShadowSubIntf(lab.spec, i), velklab::inLifShadowEntry(i)};
   r.s.vlan = tags.outerTag;
   r.s.innerVlan = tags.innerTag;
   r.s.vlanDomain = domain->ingressVlanDomain;
   return r;
}

// Each core's sub-interfaces in interface-id order, gathered from the
// feature requests.
std::vector<std::vector<Row>> rowsByCore(const velklab::Lab& lab) {
   std::vector<std::vector<Zonet::IntfId>> ids(2);
   std::vector<std::unordered_set<std::uint64_t>> seen(2);
   for (const auto& [name, entity] : lab.inLifFeatureRequestInputDir->entries()) {
      const auto dir =
          Pindle::dynamicCast<const Hardware::VelkTunnel::InLifFeatureRequestDir>(entity);
      for (const auto& [key, request] : dir->request()) {
         const std::uint32_t core = request.systemTcamId;
         if (seen[core].insert(request.intfId.value()).second) ids[core].push_back(request.intfId);
      }
   }
   std::vector<std::vector<Row>> rows(2);
   for (std::size_t c = 0; c < 2; ++c) {
      std::sort(ids[c].begin(), ids[c].end(), [](const Zonet::IntfId& a, const Zonet::IntfId& b) {
         return a.value() < b.value();
      });
      rows[c].reserve(ids[c].size());
      for (const Zonet::IntfId& intf : ids[c]) rows[c].push_back(joined(lab, intf));
   }
   return rows;
}

struct Feature {
   std::uint8_t type;
   const char* label;
   std::uint16_t offset[2];
   std::uint32_t mask;
   std::string key;  // the JSON name
};

// The lab's three features in the text's table order (V4, PBR, QOS).
std::vector<Feature> textFeatures() {
   std::vector<Feature> f;
   for (const char* label : {"V4", "PBR", "QOS"}) {
      for (const velklab::InLifShadowFeature& l : velklab::inLifShadowFeatures) {
         const auto type = static_cast<std::uint8_t>(l.type);
         const bool is = (type == 24 && label[0] == 'V') || (type == 26 && label[0] == 'P') ||
                         (type == 29 && label[0] == 'Q');
         if (!is) continue;
         f.push_back({type,
                      label,
                      {l.offset[0], l.offset[1]},
                      (1u << l.width) - 1,
                      VelkTcam::stringValue(l.type)});
      }
   }
   return f;
}

// The JSON's order: the order the features were requested in.
std::vector<Feature> requestFeatures() {
   std::vector<Feature> f;
   for (const velklab::InLifShadowFeature& l : velklab::inLifShadowFeatures) {
      f.push_back({static_cast<std::uint8_t>(l.type),
                   "",
                   {l.offset[0], l.offset[1]},
                   (1u << l.width) - 1,
                   VelkTcam::stringValue(l.type)});
   }
   return f;
}

std::uint16_t featureValue(const Feature& f, std::uint64_t word, std::uint8_t core) {
   return static_cast<std::uint16_t>(static_cast<std::uint32_t>(word >> f.offset[core]) & f.mask);
}

bool hidden(const Feature& f, std::uint16_t value) {
   return Hardware::VelkTunnel::skipInlifEntryDisplay(VelkTcam::InLifFeatureType{f.type}, value);
}

char* putRaw(char* out, const AradLifEntry& lif) {
   char* start = out;
   out = putHex(put(out, "0x"), lif.eei(), 6);
   out = putHex(out, lif.lifGenericData1(), 4);
   out = putHex(out, lif.lifGenericData0(), 4);
   return padTo(start, out, 19);
}

std::uint64_t lifDataWord(const AradLifEntry& lif) {
   return std::uint64_t{lif.eei()} << 32 | std::uint64_t{lif.lifGenericData1()} << 16 |
          lif.lifGenericData0();
}

void handJericho2Text(const velklab::Lab& lab, HandBuffer& b) {
   const std::vector<Feature> features = textFeatures();
   const auto rows = rowsByCore(lab);
   b.done(put(b.room(256),
              "\nLegend:\nVD: Vlan domain\nLIF index: Software InLif Index\n"
              "Raw: EEI, LIF GenericData1, LIF GenericData0\n\n"));
   for (std::uint8_t core = 0; core < 2; ++core) {
      if (rows[core].empty()) continue;
      char* out = put(b.room(512), "Fap0, FapId 0, Core ");
      out = putDigits(out, core, 0, ' ');
      *out++ = '\n';
      for (const Feature& f : features) {
         out = put(out, f.label);
         out = put(out, f.type == 24   ? ": InLifV4Lbl"
                        : f.type == 26 ? ": InLifPbrLbl"
                                       : ": InLifQosLbl");
         out = putDigits(put(out, " label (Offset "), f.offset[core], 0, ' ');
         out = putDigits(put(out, ", Width "), 31 - __builtin_clz(f.mask + 1), 0, ' ');
         out = put(out, ")\n");
      }
      *out++ = '\n';
      b.done(out);
      for (const Row& r : rows[core]) {
         char* names = b.room(512);
         // The names line goes first; the values are written after it.
         char values[256];
         char* v = values;
         char* n =
             put(names, "Intf           Outer tag Inner tag  VD LIF index              Raw   ");
         char* start = v;
         v = padTo(start, putShortName(v, r.s), 14);
         *v++ = ' ';
         v = putDigits(v, r.s.vlan, 9, ' ');
         *v++ = ' ';
         v = putDigits(v, r.s.innerVlan, 9, ' ');
         *v++ = ' ';
         v = putDigits(v, r.s.vlanDomain, 3, ' ');
         *v++ = ' ';
         v = putDigits(v, r.s.lifIndex, 9, ' ');
         *v++ = ' ';
         v = putRaw(v, r.lif);
         const std::uint64_t word = lifDataWord(r.lif);
         for (const Feature& f : features) {
            const std::uint16_t value = featureValue(f, word, core);
            if (value == 0 || hidden(f, value)) continue;
            char* cell = n;
            n = padTo(cell, n, 6 - static_cast<long>(std::char_traits<char>::length(f.label)));
            n = put(n, f.label);
            v = putDigits(v, value, 6, ' ');
         }
         *n++ = '\n';
         *v++ = '\n';
         b.done(std::copy(values, v, n));
      }
      b.done(put(b.room(4), "\n"));
   }
}

char* number(char* out, std::string_view key, std::uint64_t v) {
   *out++ = '"';
   out = put(out, key);
   out = put(out, "\":");
   return putDigits(out, v, 0, ' ');
}

void handJericho2Json(const velklab::Lab& lab, HandBuffer& b) {
   const std::vector<Feature> features = requestFeatures();
   const auto rows = rowsByCore(lab);
   b.done(put(b.room(32), "{\"entries\":["));
   for (std::uint8_t core = 0; core < 2; ++core) {
      char* out = b.room(256);
      if (core) *out++ = ',';
      out = number(put(out, "{"), "systemTcamId", core);
      out = number(put(out, ","), "fapId", 0);
      out = number(put(out, ","), "localCoreId", core);
      b.done(put(out, ",\"fapName\":\"Fap0\",\"entriesForFapCore\":["));
      const char* comma = "";
      for (const Row& r : rows[core]) {
         out = put(b.room(512), comma);
         comma = ",";
         out = put(out, "{\"intfName\":\"Ethernet");
         out = putDigits(out, velklab::inLifShadowFirstPort + r.s.port, 0, ' ');
         *out++ = '.';
         out = putDigits(out, r.s.vlan, 0, ' ');
         out = number(put(out, "\","), "outerTag", r.s.vlan);
         out = number(put(out, ","), "innerTag", r.s.innerVlan);
         out = number(put(out, ","), "vlanDomain", r.s.vlanDomain);
         out = number(put(out, ","), "lifIndex", r.s.lifIndex);
         out = number(put(out, ",\"lifEntry\":{"), "eei", r.lif.eei());
         out = number(put(out, ","), "lifGenericData1", r.lif.lifGenericData1());
         out = number(put(out, ","), "lifGenericData0", r.lif.lifGenericData0());
         out = put(out, ",\"policyId\":{");
         const std::uint64_t word = lifDataWord(r.lif);
         const char* featureComma = "";
         for (const Feature& f : features) {
            const std::uint16_t value = featureValue(f, word, core);
            if (hidden(f, value)) continue;
            out = number(put(out, featureComma), f.key, value);
            featureComma = ",";
         }
         b.done(put(out, "}}}"));
      }
      b.done(put(b.room(32), "],\"entriesForFap\":[]}"));
   }
   b.done(put(b.room(8), "]}\n"));
}

// Jericho: the InLIF configuration's requests in name order, each row with
// its in-LIF's raw data, VSI and the parser's nine fields.
void handJerichoText(const velklab::Lab& lab, HandBuffer& b) {
   const Hardware::VelkTunnel::LabelSharing::InLifParser parser =
       Hardware::VelkTunnel::LabelSharing::InLifParser::inLifParser();
   const VelkTcam::InLifData noLayout;
   std::vector<std::pair<Zonet::IntfNameOrder, Zonet::IntfId>> order;
   order.reserve(lab.spec.inLifShadowSubIntfs);
   for (const auto& [request, policy] : lab.tcamSharingConfigInLif->request())
      order.emplace_back(Zonet::intfNameOrder(request.intfId), request.intfId);
   std::stable_sort(order.begin(), order.end(),
                    [](const auto& a, const auto& c) { return a.first < c.first; });
   b.done(put(b.room(512),
              "Fap0, FapId 0\n"
              " IntfName      Fap    L3  Outer  Inner   Vlan  Lif   Lif                Raw  VSI "
              "  V4   V6  Qos  Pbr  Macl  PolicerA  L2PF PolicerB sFlow\n"
              "                Id Flood    Tag    Tag Domain Bank Index                          "
              "                                                 \n"));
   for (const auto& [name, intf] : order) {
      const Row r = joined(lab, intf);
      char* out = b.room(512);
      char* start = ++out;
      out[-1] = ' ';
      out = padTo(start, putShortName(out, r.s), 13);
      out = put(out, "   0     0 ");
      out = cell(out, r.s.vlan, 5);
      out = cell(out, r.s.innerVlan, 6);
      out = cell(out, r.s.vlanDomain, 6);
      out = cell(out, velklab::inLifShadowBank, 4);
      out = cell(out, r.s.lifIndex, 5);
      const std::uint64_t value = r.lif.inLifData();
      out = putHex(put(out, " 0x"), value, 16);
      const std::uint32_t vsi = r.lif.lifType() == 1
                                    ? Hardware::VelkTunnel::AradLifAcP2pToAc(r.lif).p2pVsi()
                                    : r.lif.acVsi();
      out = cell(out, vsi, 4);
      const auto d = parser.parse(value, noLayout);
      for (const auto& [v, width] : {std::pair<std::uint32_t, int>{d.ipv4, 4},
                                     {d.ipv6, 4},
                                     {d.qos, 4},
                                     {d.pbr, 5},
                                     {d.macl, 4},
                                     {d.policerIdxMeterA, 9},
                                     {d.l2PF, 5},
                                     {d.policerIdxMeterB, 8},
                                     {d.sflowSubintf, 5}})
         out = cell(out, v, width);
      *out++ = '\n';
      b.done(out);
   }
}

void handInLifShadow(const velklab::Lab& lab, Agent::OutputFormat format, int fd) {
   HandBuffer b(fd);
   if (lab.spec.fapType != Hardware::Velk::fapTypeJericho2) {
      handJerichoText(lab, b);
   } else if (format == Agent::OutputFormat::formatText) {
      handJericho2Text(lab, b);
   } else {
      handJericho2Json(lab, b);
   }
}

std::vector<void*> subIntfArguments(std::uint8_t& format) {
   static std::uint8_t showSubInterface = 1;
   static TolmAccel::Fapmask all = TolmAccel::Fapmask::allFaps();
   return {&showSubInterface, &format, &all};
}

const LabSpec j2Lab = inLifLab("inlif-j2-16k", Hardware::Velk::fapTypeJericho2, 16384);
const LabSpec j2SmallLab = inLifLab("inlif-j2-1k", Hardware::Velk::fapTypeJericho2, 1024);
const LabSpec jerichoLab = inLifLab("inlif-jericho-16k", Hardware::Velk::fapTypeJericho, 16384);

const bool j2Text =
    requireViewRatio("inlif_j2_text_vs_hand", "showLabelSharingLifShadow", handInLifShadow,
                     Agent::OutputFormat::formatText, j2Lab, 3.0, subIntfArguments);
const bool j2Json =
    requireViewRatio("inlif_j2_json_vs_hand", "showLabelSharingLifShadow", handInLifShadow,
                     Agent::OutputFormat::formatJson, j2Lab, 3.0, subIntfArguments);
const bool jerichoText =
    requireViewRatio("inlif_jericho_text_vs_hand", "showLabelSharingLifShadow", handInLifShadow,
                     Agent::OutputFormat::formatText, jerichoLab, 3.0, subIntfArguments);
const bool growth = requireViewGrowth("inlif_growth_16x", "showLabelSharingLifShadow",
                                      handInLifShadow, Agent::OutputFormat::formatText, j2Lab,
                                      j2SmallLab, growthLimit(16384, 1024), subIntfArguments);

}  // namespace

}  // namespace velkbench
