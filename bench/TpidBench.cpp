// showTpid on the full lab's 65,536 registrations against the same listing
// written by hand.
//
// Limits. Both sides collect and sort the rows alike (copy out of the hash
// collection, sort by index: about 50 ns a row here, 16 comparisons each), so
// a ratio measures what the view adds: the dispatcher's call, the print buffer
// and renderer, and each row's formatting. The hand writer's row costs a few
// stores.
// - JSON: the renderer writes each pair's digits itself, no format string;
//   its per-row calls may add half the shared work: 1.5.
// - Text: each 13-byte row goes through a format string parsed anew (four
//   directives), which costs about what the sort does per row; a formatter up
//   to twice that is allowed: 3.
// - Growth: the sort bounds it, 64 times the rows times log 65,536 / log 1,024.
#include <algorithm>
#include <vector>

#include "HandFormat.h"
#include "ViewBench.h"

namespace velkbench {

namespace {

using Hardware::Velk::GlobalTpidInfo;

// The rows as the view orders them.
std::vector<GlobalTpidInfo> tpidRows(const velklab::Lab& lab) {
   const auto& info = lab.globalTpidProfileConfig->tpidInfo();
   std::vector<GlobalTpidInfo> rows;
   rows.reserve(info.size());
   for (const auto& [tpid, entry] : info) rows.push_back(entry);
   std::sort(rows.begin(), rows.end(),
             [](const GlobalTpidInfo& a, const GlobalTpidInfo& b) { return a.index < b.index; });
   return rows;
}

void handTpids(const velklab::Lab& lab, Agent::OutputFormat format, int fd) {
   const std::vector<GlobalTpidInfo> rows = tpidRows(lab);
   HandBuffer buffer(fd);
   if (format == Agent::OutputFormat::formatText) {
      buffer.done(putText(buffer.room(64), "Registered TPIDs:\nIndex Value\n----- ------\n"));
      for (const GlobalTpidInfo& t : rows) {
         char* out = putDigits(buffer.room(16), t.index, 5, ' ');
         out = putText(out, " 0x");
         out = putHex(out, t.tpid, 4);
         *out++ = '\n';
         buffer.done(out);
      }
      return;
   }
   buffer.done(putText(buffer.room(16), "{\"tpids\":["));
   const char* comma = "";
   for (const GlobalTpidInfo& t : rows) {
      char* out = buffer.room(48);
      out = std::copy(comma, comma + (*comma ? 1 : 0), out);
      out = putText(out, "{\"index\":");
      out = putDigits(out, t.index, 0, ' ');
      out = putText(out, ",\"value\":");
      out = putDigits(out, t.tpid, 0, ' ');
      *out++ = '}';
      buffer.done(out);
      comma = ",";
   }
   buffer.done(putText(buffer.room(4), "]}\n"));
}

const bool tpid =
    requireViewRatios({"tpid", "showTpid", handTpids, 3.0, 1.5,
                       growthLimit(velklab::fullLab().tpids, velklab::smallLab().tpids)});

}  // namespace

}  // namespace velkbench
