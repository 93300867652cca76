// ivecTable: what each IVEC index does to a packet's tags.

#include "Hardware/VelkTunnel/IvecEntries.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

namespace {

// The format's fields in the state file, with their widths.
struct Field {
   const char* key;
   // Largest value accepted. It matches the integer type the field is cast to: 0xff for
   // std::uint8_t, 0xffffffff for std::uint32_t.
   std::uint64_t max;
};
// Row order is a contract: readIvecTable() stores row i in v[i] and passes v[0] to v[7] to the
// format by position. Moving a row without changing that call would put a value in the wrong
// field.
constexpr Field fields[] = {{"tagsToRemove", 0xff},
                            {"tpidProfile", 0xff},
                            {"outerTpidIndex", 0xff},
                            {"innerTpidIndex", 0xff},
                            {"outerVidSource", 0xffffffff},
                            {"innerVidSource", 0xffffffff},
                            {"outerPcpDeiSource", 0xffffffff},
                            {"innerPcpDeiSource", 0xffffffff}};

}  // namespace

Pindle::Ptr<Pindle::Node> readIvecTable(const JsonNode& n) {
   n.object({"ivecFormat"});
   auto table = Pindle::make<Hardware::VelkTunnel::IvecEntries>("ivecTable");
   if (!n.has("ivecFormat")) return table;
   forEachElement(n["ivecFormat"], [&](const JsonNode& e) {
      // The allowed keys come from the table, so a row added there is accepted here too; the views
      // point at string literals and stay valid.
      std::vector<std::string_view> allowed = {"ivecIndex"};
      for (const Field& f : fields) allowed.push_back(f.key);
      e.object(allowed);
      e.require("ivecIndex");
      const Hardware::Velk::IvecIndex index = readIvecIndex(e["ivecIndex"]);
      // Looking up before the write keeps a repeated index from reaching ivecFormatIs() a second
      // time.
      if (table->ivecFormat(index)) e["ivecIndex"].fail("IVEC index listed twice");
      // Zero-initialised, so a field the entry omits is stored as 0.
      std::uint64_t v[std::size(fields)] = {};
      for (std::size_t i = 0; i < std::size(fields); ++i) {
         if (e.has(fields[i].key)) v[i] = e[fields[i].key].number(fields[i].max);
      }
      // The casts lose nothing since number() has bounded the values: "0x100" for tagsToRemove is
      // 256, above 255, and fails before this point.
      table->ivecFormatIs(index,
                          {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
                           static_cast<std::uint8_t>(v[2]), static_cast<std::uint8_t>(v[3]),
                           static_cast<std::uint32_t>(v[4]), static_cast<std::uint32_t>(v[5]),
                           static_cast<std::uint32_t>(v[6]), static_cast<std::uint32_t>(v[7])});
   });
   return table;
}

nlohmann::json showIvecTable(const Pindle::Node& object) {
   const auto& table = dynamic_cast<const Hardware::VelkTunnel::IvecEntries&>(object);
   nlohmann::json entries = nlohmann::json::array();
   for (const auto& [index, f] : table.ivecFormat()) {
      entries.push_back({{"ivecIndex", index.value()},
                         {"tagsToRemove", f.tagsToRemove},
                         {"tpidProfile", f.tpidProfile},
                         {"outerTpidIndex", f.outerTpidIndex},
                         {"innerTpidIndex", f.innerTpidIndex},
                         {"outerVidSource", f.outerVidSource},
                         {"innerVidSource", f.innerVidSource},
                         {"outerPcpDeiSource", f.outerPcpDeiSource},
                         {"innerPcpDeiSource", f.innerPcpDeiSource}});
   }
   return {{"ivecFormat", std::move(entries)}};
}

}  // namespace velkshow
