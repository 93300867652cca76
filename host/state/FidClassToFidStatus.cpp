// fidClassToFidStatus: the FID classes that have FIDs.

#include "Hardware/Velk/FidClassToFidDir.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// The list holds bare numbers up to 255, not objects. It says only which classes have FIDs, not
// which FIDs these are.
Pindle::Ptr<Pindle::Node> readFidClassToFidStatus(const JsonNode& n) {
   n.object({"fidClassToFid"});
   auto dir = Pindle::make<Hardware::Velk::FidClassToFidDir>();
   if (!n.has("fidClassToFid")) return dir;
   forEachElement(n["fidClassToFid"], [&](const JsonNode& c) {
      const auto fidClass = static_cast<Hardware::Velk::FidClass>(c.number(0xff));
      if (dir->fidClassToFidHas(fidClass)) c.fail("FID class listed twice");
      dir->fidClassToFidIs(fidClass);
   });
   return dir;
}

// Writes the classes alone, as in [1, 3]; the value stored beside each class is not shown.
nlohmann::json showFidClassToFidStatus(const Pindle::Node& object) {
   const auto& dir = dynamic_cast<const Hardware::Velk::FidClassToFidDir&>(object);
   nlohmann::json classes = nlohmann::json::array();
   for (const auto& [fidClass, present] : dir.fidClassToFid()) classes.push_back(fidClass);
   return {{"fidClassToFid", std::move(classes)}};
}

}  // namespace velkshow
