// lagConfig: each physical interface's port-channel, null for a non-member.

#include "Lag/Config.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readLagConfig(const JsonNode& n) {
   n.object({"phyIntf"});
   auto config = Pindle::make<Lag::Config>();
   if (!n.has("phyIntf")) return config;
   forEachElement(n["phyIntf"], [&](const JsonNode& e) {
      e.object({"intf", "lag"});
      e.require("intf");
      const Zonet::IntfId intf = readIntfId(e["intf"]);
      // Sub-interfaces are refused even when Ethernet, since membership is kept per physical port.
      if (!intf.isEthernet() || intf.isSubIntf())
         e["intf"].fail("expected an Ethernet interface such as \"Ethernet5\"");
      if (config->phyIntf().contains(intf)) e["intf"].fail("interface listed twice");
      // Stays null when "lag" is absent or null; the interface is still recorded, as a non-member.
      Lag::EthLagIntfConfig::PtrConst lag;
      // An explicit null must be tested here because has() is true for it and readIntfId() would
      // be asked to read it.
      if (e.has("lag") && !e["lag"].value().is_null()) {
         const Zonet::IntfId lagId = readIntfId(e["lag"]);
         if (!lagId.isPortChannel())
            e["lag"].fail("expected a port-channel such as \"Port-Channel10\"");
         lag = Pindle::make<Lag::EthLagIntfConfig>(lagId);
      }
      config->phyIntfIs(Pindle::make<Lag::EthPhyIntfLagConfig>(intf, lag));
   });
   return config;
}

nlohmann::json showLagConfig(const Pindle::Node& object) {
   const auto& config = dynamic_cast<const Lag::Config&>(object);
   nlohmann::json intfs = nlohmann::json::array();
   for (const auto& [intf, c] : config.phyIntf()) {
      // Both arms of the conditional are made nlohmann::json so that they share a type; a null
      // entry or a null lag is shown as JSON null, which readLagConfig() accepts.
      intfs.push_back({{"intf", intf.stringValue()},
                       {"lag", c && c->lag() ? nlohmann::json(c->lag()->intfId().stringValue())
                                             : nlohmann::json(nullptr)}});
   }
   return {{"phyIntf", std::move(intfs)}};
}

}  // namespace velkshow
