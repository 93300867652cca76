// mdbStatus: the MDB status.

#include "Hardware/Velk/MdbStatus.h"

#include "state/JsonNode.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readMdbStatus(const JsonNode& n) {
   n.object({"mdbSystemProfile"});
   auto mdb = Pindle::make<Hardware::Velk::MdbStatus>();
   // Without the key the status keeps the value it was made with.
   if (n.has("mdbSystemProfile")) {
      // The limit of 255 is the largest std::uint8_t, so the cast can't truncate; 256 fails in
      // number().
      mdb->mdbSystemProfileIs(static_cast<std::uint8_t>(n["mdbSystemProfile"].number(255)));
   }
   return mdb;
}

nlohmann::json showMdbStatus(const Pindle::Node& object) {
   const auto& mdb = dynamic_cast<const Hardware::Velk::MdbStatus&>(object);
   return {{"mdbSystemProfile", mdb.mdbSystemProfile()}};
}

}  // namespace velkshow
