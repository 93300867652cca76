// pwxDecapInfoTable: pseudowire decapsulation entries left by an earlier run
// of doInitPwxDecapInfoTable, which adds to them.

#include "Oxa/PwxDecapInfoTable.h"

#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// Fills a PwxDecapInfoTable from the "decapInfo" list of a JSON node and prints it back under the
// same keys. Interface and label are required; the three flags are optional and keep the defaults
// of PwxDecapInfo when absent.
Pindle::Ptr<Pindle::Node> readPwxDecapInfoTable(const JsonNode& n) {
   n.object({"decapInfo"});
   auto table = Pindle::make<Oxa::PwxDecapInfoTable>();
   if (!n.has("decapInfo")) return table;
   forEachElement(n["decapInfo"], [&](const JsonNode& e) {
      e.object({"intf", "label", "flowLabel", "controlWord", "typeFifteen"});
      e.require("intf");
      e.require("label");
      Oxa::PwxDecapInfo info;
      info.intfId = readIntfId(e["intf"]);
      info.topLabel = Zonet::MplsLabel(static_cast<std::uint32_t>(e["label"].number(1048576)));
      // The flags are kept as bytes, not as bool, and are bounded to 1. The show function can
      // therefore print them unchanged in the form read here.
      if (e.has("flowLabel")) info.flowLabel = static_cast<std::uint8_t>(e["flowLabel"].number(1));
      if (e.has("controlWord"))
         info.controlWord = static_cast<std::uint8_t>(e["controlWord"].number(1));
      if (e.has("typeFifteen"))
         info.typeFifteen = static_cast<std::uint8_t>(e["typeFifteen"].number(1));
      table->decapInfoIs(info);
   });
   return table;
}

nlohmann::json showPwxDecapInfoTable(const Pindle::Node& object) {
   const auto& table = dynamic_cast<const Oxa::PwxDecapInfoTable&>(object);
   nlohmann::json entries = nlohmann::json::array();
   // The interface is printed from the key of the table, the other fields from the stored record.
   for (const auto& [intf, info] : table.decapInfo()) {
      entries.push_back({{"intf", intf.stringValue()},
                         {"label", info.topLabel.value()},
                         {"flowLabel", info.flowLabel},
                         {"controlWord", info.controlWord},
                         {"typeFifteen", info.typeFifteen}});
   }
   return {{"decapInfo", std::move(entries)}};
}

}  // namespace velkshow
