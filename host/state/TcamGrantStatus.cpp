// tcamGrantStatus: the TCAM banks granted to each lookup database.

#include <cstdint>
#include <nlohmann/json.hpp>

#include "VelkTcam/GrantStatus.h"
#include "state/JsonNode.h"

namespace velkshow {

// The key of a grant is owner and database together, so one owner may hold grants for several
// databases.
Pindle::Ptr<Pindle::Node> readTcamGrantStatus(const JsonNode& n) {
   n.object({"grants"});
   auto status = Pindle::make<VelkTcam::GrantStatus>();
   if (!n.has("grants")) return status;
   const JsonNode list = n["grants"];
   for (std::size_t i = 0, count = list.array(); i < count; ++i) {
      const JsonNode g = list.at(i);
      g.object({"owner", "database", "bankMap"});
      g.require("database");
      g.require("bankMap");
      VelkTcam::TcamReqKey key;
      // Every lookup of the plug-in asks as owner 2046.
      key.owner = g.has("owner") ? static_cast<std::uint16_t>(g["owner"].number(0xffff)) : 2046;
      // Accepts 0 to 255 without checking that the number is a named database.
      key.database = static_cast<VelkTcam::Database>(g["database"].number(0xff));
      // Runs after the owner is filled in, so a grant without an owner clashes with one that
      // states 2046 for the same database. The failure is put on the whole element, as neither
      // field alone is at fault.
      if (status->grant(key)) g.fail("grant of this owner and database given twice");
      status->grantIs(key, {static_cast<std::uint16_t>(g["bankMap"].number(0xffff))});
   }
   return status;
}

// The owner is shown even where the file left it out, so a defaulted one reads back as 2046.
nlohmann::json showTcamGrantStatus(const Pindle::Node& object) {
   const auto& status = dynamic_cast<const VelkTcam::GrantStatus&>(object);
   nlohmann::json list = nlohmann::json::array();
   for (const auto& [key, grant] : status.grants()) {
      list.push_back(
          {{"owner", key.owner}, {"database", key.database}, {"bankMap", grant.bankMap}});
   }
   return {{"grants", std::move(list)}};
}

}  // namespace velkshow
