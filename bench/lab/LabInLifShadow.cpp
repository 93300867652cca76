// showLabelSharingLifShadow's objects: the sub-interfaces' configuration,
// ports and VLAN domains (joining those of LabSubIntfs.cpp), on Jericho2 the
// feature requests and the cores' InLIF layouts, on Jericho the InLIF
// TCAM-sharing configuration; and their ISEM entries and in-LIFs in the chunk.
#include "LabInLifShadow.h"

#include <ostream>

#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "Hardware/Velk/SystemTcamId.h"
#include "Hardware/VelkTunnel/InLifFeatureRequestDir.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "LabParts.h"
#include "VelkTcam/ISemData.h"
#include "VelkTcam/InLifData.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

bool jericho2(const LabSpec& spec) {
   return spec.fapType == Hardware::Velk::fapTypeJericho2;
}

Zonet::IntfId portIntf(std::uint32_t port) {
   return Zonet::IntfId(inLifShadowPortName(port));
}

// Fills the objects for all three parts at the end of the file. The system status, VLAN domains
// and sub-interface directory must exist beforehand, since they are extended here and not created.
void makeObjects(const LabSpec& spec, Lab& lab) {
   if (!spec.inLifShadowSubIntfs) return;
   Hardware::Velk::Status& status = *lab.velkSystemStatus;
   // Two cores, matching the port % 2 that inLifShadowPortMap and inLifShadowSubIntf use.
   if (jericho2(spec)) status.coreCountIs(0, 2);
   for (std::uint32_t p = 0; p < inLifShadowPorts; ++p) {
      const auto system = static_cast<Hardware::Velk::SystemPhyPortId>(inLifShadowFirstPort + p);
      const Hardware::Velk::PortMap map = inLifShadowPortMap(spec, p);
      status.systemPhyPortIs(portIntf(p), system);
      status.portMapIs(system, map);
      status.portMapIntfIs(map, portIntf(p));
      // The same p + 1 as vlanDomain in inLifShadowSubIntf. If the two drifted apart, the ISEM
      // keys would carry a domain that no port has.
      const auto d = static_cast<std::uint16_t>(p + 1);
      lab.vlanDomainStatus->vlanDomainIs(map, {d, d});
   }
   // Both containers are made up front, but only the one for the lab's FAP type is attached to the
   // lab.
   auto config = Pindle::make<TcamSharingConfig>();
   auto requests = Pindle::make<InLifFeatureRequestDir>();
   for (std::uint32_t i = 0; i < spec.inLifShadowSubIntfs; ++i) {
      const InLifShadowSubIntf s = inLifShadowSubIntf(spec, i);
      const Zonet::IntfId intf(inLifShadowSubIntfName(spec, i));
      auto sub = Pindle::make<Interface::SubIntfConfig>(intf);
      sub->dot1qEncapIs({s.vlan, s.innerVlan});
      lab.subIntfConfigDir->intfConfigIs(sub);
      if (!jericho2(spec)) {
         // On Jericho each sub-interface has a policy of its own, numbered from 1, on FAP 0.
         config->requestIs({intf, 0, 0}, {i + 1});
         continue;
      }
      // On Jericho2 each sub-interface makes three requests, all on the TCAM of its port's core.
      for (const InLifShadowFeature& f : inLifShadowFeatures)
         requests->requestIs({intf, s.core, f.type});
   }
   // Leaving here keeps the Jericho2 pointers unset, so writeRequests and writeLayouts return
   // false on such a lab.
   if (!jericho2(spec)) {
      lab.tcamSharingConfigInLif = config;
      return;
   }
   auto input = Pindle::make<Vorn::Dir>();
   input->entryIs("labelSharing", requests);
   lab.inLifFeatureRequestInputDir = input;
   auto layouts = Pindle::make<VelkTcam::InLifLayouts>();
   // One layout per core, keyed by the core number that the requests use as their TCAM id.
   for (std::uint8_t core = 0; core < 2; ++core) {
      VelkTcam::InLifData::Layout layout;
      for (const InLifShadowFeature& f : inLifShadowFeatures) {
         VelkTcam::TcamQualifier q = 0;
         VelkTcam::TcamQualifierName::tcamShareQualFromShortName(f.qualifier, q);
         // Each core's three fields fill 24 bits without overlap, but in a different order. Core 0
         // has V4 at 0, QOS at 10 and PBR at 16; core 1 has V4 at 0, PBR at 10 and QOS at 18. A
         // reader that used one core's offsets for the other would mix up QOS and PBR.
         layout[f.type] = Pindle::make<VelkTcam::TcamShareQualInfo>(q, f.offset[core], f.width);
      }
      layouts->layoutIs(core, std::move(layout));
   }
   auto pmf = Pindle::make<Vorn::Dir>();
   // writeLayouts looks the entry up by this same name.
   pmf->entryIs(VelkTcam::InLifLayouts::inLifLayoutsName, layouts);
   lab.pmfInfo = pmf;
}

bool writeConfig(const Lab& lab, std::ostream& out) {
   // Null on Jericho2 and in a lab without these sub-interfaces; returning false leaves the stream
   // untouched.
   if (!lab.tcamSharingConfigInLif) return false;
   out << "[";
   const char* comma = "";
   for (const auto& [r, policy] : lab.tcamSharingConfigInLif->request()) {
      out << comma << "{\"intf\": \"" << r.intfId.stringValue() << "\", \"fap\": " << r.fapId
          << ", \"policyId\": " << policy.value << "}";
      comma = ",\n    ";
   }
   out << "]";
   return true;
}

bool writeRequests(const Lab& lab, std::ostream& out) {
   if (!lab.inLifFeatureRequestInputDir) return false;
   out << "{\"dirs\": [";
   const char* dirComma = "";
   for (const auto& [name, entity] : lab.inLifFeatureRequestInputDir->entries()) {
      const auto dir = Pindle::dynamicCast<const InLifFeatureRequestDir>(entity);
      // Entries of another type are passed over. The separator changes only after a directory is
      // written, so a skipped one leaves no stray comma.
      if (!dir) continue;
      out << dirComma << "{\"name\": \"" << name << "\", \"requests\": [";
      const char* comma = "";
      for (const auto& [key, r] : dir->request()) {
         out << comma << "{\"intf\": \"" << r.intfId.stringValue()
             << "\", \"systemTcamId\": " << r.systemTcamId << ", \"feature\": \""
             << VelkTcam::stringValue(r.featureType) << "\"}";
         comma = ",\n    ";
      }
      out << "]}";
      dirComma = ",\n  ";
   }
   out << "]}";
   return true;
}

bool writeLayouts(const Lab& lab, std::ostream& out) {
   const auto layouts = lab.pmfInfo
                            ? Pindle::dynamicCast<const VelkTcam::InLifLayouts>(
                                  lab.pmfInfo->entry(VelkTcam::InLifLayouts::inLifLayoutsName))
                            : nullptr;
   // Covers both a lab without pmfInfo and a directory that yields no layouts object under that
   // name.
   if (!layouts) return false;
   out << "{\"inLifLayouts\": [";
   const char* comma = "";
   for (const auto& [tcam, layout] : layouts->layout()) {
      out << comma << "{\"systemTcamId\": " << tcam << ", \"qualifiers\": [";
      const char* qComma = "";
      for (const auto& [feature, q] : layout) {
         out << qComma << "{\"feature\": \"" << VelkTcam::stringValue(feature)
             << "\", \"qualifier\": \""
             << VelkTcam::TcamQualifierName::tcamShareQualShortName(q->qualifier())
             << "\", \"offset\": " << q->offset() << ", \"width\": " << q->width() << "}";
         qComma = ", ";
      }
      out << "]}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

}  // namespace

std::string inLifShadowPortName(std::uint32_t port) {
   return "Ethernet" + std::to_string(inLifShadowFirstPort + port);
}

Hardware::Velk::PortMap inLifShadowPortMap(const LabSpec& spec, std::uint32_t port) {
   // Port 5 is FAP port 6, on core 1 of a Jericho2 and core 0 otherwise.
   return {0, port + 1, static_cast<Hardware::Velk::LocalCoreId>(jericho2(spec) ? port % 2 : 0)};
}

// Sub-interface 133 has port 5, VLAN 3, inner tag 133, VLAN domain 6 and in-LIF 934, and is named
// Ethernet3006.3.
InLifShadowSubIntf inLifShadowSubIntf(const LabSpec& spec, std::uint32_t i) {
   InLifShadowSubIntf s;
   s.port = i % inLifShadowPorts;
   s.vlan = static_cast<std::uint16_t>(1 + i / inLifShadowPorts);
   // Since 64 is a multiple of 8, i % 8 depends on the port alone: a port's sub-interfaces are
   // either all double-tagged or all single-tagged.
   s.innerVlan = static_cast<std::uint16_t>(i % 8 == 5 ? 100 + i % 50 : 0);
   s.vlanDomain = static_cast<std::uint16_t>(s.port + 1);
   s.core = static_cast<std::uint8_t>(jericho2(spec) ? s.port % 2 : 0);
   // The factor 7 is odd, so up to 2^17 consecutive sub-interfaces get different in-LIFs, spread
   // out and not in the order of i.
   s.lifIndex = (7 * i + 3) % 0x20000;
   return s;
}

std::string inLifShadowSubIntfName(const LabSpec& spec, std::uint32_t i) {
   const InLifShadowSubIntf s = inLifShadowSubIntf(spec, i);
   return inLifShadowPortName(s.port) + "." + std::to_string(s.vlan);
}

AradLifEntry inLifShadowEntry(std::uint32_t i) {
   // Three data fields: 24 bits at bit 32, 16 bits at bit 16 and 16 bits at bit 0. Each is masked
   // to its width so that none spills into the next. For i = 2 they are 11, 22 and 1097.
   const std::uint64_t eei = (i * 5 + 1) & 0xffffff;
   const std::uint64_t gd1 = (i * 11) & 0xffff;
   const std::uint64_t gd0 = (i * 37 + 0x3ff) & 0xffff;
   const std::uint64_t data = i % 8 == 3 ? 0 : eei << 32 | gd1 << 16 | gd0;
   // i % 16 = 7 implies i % 8 = 7, so a point-to-point entry never falls on the zeroed data or on
   // a double-tagged sub-interface. Entry 23 has destination 23 and VSI 69.
   if (i % 16 == 7) {
      // Point-to-point: the destination in dword0, the VSI in dword1 bits 35 to 50.
      return AradLifEntry(1, {i & 0x1fffff, std::uint64_t{(i * 3) & 0xffff} << 35, data, 0, 0});
   }
   return AradLifEntry(AradLifEntry::lifTypeAc, {i % 4096, 0, data, 0, 0});
}

void inLifShadowInLifsIs(const LabSpec& spec, AradIhpLifTableWriter& lifs) {
   if (!spec.inLifShadowSubIntfs) return;
   for (std::uint32_t i = 0; i < spec.inLifShadowSubIntfs; ++i) {
      // The index must be the one the ISEM payload carries, so both writers take it from
      // inLifShadowSubIntf.
      lifs.lifEntryIs(VelkLifIndex(inLifShadowSubIntf(spec, i).lifIndex, inLifShadowBank),
                      inLifShadowEntry(i));
   }
}

void inLifShadowSemEntriesIs(const LabSpec& spec, const Hardware::Velk::Status::PtrConst& status,
                             SemRegionWriter& region) {
   if (!spec.inLifShadowSubIntfs) return;
   // The lab registers no TPID profile entry for 0x8100: the default index 5.
   const std::uint8_t tpid =
       jericho2(spec) ? Hardware::Velk::GlobalTpidInfo{0x8100, 5}.hwTpidIndex(status) : 0;
   for (std::uint32_t i = 0; i < spec.inLifShadowSubIntfs; ++i) {
      const InLifShadowSubIntf s = inLifShadowSubIntf(spec, i);
      ISemKeyInAc key(0, 0, 0, 0, semKeyType::isemInAc);
      key.vlanDomainIs(s.vlanDomain);
      key.outerVidIs(s.vlan);
      key.outerTpidIndexIs(tpid);
      // An inner VLAN of 0 means single-tagged: format 2, with the inner VID and TPID index left
      // as constructed. Otherwise format 3 needs both inner fields set as well.
      if (s.innerVlan) {
         key.innerVidIs(s.innerVlan);
         key.tagFormatIs(3);
         key.innerTpidIndexIs(tpid);
      } else {
         key.tagFormatIs(2);
      }
      // FAP 0 is where inLifShadowPortMap puts all ports. The in-LIF sits above four low bits, so
      // 934 gives 14945.
      region.entryIs(semKeyType::isemInAc, key.words(), TolmAccel::FapId(0),
                     {s.lifIndex << 4 | 1, 0, 0});
   }
}

// This part's make function also fills the objects of the two parts below, so it has to run before
// their writers.
const LabPart tcamSharingConfigInLifPart{"tcamSharingConfigInLif", makeObjects, writeConfig};
namespace {

// Made with the configuration above.
void madeWithConfig(const LabSpec&, Lab&) {}

}  // namespace

const LabPart inLifFeatureRequestInputDirPart{"inLifFeatureRequestInputDir", madeWithConfig,
                                              writeRequests};
const LabPart pmfInfoPart{"pmfInfo", madeWithConfig, writeLayouts};

}  // namespace velklab
