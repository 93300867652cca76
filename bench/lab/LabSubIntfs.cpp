// subIntfMapping's objects: the sub-interfaces of LabSubIntfModel.h with their
// configuration, status, port-channels, VLAN domains, native VLANs and global
// out-LIFs, and the ports they sit on. One part makes them all; each object
// has its part for the state file. The label-sharing requests' sub-interfaces
// and VLAN domains join them (LabLabelSharing.cpp).
#include <ostream>
#include <sstream>
#include <string>

#include "LabParts.h"
#include "LabSubIntfModel.h"

namespace velklab {

namespace {

// Makes the six objects that the parts below write. lab.velkSystemStatus must already be set,
// because the ports are added to it. The six objects are made before the early return, so a lab
// without sub-interfaces of its own still has them for the label-sharing ones, and their writers
// give lists, possibly empty, instead of returning false.
void makeSubIntfs(const LabSpec& spec, Lab& lab) {
   lab.subIntfConfigDir = Pindle::make<Interface::SubIntfConfigDir>();
   lab.subIntfStatusDir = Pindle::make<Interface::SubIntfStatusDir>();
   lab.ethLagIntfStatusDir = Pindle::make<Interface::EthLagIntfStatusDir>();
   lab.bridgingConfig = Pindle::make<Bridging::Config>();
   lab.vlanDomainStatus = Pindle::make<Hardware::Velk::VlanDomainStatus>();
   lab.subIntfOutLifStatus = Pindle::make<Hardware::Velk::SubIntfOutLifStatus>();
   addLabelSharingSubIntfs(spec, lab);
   if (spec.subIntfs == 0) return;

   // All 80 ports are made however few sub-interfaces there are, so a spec with one sub-interface
   // still has every port map and VLAN domain.
   for (std::uint32_t k = 1; k <= subIntfPorts; ++k) {
      const auto port = static_cast<Hardware::Velk::SystemPhyPortId>(k);
      // Neighbouring ports go to neighbouring FAPs: with two FAPs, Ethernet5 is on FAP 0 at FAP
      // port 3 and Ethernet6 on FAP 1 at the same port number.
      const Hardware::Velk::PortMap map = labPortMap(spec, k);
      lab.velkSystemStatus->systemPhyPortIs(Zonet::IntfId(labPortName(k)), port);
      lab.velkSystemStatus->portMapIs(port, map);
      // The ingress domain must stay equal to k, since subIntfIsemKey puts the port number in the
      // key's VLAN domain.
      lab.vlanDomainStatus->vlanDomainIs(
          map, {static_cast<std::uint16_t>(k), static_cast<std::uint16_t>(k)});
   }
   for (std::uint32_t po = 0; po < subIntfPortChannels; ++po) {
      // Any block would do, as only the parent's name and members are taken from j. The first
      // block gives j = 64 for Port-Channel1, whose members are Ethernet65 and Ethernet66, and it
      // works even when spec.subIntfs is below 64.
      const std::uint32_t j = subIntfEthernetParents + po;  // a sub-interface of the port-channel
      const Zonet::IntfId id(subIntfParentName(j));
      auto lag = Pindle::make<Interface::EthLagIntfStatus>(id);
      for (std::uint32_t m = 0; m < 2; ++m)
         lag->memberIs(Zonet::IntfId(labPortName(subIntfMemberPort(j, m))));
      lab.ethLagIntfStatusDir->intfStatusIs(id, lag);
   }
   // An agent configures the sub-interfaces in the order of the saved
   // configuration, which lists interfaces by name: the objects are made in
   // that order, as their LIFs are allocated (LabSubIntfModel.h).
   for (std::uint32_t r = 0; r < spec.subIntfs; ++r) {
      // Rank r is turned back into j because names, VLANs and the bridged choice are functions of
      // j, while the loop must run in rank order.
      const std::uint32_t j = subIntfAtConfigRank(spec, r);
      const Zonet::IntfId id(subIntfName(j));
      auto config = Pindle::make<Interface::SubIntfConfig>(id);
      auto flex = Pindle::make<Omba::FlexEncap>();
      Omba::FlexEncapEntry entry;
      // Only the outer tag is given; the inner one keeps its default, in line with the egress
      // entries, which have no inner tag.
      entry.vlanTagEncapPairIs({.outerVid = subIntfVlan(j)});
      flex->entryIs("encap", entry);
      config->flexEncapIs(flex);
      lab.subIntfConfigDir->intfConfigIs(config);
      auto status = Pindle::make<Interface::SubIntfStatus>(id);
      status->operStatusIs(Interface::intfOperUp);
      // Parity of j decides here and again for the out-LIF below, so both must go on asking
      // subIntfBridged.
      status->forwardingModelIs(subIntfBridged(j) ? Interface::intfForwardingModelBridged
                                                  : Interface::intfForwardingModelRouted);
      lab.subIntfStatusDir->intfStatusIs(status);
      // The native VLAN equals the encapsulation's outer VLAN; subIntfEsemKey is built from the
      // same number, so the two must change together.
      lab.bridgingConfig->switchIntfConfigIs(id, {subIntfVlan(j)});
      // Routed sub-interfaces get no global out-LIF, but their rank still uses up a number. With
      // 100 sub-interfaces, ranks 0 and 1 (j = 0 and 72) take 0x10000 and 0x10001, ranks 2 and 3
      // (j = 1 and 73) are routed and leave a gap, and rank 4 takes 0x10004.
      if (subIntfBridged(j))
         lab.subIntfOutLifStatus->globalOutLifIndexIs(id, subIntfGlobalOutlif(spec, j));
   }
}

// Stands in the parts whose objects makeSubIntfs has made, so that each object can still have a
// writer of its own.
void makeNothing(const LabSpec&, Lab&) {}

// {"key": [ ... ]} with one element per entry, written by each(out, comma).
template <class Coll, class Each>
void writeList(std::ostream& out, const char* key, const Coll& coll, Each each) {
   out << "{\"" << key << "\": [";
   // The separator is empty before the first element only, so an empty collection gives {"key":
   // []} with no stray comma.
   const char* comma = "";
   for (const auto& [k, v] : coll) {
      out << comma;
      // The callback gets just the key and the value and writes to the stream it captured, which
      // must be the same stream as out or the elements land elsewhere.
      each(k, v);
      comma = ",\n    ";
   }
   out << "]}";
}

// Returns the stream so that a caller can go on with the fields after the port map.
std::ostream& portMapJson(std::ostream& out, const Hardware::Velk::PortMap& m) {
   return out << "{\"fap\": " << m.fapId << ", \"fapPort\": " << m.fapPortId
              << ", \"core\": " << m.localCoreId << "}";
}

// Like the other writers here, returns false before writing anything when the object was not made,
// so the caller can tell a missing object from an empty one.
bool writeConfigs(const Lab& lab, std::ostream& out) {
   if (!lab.subIntfConfigDir) return false;
   writeList(out, "intfConfig", lab.subIntfConfigDir->intfConfig(),
             [&](const auto& id, const auto& c) {
                out << "{\"intf\": \"" << id.stringValue() << "\"";
                // The label-sharing sub-interfaces have dot1q tags only.
                if (!c->flexEncap()) {
                   out << ", \"dot1q\": {\"outerTag\": " << c->dot1qEncap().outerTag << "}}";
                   return;
                }
                // Two lists are nested here, entries by name and tag pairs within each, and each
                // level has its own separator so that the inner one starts afresh for every entry.
                out << ", \"flexEncap\": [";
                const char* comma = "";
                for (const auto& [name, entry] : c->flexEncap()->entry()) {
                   out << comma << "{\"name\": \"" << name << "\", \"tagPairs\": [";
                   const char* pc = "";
                   for (const Omba::VlanTagEncap& p : entry.vlanTagEncapPair()) {
                      out << pc << "{\"outerVid\": " << p.outerVid
                          << ", \"innerVid\": " << p.innerVid << "}";
                      pc = ", ";
                   }
                   out << "]}";
                   comma = ", ";
                }
                out << "]}";
             });
   return true;
}

bool writeStatuses(const Lab& lab, std::ostream& out) {
   if (!lab.subIntfStatusDir) return false;
   writeList(
       out, "intfStatus", lab.subIntfStatusDir->intfStatus(), [&](const auto& id, const auto& s) {
          // The braces widen the forwarding model to unsigned, so it prints as a number even if
          // its type is as small as a character.
          out << "{\"intf\": \"" << id.stringValue() << "\", \"operStatus\": " << s->operStatus()
              << ", \"forwardingModel\": " << unsigned{s->forwardingModel()} << "}";
       });
   return true;
}

bool writeLags(const Lab& lab, std::ostream& out) {
   if (!lab.ethLagIntfStatusDir) return false;
   writeList(out, "intfStatus", lab.ethLagIntfStatusDir->intfStatus(),
             [&](const auto& id, const auto& s) {
                out << "{\"intf\": \"" << id.stringValue() << "\", \"status\": {\"members\": [";
                const char* comma = "";
                // Only the member names are written; the status kept beside each name is left out.
                for (const auto& [member, status] : s->member()) {
                   out << comma << "\"" << member.stringValue() << "\"";
                   comma = ", ";
                }
                out << "]}}";
             });
   return true;
}

bool writeVlanDomains(const Lab& lab, std::ostream& out) {
   if (!lab.vlanDomainStatus) return false;
   writeList(out, "vlanDomain", lab.vlanDomainStatus->vlanDomain(),
             [&](const auto& map, const auto& d) {
                out << "{\"portMap\": ";
                // The call writes the map and hands back the stream, on which the rest of the
                // element is chained.
                portMapJson(out, map) << ", \"ingressVlanDomain\": " << d.ingressVlanDomain
                                      << ", \"egressVlanDomain\": " << d.egressVlanDomain << "}";
             });
   return true;
}

// The private VLANs' configurations and VID-to-FID map (LabPvlan.cpp), after
// the switch interfaces, when the lab has them.
void writePvlanConfigs(const Bridging::Config& config, std::ostream& out) {
   // With neither kind of data the text stays as it was, a plain switchIntfConfig object. If just
   // one of them has entries, both keys are written and the other list is empty.
   if (config.vidToFidMap().size() == 0 && config.vlanConfig().size() == 0) return;
   // Starts with a comma because the switchIntfConfig list has just been closed in the same
   // object.
   out << ",\n   \"vlanConfig\": [";
   const char* comma = "";
   for (const auto& [vlan, c] : config.vlanConfig()) {
      out << comma << "{\"vlanId\": " << vlan.value()
          << ", \"vlanType\": " << static_cast<unsigned>(c->vlanType()) << ", \"intfs\": [";
      const char* ic = "";
      for (const auto& [intf, port] : c->intf()) {
         out << ic;
         // A member is a bare string unless its flag is set, so a reader of this list must accept
         // both forms.
         if (port.omitFromMemberList)
            out << "{\"intf\": \"" << intf.stringValue() << "\", \"omitFromMemberList\": 1}";
         else
            out << "\"" << intf.stringValue() << "\"";
         ic = ", ";
      }
      out << "]}";
      comma = ",\n    ";
   }
   out << "],\n   \"vidToFidMap\": [";
   // Reset for the second list, which would otherwise open with the separator left by the first.
   comma = "";
   for (const auto& [vlan, fid] : config.vidToFidMap()) {
      out << comma << "{\"vlan\": " << vlan << ", \"fid\": " << fid << "}";
      comma = ",\n    ";
   }
   out << "]";
}

bool writeBridging(const Lab& lab, std::ostream& out) {
   if (!lab.bridgingConfig) return false;
   // The list goes to a buffer first because writeList closes its object, and a brace already sent
   // to out could not be taken back. The callback therefore writes to list, not out.
   std::ostringstream list;
   writeList(list, "switchIntfConfig", lab.bridgingConfig->switchIntfConfig(),
             [&](const auto& id, const auto& c) {
                list << "{\"intf\": \"" << id.stringValue()
                     << "\", \"nativeVlan\": " << c.nativeVlan << "}";
             });
   std::string text = std::move(list).str();
   // The text is never empty here, since writeList ends even an empty list with a bracket and a
   // brace.
   text.pop_back();  // the closing brace, after which the private VLANs follow
   out << text;
   writePvlanConfigs(*lab.bridgingConfig, out);
   out << "}";
   return true;
}

bool writeOutLifs(const Lab& lab, std::ostream& out) {
   if (!lab.subIntfOutLifStatus) return false;
   writeList(out, "globalOutLifIndex", lab.subIntfOutLifStatus->globalOutLifIndex(),
             [&](const auto& id, std::uint32_t outLif) {
                out << "{\"intf\": \"" << id.stringValue() << "\", \"outLif\": " << outLif << "}";
             });
   return true;
}

}  // namespace

// The first part does the making for all six. The others rely on it having run before their
// writers are called, for until then their objects are null and they write nothing.
const LabPart subIntfConfigDirPart{"subIntfConfigDir", makeSubIntfs, writeConfigs};
const LabPart subIntfStatusDirPart{"subIntfStatusDir", makeNothing, writeStatuses};
const LabPart ethLagIntfStatusDirPart{"ethLagIntfStatusDir", makeNothing, writeLags};
const LabPart vlanDomainStatusPart{"vlanDomainStatus", makeNothing, writeVlanDomains};
const LabPart bridgingConfigPart{"bridgingConfig", makeNothing, writeBridging};
const LabPart subIntfOutLifStatusPart{"subIntfOutLifStatus", makeNothing, writeOutLifs};

}  // namespace velklab
