#pragma once
// A printing view timed through the dispatcher, as the command line calls it,
// on an entity attached to a published lab, against a baseline that writes the
// same bytes from the same rows by hand (HandFormat.h) through a buffer to the
// same sink. Both sides' bytes are compared on a memfd before any timing; the
// timed runs write to /dev/null. Beside the two format ratios, the view's
// growth: the view on the full lab against the view on the small one.
//
//   const bool r = velkbench::requireViewRatios(
//       {"tpid", "showTpid", handTpids, textLimit, jsonLimit, growthLimit(large, small)});
// registers tpid_text_vs_hand, tpid_json_vs_hand and tpid_growth_full_vs_small; a view
// with other arguments gives them (arguments), and a growth ratio of another lab its
// name and lab (growthName, growthFrom).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Agent/OutputFormat.h"
#include "Lab.h"
#include "PublishedLabs.h"
#include "VelkTunnel/Cli/CliHelper.h"

namespace velkbench {

// Writes a view's bytes on fd from the lab's objects and chunk.
using HandView = std::function<void(const velklab::Lab&, Agent::OutputFormat, int fd)>;

// A view's argument array around the format byte it is given; the pointers
// must stay valid while the array is used.
using ViewArguments = std::function<std::vector<void*>(std::uint8_t& format)>;

struct ViewBenchSpec {
   std::string name;    // the ratios' prefix
   std::string member;  // the view's member, called with the output format (see arguments)
   HandView hand;
   double textLimit;
   double jsonLimit;
   double growthLimit;
   // A view with more arguments than the format (a variant before it, a mask
   // after it); by default the format alone.
   ViewArguments arguments = {};
   // The growth ratio's name after "<name>_growth_"; "full_vs_small" when empty.
   std::string growthName = {};
   // The lab the full lab's growth is measured from; the small lab when unset.
   std::optional<velklab::LabSpec> growthFrom = {};
   // The large lab of all three ratios; the full lab when unset.
   std::optional<velklab::LabSpec> lab = {};
   // The growth ratio's whole name, in place of <name>_growth_<growthName>.
   std::string growthRatio = {};
};

// An entity attached to the lab's chunk, doInit done, printing on fd; what a
// hand writer that decodes the rows itself reads the shadows through.
Hardware::VelkTunnel::CliHelper::Ptr labEntity(const velklab::PublishedLab& published, int fd);

bool requireViewRatios(ViewBenchSpec spec);

// One ratio of those: the view in one format on a lab against the hand writer
// (a view that writes one format whatever it is asked).
bool requireViewRatio(std::string name, std::string member, HandView hand,
                      Agent::OutputFormat format, velklab::LabSpec lab, double limit,
                      ViewArguments arguments = {});
// The view's growth in one format under a name of its own: on the large lab
// against on the small one, both checked against the hand writer.
bool requireViewGrowth(std::string name, std::string member, HandView hand,
                       Agent::OutputFormat format, velklab::LabSpec large, velklab::LabSpec small,
                       double limit, ViewArguments arguments = {});

// A text-returning view (an operation without arguments whose text the
// dispatcher moves into the caller's slot) against a hand writer of the same
// text from the same rows; the texts are compared on each lab before any
// timing.
using HandText = std::function<std::string(const velklab::Lab&)>;
// The view on the full lab (or another) against the hand writer.
bool requireTextViewRatio(std::string name, std::string member, HandText hand, double limit,
                          velklab::LabSpec lab = velklab::fullLab());
// The view's growth: on the large lab against on the small one.
bool requireTextViewGrowth(std::string name, std::string member, HandText hand,
                           velklab::LabSpec large, velklab::LabSpec small, double limit);

// The limit of a growth ratio for a view doing n log n work in its row count:
// the rows' ratio times the ratio of their logarithms.
double growthLimit(double largeRows, double smallRows);

// The hand writer's buffer: the view's size, flushed when a row finds no room
// and at destruction.
class HandBuffer {
public:
   static constexpr std::size_t size = 1 << 20;
   explicit HandBuffer(int fd) : fd_(fd), data_(std::make_unique_for_overwrite<char[]>(size)) {}
   ~HandBuffer() { flush(); }
   HandBuffer(const HandBuffer&) = delete;
   HandBuffer& operator=(const HandBuffer&) = delete;

   // Room for n bytes (at most size); write them there and hand the end to done().
   char* room(std::size_t n) {
      if (size - used_ < n) flush();
      return data_.get() + used_;
   }
   void done(const char* end) noexcept { used_ = static_cast<std::size_t>(end - data_.get()); }
   void flush() noexcept {
      for (std::size_t at = 0; at < used_;) {
         const ssize_t n = ::write(fd_, data_.get() + at, used_ - at);
         if (n <= 0) break;
         at += static_cast<std::size_t>(n);
      }
      used_ = 0;
   }

private:
   int fd_;
   std::unique_ptr<char[]> data_;
   std::size_t used_ = 0;
};

}  // namespace velkbench
