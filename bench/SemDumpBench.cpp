// The exact-match trace dump on 262,144 entries of its six key types: with
// level 7 off against a plain walk of the same tables, and traced into a
// discarding sink against the same lines built by hand from the same text
// forms.
//
// Limits. Quiet, the dump is the walk plus a level test per entry: 1.5.
// Traced, both sides build each line from the key's and payload's text
// forms and hand it to the sink; the dump may spend up to three times the
// hand writer on the way: 3.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Ratio.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "Vorn/Trace.h"
#include "support/ShadowFixture.h"

namespace velkbench {

namespace {

using namespace Hardware::VelkTunnel;

constexpr SemKeyType dumped[] = {4, 6, 7, 21, 22, 23};
constexpr std::uint32_t dumpEntries = 262144;

struct DumpLab {
   velktest::Switch sw{Hardware::Velk::fapTypeJericho, {0, 1, 2, 3}};
   CliHelper::Ptr entity;

   DumpLab() {
      SemRegionWriter r;
      for (std::uint32_t i = 0; i < dumpEntries; ++i) {
         const SemKeyType type = dumped[i % 6];
         const SemKeyWords key{i, i % 17, 0, 0};
         // Every seventh payload the default one, a third of the entries on every FAP.
         const SemPayload payload = i % 7 ? SemPayload{i * 16 + 1, i, i % 5} : SemPayload{};
         if (i % 3 == 0) {
            r.allFapsEntryIs(type, key, payload);
         } else {
            r.entryIs(type, key, TolmAccel::FapId(i % 4), payload);
         }
      }
      ShadowChunkWriter w;
      w.tableIs("tpid", std::vector<std::byte>(16));
      w.tableManagerRegionIs(r.bytes());
      sw.chunkIs(w);
      entity = sw.create();
      if (!entity->doInit()) throw std::runtime_error("doInit failed on the dump's chunk");
   }
};

const SemWalkOptions dumpWalk{
    .fap = SemWalkFap::allFapsAware, .prefix = {}, .withDefaultPayloads = true};

std::uint64_t plainWalk(const CliHelper& cli) {
   std::uint64_t visited = 0;
   for (const SemKeyType t : dumped) {
      semWalk(cli.semShadow(), t, dumpWalk,
              [&](const SemKey&, TolmAccel::FapId, const SemPayload&, const TolmAccel::Fapmask&) {
                 ++visited;
              });
   }
   return visited;
}

// The dump's lines built by hand and written on the same handle.
std::uint64_t handLines(const CliHelper& cli) {
   const Vorn::TraceHandle& trace = defaultTraceHandle();
   std::uint64_t visited = 0;
   std::string line;
   trace.write(8, "debugPrintSemTables");
   for (const SemKeyType t : dumped) {
      semWalk(cli.semShadow(), t, dumpWalk,
              [&](const SemKey& key, TolmAccel::FapId fap, const SemPayload& payload,
                  const TolmAccel::Fapmask&) {
                 ++visited;
                 line = "k: " + key.stringValue() + ", f: " + std::to_string(fap.value()) +
                        ", p: " + payload.stringValue();
                 trace.write(7, line);
              });
   }
   return visited;
}

// Lines as the sink receives them, for the check.
std::vector<std::string> linesOf(std::uint64_t (*dump)(const CliHelper&), const CliHelper& cli) {
   std::vector<std::string> lines;
   Vorn::traceConfigIs("VelkTunnelCli/7-8");
   Vorn::traceSinkIs([&](const Vorn::TraceHandle&, unsigned level, std::string_view text) {
      lines.push_back(std::to_string(level) + " " + std::string(text));
   });
   dump(cli);
   Vorn::traceSinkIs(nullptr);
   const char* env = std::getenv("VELK_TRACE");
   Vorn::traceConfigIs(env ? env : "");
   return lines;
}

// Runs dump with the trace configured so, its lines discarded; the trace set-up
// of the run comes back afterwards, so the other benchmarks run untraced.
std::uint64_t traced(const char* config, std::uint64_t (*dump)(const CliHelper&),
                     const CliHelper& cli) {
   Vorn::traceConfigIs(config);
   Vorn::traceSinkIs([](const Vorn::TraceHandle&, unsigned, std::string_view) {});
   const std::uint64_t visited = dump(cli);
   Vorn::traceSinkIs(nullptr);
   const char* env = std::getenv("VELK_TRACE");
   Vorn::traceConfigIs(env ? env : "");
   return visited;
}

bool semDumpRatios() {
   auto lab = std::make_shared<DumpLab>();
   requireRatio(
       "sem_dump_quiet_vs_walk",
       [=] { return traced("VelkTunnelCli/0-6", &semTablesTraceDump, *lab->entity); },
       [=] { return traced("VelkTunnelCli/0-6", &plainWalk, *lab->entity); }, 1.5);
   requireRatio(
       "sem_dump_traced_vs_hand",
       [=] { return traced("VelkTunnelCli/7-8", &semTablesTraceDump, *lab->entity); },
       [=] { return traced("VelkTunnelCli/7-8", &handLines, *lab->entity); },
       [=] {
          const bool same =
              linesOf(&semTablesTraceDump, *lab->entity) == linesOf(&handLines, *lab->entity) &&
              plainWalk(*lab->entity) == dumpEntries;
          return same ? std::string() : std::string("the dump's lines differ from the hand's");
       },
       3.0);
   return true;
}

const bool semDump = semDumpRatios();

}  // namespace

}  // namespace velkbench
