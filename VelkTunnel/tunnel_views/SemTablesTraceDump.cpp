// The exact-match trace dump: every entry of the six tables the Layer-2 views
// read, one level-7 line each with its key, the FAP it is read on and its
// payload, to compare the shadow with what the views show.
#include <cstdint>
#include <string>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr SemKeyType dumpedKeyTypes[] = {
    semKeyType::isemInAc,  semKeyType::isemMplsDecap,  semKeyType::isemMplsDecapEncoded,
    semKeyType::esemVdVsi, semKeyType::esemCvidVdFodo, semKeyType::esemGlobInLifVd,
};

// Every entry, default payloads included, shown as a plain two-word key of
// the table's key type; returns the entries walked. Payloads are read whether
// or not the line is written.
std::uint64_t debugPrintSemTableHelper(const CliHelper& cli, SemKeyType keyType) {
   const Vorn::TraceHandle& trace = defaultTraceHandle();
   constexpr SemWalkOptions everyEntry{
       .fap = SemWalkFap::allFapsAware, .prefix = {}, .withDefaultPayloads = true};
   std::uint64_t visited = 0;
   // The level cannot change during the call: without it the walk only counts.
   if (!trace.enabled(7)) {
      semWalk(cli.semShadow(), keyType, everyEntry,
              [&](const SemKey&, TolmAccel::FapId, const SemPayload&, const TolmAccel::Fapmask&) {
                 ++visited;
              });
      return visited;
   }
   std::string line;
   semWalk(cli.semShadow(), keyType, everyEntry,
           [&](const SemKey& key, TolmAccel::FapId fap, const SemPayload& payload,
               const TolmAccel::Fapmask&) {
              ++visited;
              line.assign("k: ");
              line += key.stringValue();
              line += ", f: ";
              line += std::to_string(unsigned{fap.value()});
              line += ", p: ";
              line += payload.stringValue();
              trace.write(7, line);
           });
   return visited;
}

}  // namespace

std::uint64_t semTablesTraceDump(const CliHelper& cli) {
   VELK_TRACE(8, "debugPrintSemTables");
   std::uint64_t visited = 0;
   for (const SemKeyType keyType : dumpedKeyTypes)
      visited += debugPrintSemTableHelper(cli, keyType);
   return visited;
}

void CliHelper::debugPrintSemTables() const {
   semTablesTraceDump(*this);
}

}  // namespace Hardware::VelkTunnel
