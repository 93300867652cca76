// subIntfMapping (all sub-interfaces) on the full lab's 16,384 operational
// sub-interfaces against the same rows decoded alike and written by hand.
//
// Limits. Both sides collect and sort the sub-interfaces by name and decode
// each row from the same objects and shadows (port map, VLAN domain, ISEM
// entry, in-LIF, GLEM slot and EEDB entry or ESEM entry), so a ratio measures
// what the view adds: its lookups' traces and checks, one record made per row,
// and the printer's attributes (a format string of ten directives in text, ten
// key/value pairs in JSON). Up to three times the hand writer's row for each.
// Growth: the name sort is n log n, 16 times the rows times log 16,384 / log
// 1,024: 22.4, measured on the full lab's tables with 1,024 sub-interfaces.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HandFormat.h"
#include "Hardware/VelkTunnel/EedbAcFormat.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "ViewBench.h"
#include "Zonet/IntfId.h"

namespace velkbench {

namespace {

using namespace velklab;

char* putPadded(char* out, std::string_view text, std::size_t width) {
   for (std::size_t i = text.size(); i < width; ++i) *out++ = ' ';
   return std::copy(text.begin(), text.end(), out);
}

char* putJsonText(char* out, std::string_view key, std::string_view value) {
   *out++ = '"';
   out = std::copy(key.begin(), key.end(), out);
   out = putText(out, "\":\"");
   out = std::copy(value.begin(), value.end(), out);
   *out++ = '"';
   return out;
}

char* putJsonNumber(char* out, std::string_view key, std::uint64_t value) {
   *out++ = ',';
   *out++ = '"';
   out = std::copy(key.begin(), key.end(), out);
   out = putText(out, "\":");
   return putDigits(out, value, 0, ' ');
}

// What the hand writer reads the shadows through: an entity attached to the
// lab (not its views), its GLEM collection filled, and the exact-match readers.
struct Decoder {
   Hardware::VelkTunnel::CliHelper::Ptr entity;
   Hardware::VelkTunnel::SemShadowTableReader::Ptr isem, esem;
};

const Decoder& decoderOf(const Lab& lab) {
   static std::map<std::string, Decoder> decoders;
   Decoder& d = decoders[lab.spec.name];
   if (!d.entity) {
      d.entity = labEntity(publishedLab(lab.spec), -1);
      d.entity->populateGlemTables();
      d.isem = Hardware::VelkTunnel::semReader(d.entity->semShadow(),
                                               Hardware::VelkTunnel::semKeyType::isemInAc);
      d.esem = Hardware::VelkTunnel::semReader(d.entity->semShadow(),
                                               Hardware::VelkTunnel::semKeyType::esemVdVsi);
   }
   return d;
}

char* putTag(char* out, std::uint32_t vid1, std::uint32_t vid2) {
   out = putDigits(out, vid1, 0, ' ');
   if (vid2) {
      *out++ = ',';
      out = putDigits(out, vid2, 0, ' ');
   }
   return out;
}

// One row, decoded from the same objects and shadows as the view's: port map,
// VLAN domain, ISEM entry, in-LIF, and the GLEM slot and EEDB entry or the
// ESEM entry; then written by hand.
struct Row {
   Hardware::Velk::PortMap map;
   std::uint32_t vd, lif, vsi, outAc, eve;
   char tag[24];
   std::size_t tagLength;
};

bool decodeRow(const Lab& lab, const Decoder& d, const Zonet::IntfId& sub,
               const Zonet::IntfId& port, std::uint16_t outerVid, std::uint16_t nativeVlan,
               bool bridged, Row& r) {
   using namespace Hardware::VelkTunnel;
   const auto& status = *lab.velkSystemStatus;
   const auto found = status.systemPhyPort().find(port);
   if (found == status.systemPhyPort().end()) return false;
   r.map = status.portMap(found->second);
   const auto* data = lab.vlanDomainStatus->vlanDomain(r.map);
   r.vd = data ? data->ingressVlanDomain : 0;
   const TolmAccel::FapId fap = TolmAccel::FapId::fromVelk(r.map.fapId);
   ISemKeyInAc key(0, 0, 0, 0, semKeyType::isemInAc);
   key.vlanDomainIs(r.vd);
   key.tagFormatIs(2);
   key.outerVidIs(outerVid);
   const auto* tpid = lab.globalTpidProfileConfig->tpidInfo(0x8100);
   key.outerTpidIndexIs(tpid ? tpid->index : 5);
   const SemPayload in = d.isem->payload(fap, key);
   if (in.isDefault()) return false;
   r.lif = semPayloadBasic(in).result();
   const AradLifEntry entry = d.entity->lifShadow()->lifEntry(VelkLifIndex(r.lif, 2));
   r.vsi = entry.acVsi();
   std::uint32_t vid1 = 0, vid2 = 0;
   if (bridged) {
      const std::uint32_t* global = lab.subIntfOutLifStatus->globalOutLifIndex(sub);
      const auto local = global ? d.entity->glemTableGet({*global, r.map.fapId}) : std::nullopt;
      if (!local) return false;
      const EedbAcFormat ac = d.entity->eedbAcShadow()->acFormat(fap, local->localOutlif);
      vid1 = ac.vid1();
      vid2 = ac.vid2();
      r.eve = ac.vlanEditProfile();
      r.outAc = local->localOutlif;
   } else {
      ESemKeyVdVsi ekey(0, 0, 0, 0, semKeyType::esemVdVsi);
      ekey.valueIs(std::uint64_t{nativeVlan} << 12 | 1ull << 37);
      const EsemPayloadEtpsAcStat ac(d.esem->payload(fap, ekey));
      vid1 = ac.vid1();
      vid2 = ac.vid2();
      r.eve = ac.vlanEditProfile();
      r.outAc = 0;
   }
   r.tagLength = static_cast<std::size_t>(putTag(r.tag, vid1, vid2) - r.tag);
   return true;
}

void handSubIntfs(const Lab& lab, Agent::OutputFormat format, int fd) {
   const Decoder& d = decoderOf(lab);
   const bool text = format == Agent::OutputFormat::formatText;
   std::vector<Zonet::IntfId> ids;
   ids.reserve(lab.subIntfConfigDir->intfConfig().size());
   for (const auto& [id, config] : lab.subIntfConfigDir->intfConfig()) ids.push_back(id);
   std::sort(ids.begin(), ids.end(), [](const Zonet::IntfId& a, const Zonet::IntfId& b) {
      return Zonet::compareIntfName(a, b) < 0;
   });

   HandBuffer buffer(fd);
   if (text) {
      buffer.done(putText(buffer.room(256),
                          "            SubIntfName           FapPort Fap FapPortId VlanDomain "
                          "LifIndex    VSI OutAcIndex  OutAcTag EveProfile\n"));
      char* out = buffer.room(128);
      out = std::fill_n(out, 114, '=');
      out = putText(out, "\n\n");
      buffer.done(out);
   } else {
      buffer.done(putText(buffer.room(32), "{\"subInterfaces\":{"));
   }
   bool first = true;
   std::vector<Zonet::IntfId> ports;
   for (const Zonet::IntfId& id : ids) {
      const auto config = lab.subIntfConfigDir->intfConfig(id);
      // The label-sharing requests' sub-interfaces: no flexible encapsulation.
      if (!config->flexEncap()) continue;
      const auto status = lab.subIntfStatusDir->intfStatus(id);
      const std::uint16_t outerVid = config->flexEncap()
                                         ->entry()
                                         .begin()
                                         ->second.vlanTagEncapPairIteratorConst()
                                         .select()
                                         .outerVid;
      const auto* sw = lab.bridgingConfig->switchIntfConfig(id);
      const bool bridged = status->forwardingModel() == Interface::intfForwardingModelBridged;
      const Zonet::IntfId parent = Zonet::parentIntfIdIfSubIntf(id);
      ports.clear();
      if (const auto lag = lab.ethLagIntfStatusDir->intfStatus(parent)) {
         for (const auto& [member, s] : lag->member()) ports.push_back(member);
      } else {
         ports.push_back(parent);
      }
      const std::string name = id.stringValue();
      bool opened = false;
      for (const Zonet::IntfId& portId : ports) {
         Row r;
         if (!decodeRow(lab, d, id, portId, outerVid, sw ? sw->nativeVlan : 0, bridged, r))
            continue;
         const std::string port = portId.stringValue();
         const std::string_view shown = opened ? std::string_view(" ") : std::string_view(name);
         const std::string_view tag(r.tag, r.tagLength);
         char* out = buffer.room(512);
         if (text) {
            out = putPadded(out, shown, 23);
            *out++ = ' ';
            out = putPadded(out, port, 17);
            *out++ = ' ';
            out = putDigits(out, r.map.fapId, 3, ' ');
            *out++ = ' ';
            out = putDigits(out, r.map.fapPortId, 9, ' ');
            *out++ = ' ';
            out = putDigits(out, r.vd, 10, ' ');
            *out++ = ' ';
            out = putDigits(out, r.lif, 8, ' ');
            *out++ = ' ';
            out = putDigits(out, r.vsi, 6, ' ');
            *out++ = ' ';
            out = putDigits(out, r.outAc, 10, ' ');
            *out++ = ' ';
            out = putPadded(out, tag, 9);
            *out++ = ' ';
            out = putDigits(out, r.eve, 10, ' ');
            *out++ = '\n';
         } else {
            if (!opened) {
               if (!first) *out++ = ',';
               first = false;
               *out++ = '"';
               out = std::copy(name.begin(), name.end(), out);
               out = putText(out, "\":{\"parentInterfaces\":{");
            } else {
               *out++ = ',';
            }
            *out++ = '"';
            out = std::copy(port.begin(), port.end(), out);
            out = putText(out, "\":{");
            out = putJsonText(out, "subIntfName", shown);
            *out++ = ',';
            out = putJsonText(out, "fapPort", port);
            out = putJsonNumber(out, "fap", r.map.fapId);
            out = putJsonNumber(out, "fapPortId", r.map.fapPortId);
            out = putJsonNumber(out, "vlanDomain", r.vd);
            out = putJsonNumber(out, "lifIndex", r.lif);
            out = putJsonNumber(out, "lifEntryVsi", r.vsi);
            out = putJsonNumber(out, "outAcIndex", r.outAc);
            *out++ = ',';
            out = putJsonText(out, "outAcTag", tag);
            out = putJsonNumber(out, "eveProfile", r.eve);
            *out++ = '}';
         }
         buffer.done(out);
         opened = true;
      }
      if (!text && opened) buffer.done(putText(buffer.room(4), "}}"));
   }
   buffer.done(text ? putText(buffer.room(4), "\n") : putText(buffer.room(4), "}}\n"));
}

// The full lab without the label-sharing requests: their sub-interfaces have
// no flexible encapsulation, so the view only skips them, and at a fixed
// 65,536 they would hide how the view's own rows grow.
LabSpec subIntfLab() {
   LabSpec s = fullLab();
   s.name = "subintf-16k";
   s.isemRequests = 0;
   return s;
}

// The growth is measured from 1,024 sub-interfaces on the same tables, so that
// it shows the view's work in its rows.
LabSpec thousandSubIntfs() {
   LabSpec s = subIntfLab();
   s.name = "subintf-1k";
   s.subIntfs = 1024;
   return s;
}

// Every sub-interface (variant 0) before the format.
std::vector<void*> subIntfMappingArguments(std::uint8_t& format) {
   static std::uint8_t all = 0;
   return {&all, &format};
}

const bool subIntfMapping =
    requireViewRatios({"subintf_mapping", "subIntfMapping", handSubIntfs, 3.0, 3.0,
                       growthLimit(subIntfLab().subIntfs, thousandSubIntfs().subIntfs),
                       subIntfMappingArguments, "16k_vs_1k", thousandSubIntfs(), subIntfLab()});

}  // namespace

}  // namespace velkbench
