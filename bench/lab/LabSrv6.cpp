// The SRv6 endpoint views' objects: the endpoint configuration, the SIDs'
// statistics objects, the counter engine and the counters, and in the chunk
// the type-8 TCAM entries with their actions and the uSID exact-match entries.
#include "LabSrv6.h"

#include <ostream>

#include "Hardware/Velk/CounterEngineStatus.h"
#include "Hardware/Velk/Srv6EndpointCountersHwKeyMapTable.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"
#include "Krell/Oxa/OxaPdSrv6EndpointConfig.h"
#include "LabParts.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

constexpr std::uint8_t bankCount = 12;
// Jericho2 in-LIF numbers of in-LIF bank 3 start at 3 x 3 x 0x8000.
constexpr std::uint32_t j2Offset = 3 * 3 * 0x8000;

// Writes block and node in network byte order after fc00, so block 3, node 7 and length 48 give
// fc00:3:7::/48. Callers with length 32 pass node 0, which keeps bits beyond the prefix clear.
Zonet::Ip6Prefix prefixOf(std::uint16_t block, std::uint16_t node, unsigned len) {
   Zonet::Ip6Addr::Bytes b{0xfc, 0x00};
   b[2] = static_cast<std::uint8_t>(block >> 8);
   b[3] = static_cast<std::uint8_t>(block);
   b[4] = static_cast<std::uint8_t>(node >> 8);
   b[5] = static_cast<std::uint8_t>(node);
   return Zonet::Ip6Prefix(Zonet::Ip6Addr(b), len);
}

// Makes the objects of all four SRv6 parts, or none of them. They are set together, so writeSids
// can test the endpoint configuration alone even when it writes the statistics objects' section.
void makeConfig(const LabSpec& spec, Lab& lab) {
   if (!spec.srv6Sids) return;
   auto config = Pindle::make<Krell::Oxa::OxaPdSrv6EndpointConfig>();
   auto soids = Pindle::make<Hardware::Velk::Srv6EndpointCountersHwKeyMapTable>();
   auto counters = Pindle::make<Srv6::EndpointCountersTable>();
   for (std::uint32_t i = 0; i < spec.srv6Sids; ++i) {
      const Srv6LabSid s = srv6LabSid(i);
      config->sidTableIs(s.sid, s.config);
      soids->entryIs(s.sid, {s.statObjId});
      counters->currentIs(s.sid, s.current);
      counters->baselineIs(s.sid, s.baseline);
   }
   auto engine = Pindle::make<Hardware::Velk::CounterEngineStatus>();
   engine->usableIs(true);
   engine->featureEnabledIs(66);
   lab.srv6EndpointConfig = config;
   lab.sidToSoidMapConfig = soids;
   lab.counterEngineStatus = engine;
   lab.srv6CountersTable = counters;
}

void makeNothing(const LabSpec&, Lab&) {}

// A lab without SIDs writes empty objects: the state file has no null objects.
template <class Write>
bool writeSids(const Lab& lab, std::ostream& out, const char* list, Write write) {
   if (!lab.srv6EndpointConfig) {
      out << "{}";
      return true;
   }
   out << "{\"" << list << "\": [";
   // Computes each SID again from its number instead of walking the made object. The file matches
   // the lab as long as makeConfig fills the objects from the same srv6LabSid and lab.spec is the
   // spec it was given.
   for (std::uint32_t i = 0; i < lab.spec.srv6Sids; ++i) {
      const Srv6LabSid s = srv6LabSid(i);
      out << (i ? ",\n    " : "") << "{\"sid\": \"" << s.sid.stringValue() << "\"";
      write(out, s);
      out << "}";
   }
   out << "]}";
   return true;
}

bool writeConfig(const Lab& lab, std::ostream& out) {
   return writeSids(lab, out, "sidTable", [](std::ostream& o, const Srv6LabSid& s) {
      o << ", \"endBehavior\": " << unsigned{s.config.endBehavior}
        << ", \"flavors\": " << unsigned{s.config.flavors} << ", \"vrfId\": " << s.config.vrfId
        << ", \"fecId\": " << s.config.fecId;
   });
}

bool writeSoids(const Lab& lab, std::ostream& out) {
   return writeSids(lab, out, "entries", [](std::ostream& o, const Srv6LabSid& s) {
      o << ", \"statObjId\": " << s.statObjId;
   });
}

bool writeEngine(const Lab& lab, std::ostream& out) {
   if (!lab.counterEngineStatus) {
      out << "{}";
      return true;
   }
   // Written as fixed text, not read from the object, so it has to change together with the values
   // makeConfig gives the engine.
   out << "{\"usable\": true, \"featuresEnabled\": [66]}";
   return true;
}

bool writeCounters(const Lab& lab, std::ostream& out) {
   if (!lab.srv6CountersTable) {
      out << "{}";
      return true;
   }
   // Writes one of the two counter lists; the function passed as "of" chooses which counters of a
   // SID it shows.
   const auto list = [&](const char* name, auto of) {
      out << "\"" << name << "\": [";
      for (std::uint32_t i = 0; i < lab.spec.srv6Sids; ++i) {
         const Srv6LabSid s = srv6LabSid(i);
         const Srv6::EndpointCounters c = of(s);
         out << (i ? ",\n    " : "") << "{\"sid\": \"" << s.sid.stringValue()
             << "\", \"packets\": " << c.packets << ", \"bytes\": " << c.bytes << "}";
      }
      out << "]";
   };
   out << "{";
   list("current", [](const Srv6LabSid& s) { return s.current; });
   out << ", ";
   list("baseline", [](const Srv6LabSid& s) { return s.baseline; });
   out << "}";
   return true;
}

}  // namespace

Srv6LabSid srv6LabSid(std::uint32_t i) {
   Srv6LabSid s;
   // The block number i / 2 tells SIDs apart after the 16-bit node number wraps: SID 65536 has
   // node 0 again, but block 32768. SIDs repeat from 131072 on.
   s.sid = prefixOf(static_cast<std::uint16_t>(i / 2), static_cast<std::uint16_t>(i), 48);
   s.config.endBehavior = static_cast<std::uint8_t>(i % 8);
   s.config.flavors = static_cast<std::uint8_t>(i & 0x1f);
   s.config.vrfId = i % 4096;
   // Widened before the multiplication, since from i = 4295 the product no longer fits 32 bits.
   s.config.fecId = std::uint64_t{i} * 1000003;
   s.statObjId = 0x10000 + i;
   s.baseline = {std::uint64_t{i} * 10, std::uint64_t{i} * 500};
   // Every third SID past 2^32 bytes; every fifth with its baseline ahead.
   s.current = {std::uint64_t{i} * 10 + (i % 5 ? 5 : 0),
                std::uint64_t{i} * 1000 + (i % 3 ? 0 : std::uint64_t{1} << 32)};
   // Only the packet count falls behind its baseline; the bytes stay ahead. SID 10 has 50 packets
   // against a baseline of 100, but 10000 bytes against 5000. SID 0 has zero packets in both.
   if (i % 5 == 0) s.current.packets = s.baseline.packets / 2;
   return s;
}

Srv6LabTcamEntry srv6LabTcamEntry(std::uint32_t k) {
   Srv6LabTcamEntry e;
   // The block keeps 16 bits of k, so blocks are distinct only while the 12 banks hold at most
   // 65536 entries together.
   e.block = prefixOf(static_cast<std::uint16_t>(k), 0, 32);
   e.valid = k % 16 != 15;
   // Entry 2 selects in-LIF 2 and gets 294912 + 3 * 2 = 294918.
   e.action = j2Offset + 3 * srv6LabTcamLif(k);
   e.dipIndexType = static_cast<std::uint8_t>(k % 4);
   return e;
}

void layOutSrv6Tcam(const LabSpec& spec, ShadowChunkWriter& chunk) {
   const std::uint32_t n = spec.srv6TcamEntriesPerBank;
   // Returns before adding either table, so a lab without these entries leaves both table names to
   // other parts.
   if (!n) return;
   TunnelTerminationTcamTableWriter tcam(n);
   TcamActionTableWriter actions(n);
   for (std::uint8_t bank = 0; bank < bankCount; ++bank) {
      for (std::uint32_t i = 0; i < n; ++i) {
         // Numbers the entries through all banks: with n = 100, bank 1 index 4 is k = 104. Its
         // TCAM entry and its action go to the same bank and index, which is what ties them
         // together. Invalid entries get an action as well.
         const std::uint32_t k = bank * n + i;
         const Srv6LabTcamEntry e = srv6LabTcamEntry(k);
         TunnelTerminationTcamEntryState s;
         s.kind = TunnelTerminationTcamRecord::kindIpv6;
         s.valid = e.valid;
         s.ip6Prefix = e.block;
         tcam.entryIs(bank, i, s);
         actions.actionIs(bank, i, e.action, 2, e.dipIndexType);
      }
   }
   chunk.tableIs("arad-tunnel-term-2-tcam", tcam.data());
   chunk.tableIs("arad-tunnel-term-1-action", actions.data());
}

void addSrv6IsemEntries(const LabSpec& spec, SemRegionWriter& region) {
   if (!spec.srv6IsemEntries) return;
   region.tableIs(semKeyType::isemUsidEm16);
   for (std::uint32_t m = 0; m < spec.srv6IsemEntries; ++m) {
      // The node id fills bits 20 to 35 and so crosses the word boundary: 0x1234 gives 0x23400000
      // in the first word and 1 in the second. Keys repeat once m passes 65535.
      const std::uint64_t key = std::uint64_t{m & 0xffff} << 20;
      region.allFapsEntryIs(
          semKeyType::isemUsidEm16,
          {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32), 0, 0},
          {srv6LabIsemLif(m) << 4 | 1, 0, 0});
   }
}

// As with the private VLANs, the first part makes everything and the other three only write.
// Unlike there, these writers put out an empty object when nothing was made.
const LabPart srv6EndpointConfigPart{"srv6EndpointConfig", makeConfig, writeConfig};
const LabPart sidToSoidMapConfigPart{"sidToSoidMapConfig", makeNothing, writeSoids};
const LabPart counterEngineStatusPart{"counterEngineStatus", makeNothing, writeEngine};
const LabPart srv6CountersTablePart{"srv6CountersTable", makeNothing, writeCounters};

}  // namespace velklab
