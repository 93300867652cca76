/*
 * Turns an egress format from JSON to its structure and back under the same eight keys.
 */
#include "state/EvecFormatValue.h"

namespace velkshow {

Hardware::VelkTunnel::EvecFormat readEvecFormat(const JsonNode& n) {
   n.object({"tagsToRemove", "innerPcpDeiSource", "outerPcpDeiSource", "innerVidSource",
             "outerVidSource", "innerTpidIndex", "outerTpidIndex", "reserved"});
   // The limit passed to number() matches the width of the cast, so no bits are lost.
   const auto byte = [&](const char* key) {
      return static_cast<std::uint8_t>(n.has(key) ? n[key].number(0xff) : 0);
   };
   const auto word = [&](const char* key) {
      return static_cast<std::uint32_t>(n.has(key) ? n[key].number(0xffffffff) : 0);
   };
   // The initializers are positional: their order and widths must follow the members of
   // EvecFormat, or values land in the wrong fields.
   return {byte("tagsToRemove"),   word("innerPcpDeiSource"), word("outerPcpDeiSource"),
           word("innerVidSource"), word("outerVidSource"),    byte("innerTpidIndex"),
           byte("outerTpidIndex"), byte("reserved")};
}

// Writes all eight keys, zeros included, so {} reads as a format that shows eight zeros.
nlohmann::json shownEvecFormat(const Hardware::VelkTunnel::EvecFormat& f) {
   return {{"tagsToRemove", f.tagsToRemove},           {"innerPcpDeiSource", f.innerPcpDeiSource},
           {"outerPcpDeiSource", f.outerPcpDeiSource}, {"innerVidSource", f.innerVidSource},
           {"outerVidSource", f.outerVidSource},       {"innerTpidIndex", f.innerTpidIndex},
           {"outerTpidIndex", f.outerTpidIndex},       {"reserved", f.reserved}};
}

}  // namespace velkshow
