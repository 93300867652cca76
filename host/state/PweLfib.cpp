// pweLfib: the pseudowire agent's LFIB, three shared-memory tables: routes
// (label stack, class, via set), via sets (their via keys) and pseudowire
// vias. A via key is [type, index, generation]; any entry may carry a
// corruption mark, a route's "link" mark breaking the walk onto it.

#include "Mpls/LfibStatus.h"
#include "state/PseudowireValues.h"
#include "state/Values.h"

namespace velkshow {

namespace {

// Reads the key by position, so the length is checked before the elements are indexed: [1, 5, 0]
// gives type 1, index 5 and generation 0, while [1, 5] fails at the array itself.
Mpls::LfibViaKey readViaKey(const JsonNode& n) {
   if (n.array() != 3) n.fail("expected [type, index, generation]");
   return {static_cast<std::uint32_t>(n.at(0).number(0xffffffff)),
           static_cast<std::uint32_t>(n.at(1).number(0xffffffff)),
           static_cast<std::uint32_t>(n.at(2).number(0xffffffff))};
}

// Writes the members in the order readViaKey() takes them, so a shown key has the form it is read
// in.
nlohmann::json shownViaKey(const Mpls::LfibViaKey& k) {
   return nlohmann::json::array({k.viaType, k.index, k.generation});
}

}  // namespace

// Fills three tables, each from its own optional key. An entry is stored under the key held in its
// value, so that key must be complete before entryIs() runs. Via keys named by a set aren't
// compared with "pwVias".
Pindle::Ptr<Pindle::Node> readPweLfib(const JsonNode& n) {
   n.object({"routes", "viaSets", "pwVias"});
   auto lfib = Pindle::make<Mpls::LfibStatus>();
   if (n.has("routes")) {
      forEachElement(n["routes"], [&](const JsonNode& e) {
         e.object({"labels", "fec", "viaSet", "corrupt"});
         e.require("labels");
         e.require("viaSet");
         Mpls::LfibRoute route;
         const JsonNode labels = e["labels"];
         const std::size_t count = labels.array();
         // The count is bounded before the loop, which writes labels[0] to labels[count - 1].
         if (count < 1 || count > 3) labels.fail("expected one to three labels");
         // The limit 1048575 is 2^20 - 1, the largest value of a 20-bit MPLS label.
         for (std::size_t i = 0; i < count; ++i)
            route.key.labels[i] =
                Zonet::MplsLabel(static_cast<std::uint32_t>(labels.at(i).number(1048575)));
         // showPweLfib() relies on this count to know how many labels to write.
         route.key.labelCount = static_cast<std::uint8_t>(count);
         if (e.has("fec")) route.key.fec = static_cast<std::uint32_t>(e["fec"].number(0xffffffff));
         // ~0ull is the largest 64-bit value, so the full range of the type is accepted.
         route.viaSetKey = e["viaSet"].number(~0ull);
         // The mark travels beside the route, as an argument of entryIs(), and isn't a member of
         // the value shown later.
         lfib->route().entryIs(route.key, route, readCorruptionMark(e));
      });
   }
   if (n.has("viaSets")) {
      forEachElement(n["viaSets"], [&](const JsonNode& e) {
         e.object({"key", "vias", "corrupt"});
         e.require("key");
         Mpls::LfibViaSet set;
         set.key = e["key"].number(~0ull);
         // A set without "vias" is stored with no via keys; otherwise they are appended one by
         // one.
         if (e.has("vias"))
            forEachElement(e["vias"], [&](const JsonNode& v) { set.via.push_back(readViaKey(v)); });
         lfib->viaSet().entryIs(set.key, set, readCorruptionMark(e));
      });
   }
   if (n.has("pwVias")) {
      forEachElement(n["pwVias"], [&](const JsonNode& e) {
         e.object({"via", "intf", "kind", "pwType", "flags", "corrupt"});
         e.require("via");
         e.require("intf");
         Mpls::LfibPwVia via;
         via.key = readViaKey(e["via"]);
         via.intfId = readIntfId(e["intf"]);
         if (e.has("kind")) via.pwViaKind = static_cast<std::uint8_t>(e["kind"].number(0xff));
         if (e.has("pwType")) via.pwType = static_cast<std::uint8_t>(e["pwType"].number(0xff));
         if (e.has("flags")) via.flags = static_cast<std::uint8_t>(e["flags"].number(0xff));
         lfib->pwVia().entryIs(via.key, via, readCorruptionMark(e));
      });
   }
   return lfib;
}

nlohmann::json showPweLfib(const Pindle::Node& object) {
   const auto& lfib = dynamic_cast<const Mpls::LfibStatus&>(object);
   // The three tables go through shownKrellTable(), so what appears is what a walk and reads by
   // key reach. A section is therefore an object with "entries" and "corruptionReports", not the
   // plain list that readPweLfib() takes.
   return {{"routes", shownKrellTable(lfib.route(),
                                      [](const Mpls::LfibRoute& r) {
                                         nlohmann::json labels = nlohmann::json::array();
                                         // The second bound keeps the index within three labels
                                         // even if labelCount is larger.
                                         for (std::uint8_t i = 0; i < r.key.labelCount && i < 3;
                                              ++i)
                                            labels.push_back(r.key.labels[i].value());
                                         return nlohmann::json{{"labels", std::move(labels)},
                                                               {"fec", r.key.fec},
                                                               {"viaSet", r.viaSetKey}};
                                      })},
           {"viaSets", shownKrellTable(lfib.viaSet(),
                                       [](const Mpls::LfibViaSet& s) {
                                          nlohmann::json vias = nlohmann::json::array();
                                          for (const auto& v : s.via)
                                             vias.push_back(shownViaKey(v));
                                          return nlohmann::json{{"key", s.key}, {"vias", vias}};
                                       })},
           {"pwVias", shownKrellTable(lfib.pwVia(), [](const Mpls::LfibPwVia& v) {
               return nlohmann::json{{"via", shownViaKey(v.key)},
                                     {"intf", v.intfId.stringValue()},
                                     {"kind", v.pwViaKind},
                                     {"pwType", v.pwType},
                                     {"flags", v.flags}};
            })}};
}

}  // namespace velkshow
