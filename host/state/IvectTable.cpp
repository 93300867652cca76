// ivectTable: the IVEC index each (IVE profile, tag format) selects.

#include "Hardware/VelkTunnel/IvectEntries.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readIvectTable(const JsonNode& n) {
   // The name appears at two levels: here it holds the array of entries, inside an entry it is the
   // index that the pair selects.
   n.object({"ivecIndex"});
   auto table = Pindle::make<Hardware::VelkTunnel::IvectEntries>("ivectTable");
   if (!n.has("ivecIndex")) return table;
   forEachElement(n["ivecIndex"], [&](const JsonNode& e) {
      e.object({"profile", "tagFormat", "ivecIndex"});
      for (const char* key : {"profile", "tagFormat", "ivecIndex"}) e.require(key);
      // Both parts form one key, so a profile may recur with another tag format: (1, 2) and (1, 3)
      // are separate entries.
      const Hardware::VelkTunnel::IvectIndex key{
          Hardware::Velk::IveProfile{static_cast<std::uint32_t>(e["profile"].number(0xffffffff))},
          static_cast<Hardware::Velk::VlanTagFormat>(e["tagFormat"].number(0xff))};
      // The failure names the whole entry, since neither member alone is the duplicate.
      if (table->ivecIndex().contains(key)) e.fail("profile and tag format listed twice");
      // readIvecIndex() returns a wrapper; the table takes its bare value.
      table->ivecIndexIs(key, readIvecIndex(e["ivecIndex"]).value());
   });
   return table;
}

nlohmann::json showIvectTable(const Pindle::Node& object) {
   const auto& table = dynamic_cast<const Hardware::VelkTunnel::IvectEntries&>(object);
   nlohmann::json entries = nlohmann::json::array();
   for (const auto& [key, index] : table.ivecIndex()) {
      entries.push_back({{"profile", static_cast<std::uint32_t>(key.profile)},
                         {"tagFormat", key.tagFormat},
                         {"ivecIndex", index}});
   }
   return {{"ivecIndex", std::move(entries)}};
}

}  // namespace velkshow
