// pweStatus: the pseudowire patches with their circuits, where each circuit
// leads, and the adjacency groups of the circuits that cross a pseudowire.

#include "Pseudowire/Status.h"
#include "state/PseudowireValues.h"
#include "state/Values.h"

namespace velkshow {

// Builds a Pseudowire::Status from four JSON lists and prints such an object back under the same
// keys. The lists are read independently of one another, and a missing one leaves its part of the
// new object as it was made. References between them, such as the group id of a circuit, are taken
// as given here. Circuits pass through readIntfEncap on the way in and shownIntfEncap on the way
// out.
Pindle::Ptr<Pindle::Node> readPweStatus(const JsonNode& n) {
   n.object({"patches", "acToDest", "acToAdjGroup", "adjGroups"});
   auto status = Pindle::make<Pseudowire::Status>();
   if (n.has("patches")) {
      forEachElement(n["patches"], [&](const JsonNode& p) {
         p.object({"name", "local", "acs"});
         p.require("name");
         Pseudowire::PatchAcSet patch;
         patch.name = p["name"].string();
         // The test has to come before patchIs: afterwards the patch just stored would be found
         // under its own name.
         if (status->patch().count(patch.name)) p["name"].fail("patch listed twice");
         if (p.has("local")) patch.localLocal = p["local"].number(1) != 0;
         if (p.has("acs")) {
            forEachElement(p["acs"], [&](const JsonNode& a) {
               // The second member of insert's result is false when the circuit was already in the
               // set. The set belongs to one patch, so the same circuit in two patches passes this
               // test.
               if (!patch.ac.insert(readIntfEncap(a)).second) a.fail("circuit listed twice");
            });
         }
         status->patchIs(patch);
      });
   }
   if (n.has("acToDest")) {
      forEachElement(n["acToDest"], [&](const JsonNode& e) {
         e.object({"ac", "dest"});
         e.require("ac");
         e.require("dest");
         status->acToDestIntfEncapIs({readIntfEncap(e["ac"]), readIntfEncap(e["dest"])});
      });
   }
   if (n.has("acToAdjGroup")) {
      forEachElement(n["acToAdjGroup"], [&](const JsonNode& e) {
         e.object({"ac", "group"});
         e.require("ac");
         e.require("group");
         status->acToPwEncapAdjGroupIs(readIntfEncap(e["ac"]),
                                       static_cast<std::uint32_t>(e["group"].number(0xffffffff)));
      });
   }
   if (n.has("adjGroups")) {
      forEachElement(n["adjGroups"], [&](const JsonNode& g) {
         g.object({"id", "adjacencies"});
         g.require("id");
         Pseudowire::PwEncapAdjGroup group;
         group.id = static_cast<std::uint32_t>(g["id"].number(0xffffffff));
         if (g.has("adjacencies")) {
            forEachElement(g["adjacencies"], [&](const JsonNode& a) {
               a.object({"label", "flowLabel", "controlWord"});
               a.require("label");
               Pseudowire::PwEncapAdjacency adj;
               // An MPLS label has 20 bits, so the largest is 2^20 - 1 = 1048575.
               adj.label = static_cast<std::uint32_t>(a["label"].number(1048575));
               // An absent flag keeps the default of PwEncapAdjacency. A given one is a number up
               // to 1, the form in which showPweStatus prints it.
               if (a.has("flowLabel")) adj.flowLabel = a["flowLabel"].number(1) != 0;
               if (a.has("controlWord")) adj.controlWord = a["controlWord"].number(1) != 0;
               group.pwAdjSet.push_back(adj);
            });
         }
         status->adjGroupIs(group);
      });
   }
   return status;
}

nlohmann::json showPweStatus(const Pindle::Node& object) {
   // A dynamic_cast to a reference throws std::bad_cast for an object of another type, so there is
   // no null result to test.
   const auto& status = dynamic_cast<const Pseudowire::Status&>(object);
   nlohmann::json patches = nlohmann::json::array();
   for (const auto& [name, patch] : status.patch()) {
      nlohmann::json acs = nlohmann::json::array();
      for (const Omba::IntfEncap& ac : patch.ac) acs.push_back(shownIntfEncap(ac));
      // The flag is printed as 1 or 0 and not as true or false, because readPweStatus takes it
      // with number(1).
      patches.push_back({{"name", name}, {"local", patch.localLocal ? 1 : 0}, {"acs", acs}});
   }
   nlohmann::json dests = nlohmann::json::array();
   for (const auto& [ac, e] : status.acToDestIntfEncap())
      dests.push_back({{"ac", shownIntfEncap(e.ac)}, {"dest", shownIntfEncap(e.dest)}});
   nlohmann::json groupsOfAcs = nlohmann::json::array();
   for (const auto& [ac, id] : status.acToPwEncapAdjGroup())
      groupsOfAcs.push_back({{"ac", shownIntfEncap(ac)}, {"group", id}});
   nlohmann::json groups = nlohmann::json::array();
   for (const auto& [id, g] : status.adjGroup()) {
      nlohmann::json adjs = nlohmann::json::array();
      for (const auto& a : g.pwAdjSet) {
         adjs.push_back({{"label", a.label},
                         {"flowLabel", a.flowLabel ? 1 : 0},
                         {"controlWord", a.controlWord ? 1 : 0}});
      }
      groups.push_back({{"id", id}, {"adjacencies", std::move(adjs)}});
   }
   return {{"patches", std::move(patches)},
           {"acToDest", std::move(dests)},
           {"acToAdjGroup", std::move(groupsOfAcs)},
           {"adjGroups", std::move(groups)}};
}

}  // namespace velkshow
