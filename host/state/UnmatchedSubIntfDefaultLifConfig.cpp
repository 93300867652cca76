// unmatchedSubIntfDefaultLifConfig: the default LIF of each Jericho port, which
// takes the frames none of its sub-interfaces match.

#include "Hardware/Velk/DefaultPortLifConfig.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// A config without "defaultPortLif" is valid input and comes back empty. An entry must have both
// keys, since neither has a default to fall back on.
Pindle::Ptr<Pindle::Node> readUnmatchedSubIntfDefaultLifConfig(const JsonNode& n) {
   n.object({"defaultPortLif"});
   auto config = Pindle::make<Hardware::Velk::DefaultPortLifConfig>();
   if (!n.has("defaultPortLif")) return config;
   forEachElement(n["defaultPortLif"], [&](const JsonNode& e) {
      e.object({"intf", "lif"});
      e.require("intf");
      e.require("lif");
      const Zonet::IntfId intf = readIntfId(e["intf"]);
      // The lookup uses the parsed interface id, not the text of the file, and has to come before
      // the insert below, which would otherwise make every entry look like a duplicate.
      if (config->defaultPortLif(intf)) e["intf"].fail("interface listed twice");
      config->defaultPortLifIs({intf, static_cast<std::uint32_t>(e["lif"].number(0xffffffff))});
   });
   return config;
}

// Writes the same keys that the reader takes. The cast is to a reference, so a node of another
// type throws std::bad_cast instead of giving a null pointer.
nlohmann::json showUnmatchedSubIntfDefaultLifConfig(const Pindle::Node& object) {
   const auto& config = dynamic_cast<const Hardware::Velk::DefaultPortLifConfig&>(object);
   nlohmann::json entries = nlohmann::json::array();
   for (const auto& [intf, entry] : config.defaultPortLif()) {
      entries.push_back({{"intf", intf.stringValue()}, {"lif", entry.lif}});
   }
   return {{"defaultPortLif", std::move(entries)}};
}

}  // namespace velkshow
