// Speed of the command-output writers on a typical four-column view, against
// plain snprintf (text) and RapidJSON's writer (JSON) producing the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Ratio.h"
#include "porlet/Printer.h"

namespace {

constexpr int rowCount = 100000;
constexpr const char* rowFormat = "%6d 0x%08x %-10s %20lu\n";

struct Row {
   std::int32_t index;
   std::uint32_t lif;
   std::string name;
   std::uint64_t packets;
};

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
   std::vector<char> buffer(1048576 + 1);
   std::size_t used = 0;
   for (const Row& r : rows()) {
      int n = std::snprintf(buffer.data() + used, buffer.size() - used, rowFormat, r.index, r.lif,
                            r.name.c_str(), r.packets);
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
   out.Put('\n');
   benchmark::DoNotOptimize(write(fd, out.GetString(), out.GetSize()));
}

// The candidate and its baseline must produce the same bytes.
template <class Candidate, class Baseline>
bool sameOutput(Candidate candidate, Baseline baseline) {
   auto capture = [](auto produce) {
      const int fd = memfd_create("porlet-bench", 0);
      produce(fd);
      std::string text(static_cast<std::size_t>(lseek(fd, 0, SEEK_END)), '\0');
      benchmark::DoNotOptimize(pread(fd, text.data(), text.size(), 0));
      close(fd);
      return text;
   };
   return capture(candidate) == capture(baseline);
}

void BM_PorletText(benchmark::State& state) {
   if (!sameOutput([](int fd) { porletRows(fd, Agent::OutputFormat::formatText); }, snprintfRows))
      state.SkipWithError("text differs from snprintf");
   for (auto _ : state) porletRows(devNull(), Agent::OutputFormat::formatText);
}
BENCHMARK(BM_PorletText)->Unit(benchmark::kMillisecond);

void BM_SnprintfText(benchmark::State& state) {
   for (auto _ : state) snprintfRows(devNull());
}
BENCHMARK(BM_SnprintfText)->Unit(benchmark::kMillisecond);

void BM_PorletJson(benchmark::State& state) {
   rapidjson::StringBuffer out;
   if (!sameOutput([](int fd) { porletRows(fd, Agent::OutputFormat::formatJson); },
                   [&](int fd) { rapidJsonRows(fd, out); }))
      state.SkipWithError("JSON differs from RapidJSON");
   for (auto _ : state) porletRows(devNull(), Agent::OutputFormat::formatJson);
}
BENCHMARK(BM_PorletJson)->Unit(benchmark::kMillisecond);

void BM_RapidJson(benchmark::State& state) {
   rapidjson::StringBuffer out;
   for (auto _ : state) rapidJsonRows(devNull(), out);
}
BENCHMARK(BM_RapidJson)->Unit(benchmark::kMillisecond);

static const bool textRatio =
    velkbench::requireRatio("porlet_text_vs_snprintf", "BM_PorletText", "BM_SnprintfText", 1.5);
static const bool jsonRatio =
    velkbench::requireRatio("porlet_json_vs_rapidjson", "BM_PorletJson", "BM_RapidJson", 1.5);

}  // namespace
