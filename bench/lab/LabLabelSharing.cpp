// showLabelSharingIsem's objects: the sub-interfaces of the requests, the VLAN
// domains of their ports and the TCAM-sharing configuration.
#include "LabEntries.h"
#include "LabParts.h"

namespace velklab {

namespace {

std::string subIntfName(const IsemLabRequest& r) {
   return isemPortName(r.port) + "." + std::to_string(r.vlan);
}

void makeSubIntfs(const LabSpec& spec, Lab& lab) {
   if (!spec.isemRequests) return;
   auto dir = Pindle::make<Interface::SubIntfConfigDir>();
   for (std::uint32_t i = 0; i < spec.isemRequests; ++i) {
      const IsemLabRequest r = isemRequest(spec, i);
      auto config = Pindle::make<Interface::SubIntfConfig>(Zonet::IntfId(subIntfName(r)));
      config->dot1qEncapIs({r.vlan, 0});
      dir->intfConfigIs(config);
   }
   lab.subIntfConfigDir = dir;
}

bool writeSubIntfs(const Lab& lab, std::ostream& out) {
   if (!lab.subIntfConfigDir) return false;
   out << "{\"intfConfig\": [";
   const char* comma = "";
   for (const auto& [intf, config] : lab.subIntfConfigDir->intfConfig()) {
      out << comma << "{\"intf\": \"" << intf.stringValue()
          << "\", \"dot1q\": {\"outerTag\": " << config->dot1qEncap().outerTag << "}}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

void makeDomains(const LabSpec& spec, Lab& lab) {
   if (!spec.isemRequests) return;
   auto status = Pindle::make<Hardware::Velk::VlanDomainStatus>();
   for (std::uint32_t p = 0; p < isemPorts(spec); ++p) {
      const std::uint16_t d = isemPortVlanDomain(p);
      status->vlanDomainIs(isemPortMap(p), {d, d});
   }
   lab.vlanDomainStatus = status;
}

bool writeDomains(const Lab& lab, std::ostream& out) {
   if (!lab.vlanDomainStatus) return false;
   out << "{\"vlanDomain\": [";
   const char* comma = "";
   for (const auto& [map, data] : lab.vlanDomainStatus->vlanDomain()) {
      out << comma << "{\"portMap\": {\"fap\": " << map.fapId << ", \"fapPort\": " << map.fapPortId
          << ", \"core\": " << map.localCoreId
          << "}, \"ingressVlanDomain\": " << data.ingressVlanDomain
          << ", \"egressVlanDomain\": " << data.egressVlanDomain << "}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

void makeConfig(const LabSpec& spec, Lab& lab) {
   if (!spec.isemRequests) return;
   auto config = Pindle::make<Hardware::VelkTunnel::TcamSharingConfig>();
   for (std::uint32_t i = 0; i < spec.isemRequests; ++i) {
      const IsemLabRequest r = isemRequest(spec, i);
      config->requestIs({Zonet::IntfId(subIntfName(r)), r.fap, 0}, {r.policy});
   }
   lab.tcamSharingConfig = config;
}

bool writeConfig(const Lab& lab, std::ostream& out) {
   if (!lab.tcamSharingConfig) return false;
   out << "[";
   const char* comma = "";
   for (const auto& [r, policy] : lab.tcamSharingConfig->request()) {
      out << comma << "{\"intf\": \"" << r.intfId.stringValue() << "\", \"fap\": " << r.fapId
          << ", \"policyId\": " << policy.value << "}";
      comma = ",\n    ";
   }
   out << "]";
   return true;
}

}  // namespace

const LabPart subIntfConfigDirPart{"subIntfConfigDir", makeSubIntfs, writeSubIntfs};
const LabPart vlanDomainStatusPart{"vlanDomainStatus", makeDomains, writeDomains};
const LabPart tcamSharingConfigPart{"tcamSharingConfig", makeConfig, writeConfig};

}  // namespace velklab
