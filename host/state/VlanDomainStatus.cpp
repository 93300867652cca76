// vlanDomainStatus: the ingress and egress VLAN domain of each port map.

#include "Hardware/Velk/VlanDomainStatus.h"

#include "state/JsonNode.h"
#include "state/Shown.h"
#include "state/Values.h"

namespace velkshow {

// Without "vlanDomain" the status comes back empty. Each entry needs its port map, which is the
// key, while both domains are optional.
Pindle::Ptr<Pindle::Node> readVlanDomainStatus(const JsonNode& n) {
   n.object({"vlanDomain"});
   auto status = Pindle::make<Hardware::Velk::VlanDomainStatus>();
   if (!n.has("vlanDomain")) return status;
   forEachElement(n["vlanDomain"], [&](const JsonNode& d) {
      d.object({"portMap", "ingressVlanDomain", "egressVlanDomain"});
      d.require("portMap");
      const Hardware::Velk::PortMap map = readPortMap(d["portMap"]);
      // readPortMap has already refused the null FAP id, so an invalid port map cannot become a
      // key. The check must precede the insert at the end of the loop body.
      if (status->vlanDomain(map)) d["portMap"].fail("port map listed twice");
      // Starts from the type's defaults, and a domain that the entry leaves out keeps its default.
      // An entry with just "ingressVlanDomain" 7 stores 7 beside the default egress domain.
      Hardware::Velk::PerPortTunnelData data;
      if (d.has("ingressVlanDomain")) {
         data.ingressVlanDomain = static_cast<std::uint16_t>(d["ingressVlanDomain"].number(0xffff));
      }
      if (d.has("egressVlanDomain")) {
         data.egressVlanDomain = static_cast<std::uint16_t>(d["egressVlanDomain"].number(0xffff));
      }
      status->vlanDomainIs(map, data);
   });
   return status;
}

// Both domains are printed for each port map, so a default that the input left out appears as an
// explicit number.
nlohmann::json showVlanDomainStatus(const Pindle::Node& object) {
   const auto& status = dynamic_cast<const Hardware::Velk::VlanDomainStatus&>(object);
   nlohmann::json domains = nlohmann::json::array();
   for (const auto& [map, data] : status.vlanDomain()) {
      domains.push_back({{"portMap", shownPortMap(map)},
                         {"ingressVlanDomain", data.ingressVlanDomain},
                         {"egressVlanDomain", data.egressVlanDomain}});
   }
   return {{"vlanDomain", std::move(domains)}};
}

}  // namespace velkshow
