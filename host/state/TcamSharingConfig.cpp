// tcamSharingConfig and tcamSharingConfigKite: the configured label-sharing
// requests with their policy ids, each a list of
// {"intf", "fap", "l3FloodPortVlanId", "policyId"}.

#include "Hardware/VelkTunnel/TcamSharingConfig.h"

#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readTcamSharingConfig(const JsonNode& n) {
   auto config = Pindle::make<Hardware::VelkTunnel::TcamSharingConfig>();
   forEachElement(n, [&](const JsonNode& e) {
      e.object({"intf", "fap", "l3FloodPortVlanId", "policyId"});
      e.require("intf");
      e.require("fap");
      Hardware::VelkTunnel::TcamSharingRequest r;
      r.intfId = readIntfId(e["intf"]);
      // The configuration's FAP id is 16 bits: the null id included, as the
      // agent may hold it.
      r.fapId = static_cast<Hardware::Velk::FapId>(e["fap"].number(0xffff));
      if (e.has("l3FloodPortVlanId"))
         r.l3FloodPortVlanId = static_cast<std::uint16_t>(e["l3FloodPortVlanId"].number(0xffff));
      if (config->request().contains(r)) e.fail("request listed twice");
      const std::uint64_t policy = e.has("policyId") ? e["policyId"].number(~0ull) : 0;
      config->requestIs(r, {policy});
   });
   return config;
}

nlohmann::json showTcamSharingConfig(const Pindle::Node& object) {
   const auto& config = dynamic_cast<const Hardware::VelkTunnel::TcamSharingConfig&>(object);
   nlohmann::json requests = nlohmann::json::array();
   for (const auto& [r, policy] : config.request()) {
      requests.push_back({{"intf", r.intfId.stringValue()},
                          {"fap", r.fapId},
                          {"l3FloodPortVlanId", r.l3FloodPortVlanId},
                          {"policyId", policy.value}});
   }
   return requests;
}

}  // namespace velkshow
