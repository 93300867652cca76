// pwePortConnector: the in-LIF number configured for each port-mode circuit.

#include "Hardware/Velk/PwePortConnectors.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// Turns the "port" list of a JSON node into a PwePortConnectors object, and prints such an object
// back in the same shape. The reader and the show function agree on the key names, so a change to
// one needs the same change in the other.
Pindle::Ptr<Pindle::Node> readPwePortConnector(const JsonNode& n) {
   n.object({"port"});
   auto connectors = Pindle::make<Hardware::Velk::PwePortConnectors>();
   if (!n.has("port")) return connectors;
   forEachElement(n["port"], [&](const JsonNode& e) {
      e.object({"intf", "lif"});
      e.require("intf");
      e.require("lif");
      connectors->portIs(
          {readIntfId(e["intf"]), static_cast<std::uint32_t>(e["lif"].number(0xffffffff))});
   });
   return connectors;
}

nlohmann::json showPwePortConnector(const Pindle::Node& object) {
   const auto& connectors = dynamic_cast<const Hardware::Velk::PwePortConnectors&>(object);
   // Starting from an array makes a collection without ports print as [] and not as null.
   nlohmann::json ports = nlohmann::json::array();
   for (const auto& [intf, info] : connectors.port())
      ports.push_back({{"intf", intf.stringValue()}, {"lif", info.lif}});
   return {{"port", std::move(ports)}};
}

}  // namespace velkshow
