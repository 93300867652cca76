// showLabelSharingIsem's objects: the TCAM-sharing configuration, and the
// sub-interfaces of the requests and the VLAN domains of their ports, which
// join subIntfMapping's in the objects of LabSubIntfs.cpp.
#include "LabEntries.h"
#include "LabParts.h"

namespace velklab {

namespace {

std::string subIntfName(const IsemLabRequest& r) {
   return isemPortName(r.port) + "." + std::to_string(r.vlan);
}

void makeConfig(const LabSpec& spec, Lab& lab) {
   // Leaves the configuration null, so writeConfig reports the object as absent.
   if (!spec.isemRequests) return;
   auto config = Pindle::make<Hardware::VelkTunnel::TcamSharingConfig>();
   for (std::uint32_t i = 0; i < spec.isemRequests; ++i) {
      const IsemLabRequest r = isemRequest(spec, i);
      // The name comes from subIntfName, as in addLabelSharingSubIntfs, so that a request and its
      // sub-interface configuration match. Unlike the in-LIF requests, these name the FAP given by
      // the request.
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

// Adds to directories that must already exist, and derives each request again from its position
// instead of reading the configuration.
void addLabelSharingSubIntfs(const LabSpec& spec, Lab& lab) {
   for (std::uint32_t i = 0; i < spec.isemRequests; ++i) {
      const IsemLabRequest r = isemRequest(spec, i);
      auto config = Pindle::make<Interface::SubIntfConfig>(Zonet::IntfId(subIntfName(r)));
      // The second tag is 0: these sub-interfaces are single-tagged.
      config->dot1qEncapIs({r.vlan, 0});
      lab.subIntfConfigDir->intfConfigIs(config);
   }
   // The request count is part of the loop condition, so a lab without requests gives no VLAN
   // domains to these ports.
   for (std::uint32_t p = 0; spec.isemRequests && p < isemPorts(spec); ++p) {
      const std::uint16_t d = isemPortVlanDomain(p);
      lab.vlanDomainStatus->vlanDomainIs(isemPortMap(p), {d, d});
   }
}

const LabPart tcamSharingConfigPart{"tcamSharingConfig", makeConfig, writeConfig};

}  // namespace velklab
