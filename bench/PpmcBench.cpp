// showLabelSharingPpmcL2Shadow on the full lab's PPMC table (65,536 valid
// entries on each of 2 FAPs) against the same entries written by hand.
//
// Limits. The hand writer takes the decoded entries as given and costs a few
// stores a row; the view adds the dispatcher's call, a bounds-checked read of
// each entry from the chunk (the table's header checked anew each time), and
// the printer's calls.
// - Text: the printer gets each row made whole (the six numbers through a
//   format string would cost three times the row) with one call: 3.
// - JSON: a dictionary entry and six members a row, the renderer writing each
//   key and number itself: 3.
// - Growth: the view is linear in the entries; n log n allows for the caches
//   the full table's output no longer fits in.
#include "HandFormat.h"
#include "LabEntries.h"
#include "ViewBench.h"

namespace velkbench {

namespace {

using Hardware::Velk::FapId;
using Hardware::Velk::PpmcEntry;

void handPpmc(const velklab::Lab& lab, Agent::OutputFormat format, int fd) {
   const velklab::LabSpec& spec = lab.spec;
   HandBuffer buffer(fd);
   const bool text = format == Agent::OutputFormat::formatText;
   if (text) {
      buffer.done(putText(buffer.room(64), "  FAP   Index        Key   QoS   ACL   PBR\n"));
   } else {
      buffer.done(putText(buffer.room(32), "{\"ppmcEntries\":{"));
   }
   const char* comma = "";
   for (FapId f = 0; f < spec.ppmcFaps; ++f) {
      for (std::uint32_t i = 0; i < spec.ppmcEntriesPerFap; ++i) {
         const PpmcEntry e = velklab::ppmcLabEntry(f, i);
         char* out = buffer.room(192);
         if (text) {
            out = putDigits(out, f, 5, ' ');
            *out++ = ' ';
            out = putDigits(out, i, 7, ' ');
            out = putText(out, " 0x");
            out = putHex(out, e.key, 8);
            *out++ = ' ';
            out = putDigits(out, e.qosLabel, 5, ' ');
            *out++ = ' ';
            out = putDigits(out, e.aclLabel, 5, ' ');
            *out++ = ' ';
            out = putDigits(out, e.pbrLabel, 5, ' ');
            *out++ = '\n';
         } else {
            while (*comma) *out++ = *comma++;
            *out++ = '"';
            out = putDigits(out, f, 0, ' ');
            *out++ = ':';
            out = putDigits(out, i, 0, ' ');
            out = putText(out, "\":{\"fap\":");
            out = putDigits(out, f, 0, ' ');
            out = putText(out, ",\"index\":");
            out = putDigits(out, i, 0, ' ');
            out = putText(out, ",\"key\":");
            out = putDigits(out, e.key, 0, ' ');
            out = putText(out, ",\"qosLabel\":");
            out = putDigits(out, e.qosLabel, 0, ' ');
            out = putText(out, ",\"aclLabel\":");
            out = putDigits(out, e.aclLabel, 0, ' ');
            out = putText(out, ",\"pbrLabel\":");
            out = putDigits(out, e.pbrLabel, 0, ' ');
            *out++ = '}';
            comma = ",";
         }
         buffer.done(out);
      }
   }
   if (!text) buffer.done(putText(buffer.room(4), "}}\n"));
}

const bool ppmc = requireViewRatios(
    {"ppmc", "showLabelSharingPpmcL2Shadow", handPpmc, 3.0, 3.0,
     growthLimit(double(velklab::fullLab().ppmcFaps) * velklab::fullLab().ppmcEntriesPerFap,
                 double(velklab::smallLab().ppmcFaps) * velklab::smallLab().ppmcEntriesPerFap)});

}  // namespace

}  // namespace velkbench
