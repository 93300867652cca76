// velkSystemStatus: the chip-family system status.

#include <cstdint>
#include <limits>

#include "Hardware/Velk/Status.h"
#include "state/JsonNode.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readVelkSystemStatus(const JsonNode& n) {
   constexpr std::uint64_t u32max = std::numeric_limits<std::uint32_t>::max();
   n.object({"fapType", "faps", "capabilities"});
   auto status = Pindle::make<Hardware::Velk::Status>();
   if (n.has("fapType")) status->fapTypeIs(static_cast<std::uint32_t>(n["fapType"].number(u32max)));
   if (n.has("faps")) {
      const JsonNode faps = n["faps"];
      for (std::size_t i = 0, count = faps.array(); i < count; ++i) {
         const JsonNode fap = faps.at(i);
         fap.object({"id", "name"});
         fap.require("id");
         // 0x800 is the null id: not a FAP of the system.
         const auto id = static_cast<Hardware::Velk::FapId>(fap["id"].number(0x7ff));
         if (status->fap().count(id)) fap["id"].fail("FAP " + std::to_string(id) + " listed twice");
         status->fapIs(id, fap.has("name") ? fap["name"].string() : "Fap" + std::to_string(id));
      }
   }
   if (n.has("capabilities")) {
      const JsonNode caps = n["capabilities"];
      for (std::size_t i = 0, count = caps.array(); i < count; ++i) {
         status->capabilityIs(static_cast<std::uint32_t>(caps.at(i).number(u32max)));
      }
   }
   return status;
}

}  // namespace velkshow
