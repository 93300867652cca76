// Speed of the command-output writers on a typical four-column view, against
// plain snprintf and a hand formatter (text) and RapidJSON's writer (JSON)
// producing the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "HandFormat.h"
#include "Ratio.h"
#include "porlet/Printer.h"

namespace {

constexpr int rowCount = 100000;
// Shared by porletRows and snprintfRows, while putRow spells out the same layout by hand. A change
// here must be made there too, or sameBytes reports a difference.
constexpr const char* rowFormat = "%6d 0x%08x %-10s %20lu\n";

struct Row {
   std::int32_t index;
   std::uint32_t lif;
   std::string name;
   std::uint64_t packets;
};

// Built on first use, then shared by all writers so that they format identical data. Indexes start
// at -50, which makes the first 50 rows exercise the sign, and the unsigned products wrap to give
// values of varied length.
const std::vector<Row>& rows() {
   static const std::vector<Row> r = [] {
      static const char* names[] = {"Et1", "Et2/1", "Po10", "Vl100", "Et48/4"};
      std::vector<Row> v;
      v.reserve(rowCount);
      for (int i = 0; i < rowCount; ++i)
         v.push_back({i - 50, static_cast<std::uint32_t>(i) * 2654435761u, names[i % 5],
                      static_cast<std::uint64_t>(i) * 0x9e3779b97f4a7c15ull});
      return v;
   }();
   return r;
}

int devNull() {
   static const int fd = open("/dev/null", O_WRONLY);
   return fd;
}

// The same calls serve text and JSON; only the format given to the printer differs. The attribute
// objects are made inside the loop, so their construction counts as part of the cost of a row.
void porletRows(int fd, Agent::OutputFormat format) {
   porlet::Printer p(fd, format);
   p.start();
   p.startList("rows");
   for (const Row& r : rows()) {
      porlet::IntAttrInfo index("index", r.index);
      porlet::Attr32Info lif("lif", r.lif);
      porlet::StringAttrInfo name("name", r.name);
      porlet::Attr64Info packets("packets", r.packets);
      p.startListEntry();
      p.addAttributes(rowFormat, index, lif, name, packets);
      p.endListEntry();
   }
   p.endList();
   p.end();
}

void snprintfRows(int fd) {
   // The extra byte is for the null that snprintf adds, so a full 1048576 characters of rows still
   // fit.
   std::vector<char> buffer(1048576 + 1);
   std::size_t used = 0;
   for (const Row& r : rows()) {
      int n = std::snprintf(buffer.data() + used, buffer.size() - used, rowFormat, r.index, r.lif,
                            r.name.c_str(), r.packets);
      // snprintf returns the length the row needs even when it was cut short. On a cut, the whole
      // rows before it are written out and the row is formatted again at the front: with used =
      // 1048550 and a 50-character row, 1048600 is past the end, so 1048550 bytes go out first.
      if (used + static_cast<std::size_t>(n) >= buffer.size()) {
         benchmark::DoNotOptimize(write(fd, buffer.data(), used));
         used = 0;
         n = std::snprintf(buffer.data(), buffer.size(), rowFormat, r.index, r.lif, r.name.c_str(),
                           r.packets);
      }
      used += static_cast<std::size_t>(n);
   }
   benchmark::DoNotOptimize(write(fd, buffer.data(), used));
}

void rapidJsonRows(int fd, rapidjson::StringBuffer& out) {
   // Clear drops the text but keeps the memory, so a buffer reused between runs does not grow
   // again.
   out.Clear();
   rapidjson::Writer<rapidjson::StringBuffer> w(out);
   w.StartObject();
   w.Key("rows");
   w.StartArray();
   for (const Row& r : rows()) {
      w.StartObject();
      w.Key("index");
      w.Int(r.index);
      w.Key("lif");
      w.Uint(r.lif);
      w.Key("name");
      w.String(r.name.c_str(), static_cast<rapidjson::SizeType>(r.name.size()));
      w.Key("packets");
      w.Uint64(r.packets);
      w.EndObject();
   }
   w.EndArray();
   w.EndObject();
   // The writer ends at the closing brace; the newline is added because sameBytes compares the
   // output to the last byte.
   out.Put('\n');
   benchmark::DoNotOptimize(write(fd, out.GetString(), out.GetSize()));
}

// The text row written by hand (HandFormat.h).
using velkbench::putDigits;

// Writes one row at out and returns the position after it. It checks no bounds: the caller must
// leave room for the widest row, as handRows does.
char* putRow(char* out, const Row& r) {
   // %6d
   const bool negative = r.index < 0;
   // Widening to 64 bits before the negation keeps the smallest 32-bit index from overflowing.
   const std::uint64_t magnitude =
       negative ? std::uint64_t(-std::int64_t{r.index}) : std::uint64_t(r.index);
   char digits[12];
   char* d = putDigits(digits, magnitude, 0, ' ');
   // The sign counts towards the width: -50 has length 3, so three spaces come before it.
   const int length = int(d - digits) + (negative ? 1 : 0);
   for (int i = length; i < 6; ++i) *out++ = ' ';
   if (negative) *out++ = '-';
   out = std::copy(digits, d, out);
   // " 0x%08x "
   *out++ = ' ';
   *out++ = '0';
   *out++ = 'x';
   out = velkbench::putHex(out, r.lif, 8);
   *out++ = ' ';
   // %-10s
   out = std::copy(r.name.begin(), r.name.end(), out);
   // A name of 10 or more characters gets no padding and is not cut, just as with %-10s.
   for (std::size_t i = r.name.size(); i < 10; ++i) *out++ = ' ';
   // " %20lu\n"
   *out++ = ' ';
   out = putDigits(out, r.packets, 20, ' ');
   *out++ = '\n';
   return out;
}

void handRows(int fd) {
   std::vector<char> buffer(1048576);
   std::size_t used = 0;
   for (const Row& r : rows()) {
      // The longest row: the fields at their widths, a name of any length.
      if (buffer.size() - used < 6 + 1 + 10 + 1 + r.name.size() + 10 + 1 + 20 + 1) {
         // The room is checked before the row is formatted, so unlike snprintfRows no row is ever
         // formatted twice.
         benchmark::DoNotOptimize(write(fd, buffer.data(), used));
         used = 0;
      }
      used = static_cast<std::size_t>(putRow(buffer.data() + used, r) - buffer.data());
   }
   benchmark::DoNotOptimize(write(fd, buffer.data(), used));
}

// The bytes a writer produces.
template <class Produce>
std::string capture(Produce produce) {
   // An in-memory file gives the writer a real descriptor whose bytes can be read back. Failure to
   // create it, or a short read, yields an empty string.
   const int fd = memfd_create("porlet-bench", MFD_CLOEXEC);
   if (fd < 0) return {};
   produce(fd);
   std::string text(static_cast<std::size_t>(lseek(fd, 0, SEEK_END)), '\0');
   if (pread(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) text.clear();
   close(fd);
   return text;
}

// The candidate and its baseline must write the same bytes.
template <class Candidate, class Baseline>
velkbench::Check sameBytes(Candidate candidate, Baseline baseline) {
   // Captures by copy, since the check runs after this function has returned. The empty case is
   // tested first because two failed captures would otherwise compare as equal.
   return [=]() -> std::string {
      const std::string c = capture(candidate), b = capture(baseline);
      if (c.empty()) return "the candidate wrote nothing";
      return c == b ? std::string()
                    : std::string("the candidate's bytes differ from the baseline's");
   };
}

// Each unit writes every row to /dev/null.
auto onDevNull(void (*write)(int)) {
   return [write] {
      write(devNull());
      return 0;
   };
}

// These wrappers fix the format or the buffer, giving each writer the void(int) form that
// onDevNull and capture both accept.
void porletText(int fd) {
   porletRows(fd, Agent::OutputFormat::formatText);
}
void porletJson(int fd) {
   porletRows(fd, Agent::OutputFormat::formatJson);
}
void rapidJson(int fd) {
   // Kept from run to run, as a caller that writes often keeps it.
   static rapidjson::StringBuffer out;
   rapidJsonRows(fd, out);
}

// Candidate, baseline, byte check, then the limit on their ratio. The initializers run the
// registrations at static initialization.
const bool textVsHand =
    velkbench::requireRatio("porlet_text_vs_hand", onDevNull(porletText), onDevNull(handRows),
                            sameBytes(porletText, handRows), 3.5);
const bool textVsSnprintf =
    velkbench::requireRatio("porlet_text_vs_snprintf", onDevNull(porletText),
                            onDevNull(snprintfRows), sameBytes(porletText, snprintfRows), 1.0);
const bool jsonVsRapidJson =
    velkbench::requireRatio("porlet_json_vs_rapidjson", onDevNull(porletJson), onDevNull(rapidJson),
                            sameBytes(porletJson, rapidJson), 1.2);

}  // namespace
