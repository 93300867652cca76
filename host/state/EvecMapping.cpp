// evecMapping: per FAP mode, the EVEC index each egress format is programmed at.

#include "Hardware/VelkTunnel/EvecMapping.h"

#include "state/EvecFormatValue.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// Reads two nested lists: FAP modes, and within each mode its formats with their indexes. A format
// has to be unique only within its mode.
Pindle::Ptr<Pindle::Node> readEvecMapping(const JsonNode& n) {
   n.object({"fapModeEvecMapping"});
   auto mapping = Pindle::make<Hardware::VelkTunnel::EvecMapping>();
   if (!n.has("fapModeEvecMapping")) return mapping;
   forEachElement(n["fapModeEvecMapping"], [&](const JsonNode& m) {
      m.object({"mode", "evecFormat"});
      m.require("mode");
      const auto mode = static_cast<Hardware::VelkTunnel::EvecFapMode>(m["mode"].number(0xff));
      if (mapping->fapModeEvecMapping(mode)) m["mode"].fail("FAP mode listed twice");
      auto formats = Pindle::make<Hardware::VelkTunnel::FapModeEvecMapping>();
      // A mode without this key is still stored, with no formats.
      if (m.has("evecFormat")) {
         forEachElement(m["evecFormat"], [&](const JsonNode& f) {
            f.object({"format", "evecIndex"});
            f.require("format");
            f.require("evecIndex");
            const Hardware::VelkTunnel::EvecFormat format = readEvecFormat(f["format"]);
            // The whole format is the key. Omitted fields read as 0, so {"tagsToRemove": 1} and
            // {"tagsToRemove": 1, "reserved": 0} are the same format and the second fails. Two
            // formats may share an index.
            if (formats->evecFormat(format)) f["format"].fail("format listed twice");
            formats->evecFormatIs(format, {static_cast<std::uint8_t>(f["evecIndex"].number(0xff))});
         });
      }
      mapping->fapModeEvecMappingIs(mode, formats);
   });
   return mapping;
}

// Goes through the same two levels as the reader. The mode is written as its number, the form the
// reader takes, and a mode with no formats shows an empty list.
nlohmann::json showEvecMapping(const Pindle::Node& object) {
   const auto& mapping = dynamic_cast<const Hardware::VelkTunnel::EvecMapping&>(object);
   nlohmann::json modes = nlohmann::json::array();
   for (const auto& [mode, formats] : mapping.fapModeEvecMapping()) {
      nlohmann::json list = nlohmann::json::array();
      for (const auto& [format, entry] : formats->evecFormat()) {
         list.push_back({{"format", shownEvecFormat(format)}, {"evecIndex", entry.evecIndex}});
      }
      modes.push_back({{"mode", static_cast<unsigned>(mode)}, {"evecFormat", std::move(list)}});
   }
   return {{"fapModeEvecMapping", std::move(modes)}};
}

}  // namespace velkshow
