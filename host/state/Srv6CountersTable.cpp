// srv6CountersTable: the shared-memory maps of each SID's current counts and
// of the baseline they are shown against.

#include "Krell/CorruptionRule.h"
#include "Srv6/EndpointCountersTable.h"
#include "state/JsonNode.h"
#include "state/KrellCorruption.h"
#include "state/Values.h"

namespace velkshow {

namespace {

// The largest 64-bit value, passed as the limit for packets and bytes so that the whole range of a
// counter is accepted.
constexpr std::uint64_t u64max = ~std::uint64_t{0};

// Fills one map from its JSON list. The map argument only serves the duplicate check and the
// writing goes through put, so both must concern the same map, or a repeated SID would go
// unnoticed.
template <class Put>
void readCounters(const JsonNode& list, const Srv6::EndpointCountersTable::Counters& map, Put put) {
   forEachElement(list, [&](const JsonNode& e) {
      e.object({"sid", "packets", "bytes", "corrupt"});
      e.require("sid");
      const Zonet::Ip6Prefix sid = readIp6Prefix(e["sid"]);
      // The writer's own find: an unmarked map, so it cannot raise.
      if (map.find(sid)) e["sid"].fail("SID listed twice");
      // A count the file leaves out keeps the default of EndpointCounters; only the SID is
      // required.
      Srv6::EndpointCounters c;
      if (e.has("packets")) c.packets = e["packets"].number(u64max);
      if (e.has("bytes")) c.bytes = e["bytes"].number(u64max);
      put(sid, c, readKrellCorruption(e));
   });
}

nlohmann::json showCounters(const Srv6::EndpointCountersTable::Counters& map) {
   // Taken before the walk, so that the difference at the end holds just the reports this
   // read-back caused: 3 before and 5 after gives 2.
   const std::uint64_t reportsBefore = map.corruptionCount();
   nlohmann::json entries = nlohmann::json::array();
   Krell::walkKeys(map, [&](const Zonet::Ip6Prefix& sid) {
      // One read by key supplies both counts, so packets and bytes come from the same copy of the
      // entry.
      const Srv6::EndpointCounters c = Krell::readByKey(map, sid);
      entries.push_back({{"sid", sid.stringValue()}, {"packets", c.packets}, {"bytes", c.bytes}});
      return true;
   });
   return {{"entries", std::move(entries)},
           {"corruptionReports", map.corruptionCount() - reportsBefore}};
}

}  // namespace

Pindle::Ptr<Pindle::Node> readSrv6CountersTable(const JsonNode& n) {
   n.object({"current", "baseline"});
   auto table = Pindle::make<Srv6::EndpointCountersTable>();
   if (n.has("current")) {
      readCounters(n["current"], table->current(), [&](const auto& sid, auto c, auto corruption) {
         table->currentIs(sid, c, corruption);
      });
   }
   // The duplicate check looks at one map at a time, so a SID may stand in both current and
   // baseline.
   if (n.has("baseline")) {
      readCounters(n["baseline"], table->baseline(), [&](const auto& sid, auto c, auto corruption) {
         table->baselineIs(sid, c, corruption);
      });
   }
   return table;
}

nlohmann::json showSrv6CountersTable(const Pindle::Node& object) {
   const auto& table = dynamic_cast<const Srv6::EndpointCountersTable&>(object);
   return {{"current", showCounters(table.current())},
           {"baseline", showCounters(table.baseline())}};
}

}  // namespace velkshow
