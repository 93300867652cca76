/*
 * Holds one process-wide registry of trace handles and works out from a configuration text which
 * levels each handle writes. A handle computes its mask on construction and then registers itself,
 * so that a later change of configuration can reach it. Written lines go to the installed sink, or
 * to standard error when there is none. One mutex guards the registry, the configuration override
 * and the sink.
 */
#include "Vorn/Trace.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace Vorn {

namespace {

struct TraceState {
   std::mutex mutex;
   std::vector<TraceHandle*> handles;
   std::optional<std::string> config;  // overrides VELK_TRACE once set
   TraceSink sink;
};

TraceState& state() {
   static TraceState* s = new TraceState;  // outlives every static handle
   return *s;
}

// Call with s.mutex held. An override set to the empty text still counts as set and hides the
// environment variable.
std::string currentConfig(TraceState& s) {
   if (s.config) return *s.config;
   const char* env = std::getenv("VELK_TRACE");
   return env ? std::string(env) : std::string();
}

// The end check refuses "3x", where from_chars stops early without an error. Levels stop at 15
// because the mask has 16 bits.
bool parseLevel(std::string_view text, unsigned& out) {
   auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
   return ec == std::errc() && p == text.data() + text.size() && out < 16;
}

// "0-9", "7", "0-3;8" (levels separated by ';'). Parts that are not a level or
// an ascending range of levels are skipped; nothing when no part is valid.
std::optional<std::uint16_t> parseLevels(std::string_view spec) {
   std::optional<std::uint16_t> mask;
   while (!spec.empty()) {
      auto end = spec.find(';');
      std::string_view part = spec.substr(0, end);
      spec = end == std::string_view::npos ? std::string_view() : spec.substr(end + 1);
      unsigned lo = 0, hi = 0;
      auto dash = part.find('-');
      if (dash == std::string_view::npos) {
         if (!parseLevel(part, lo)) continue;
         hi = lo;
      } else if (!parseLevel(part.substr(0, dash), lo) || !parseLevel(part.substr(dash + 1), hi) ||
                 lo > hi) {
         continue;
      }
      // The mask gets a value only here, so a spec without a valid part stays distinct from a mask
      // of 0. "0-3;8" gives 0x000F, then 0x010F.
      std::uint16_t bits = mask.value_or(0);
      for (unsigned l = lo; l <= hi; ++l) bits |= static_cast<std::uint16_t>(1u << l);
      mask = bits;
   }
   return mask;
}

}  // namespace

std::uint16_t traceMaskFor(std::string_view config, std::string_view name) {
   std::uint16_t mask = 0;
   while (!config.empty()) {
      auto end = config.find(',');
      std::string_view entry = config.substr(0, end);
      config = end == std::string_view::npos ? std::string_view() : config.substr(end + 1);
      auto slash = entry.find('/');
      if (slash == std::string_view::npos) continue;
      std::string_view who = entry.substr(0, slash);
      if (who != name && who != "*") continue;
      // A bad entry is ignored: it leaves the mask of earlier entries alone.
      if (auto levels = parseLevels(entry.substr(slash + 1))) mask = *levels;
   }
   return mask;
}

TraceHandle::TraceHandle(std::string name, bool enabledByDefault) : name_(std::move(name)) {
   TraceState& s = state();
   std::lock_guard lock(s.mutex);
   mask_ = traceMaskFor(currentConfig(s), name_);
   // This fallback applies at construction only; traceConfigIs can still set the mask to 0.
   if (enabledByDefault && mask_ == 0) mask_ = 1;  // failures at least
   s.handles.push_back(this);
}

TraceHandle::~TraceHandle() {
   TraceState& s = state();
   std::lock_guard lock(s.mutex);
   // The registry holds plain pointers that traceConfigIs dereferences, so a handle must leave it
   // before it dies.
   s.handles.erase(std::remove(s.handles.begin(), s.handles.end(), this), s.handles.end());
}

void TraceHandle::write(unsigned level, std::string_view text) const {
   TraceState& s = state();
   // The sink is copied under the lock and called outside it, so a sink may itself trace or
   // install another sink without deadlocking.
   TraceSink sink;
   {
      std::lock_guard lock(s.mutex);
      sink = s.sink;
   }
   if (sink) {
      sink(*this, level, text);
      return;
   }
   std::string line;
   line.reserve(name_.size() + text.size() + 8);
   line.append(name_).append("/").append(std::to_string(level)).append(" ").append(text);
   line.push_back('\n');
   // One write per line so that lines of several handles never interleave.
   [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, line.data(), line.size());
}

void traceSinkIs(TraceSink sink) {
   TraceState& s = state();
   std::lock_guard lock(s.mutex);
   s.sink = std::move(sink);
}

void traceConfigIs(std::string_view config) {
   TraceState& s = state();
   std::lock_guard lock(s.mutex);
   // Stored as well as applied, because handles constructed later read it through currentConfig.
   s.config = std::string(config);
   for (TraceHandle* h : s.handles) h->levelMaskIs(traceMaskFor(*s.config, h->name()));
}

}  // namespace Vorn
