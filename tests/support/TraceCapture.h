#pragma once
// Captures the debug trace lines of a test, as "<level> <text>".

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Vorn/Trace.h"

namespace velktest {

// Sets the trace masks of a configuration (the VELK_TRACE form) and collects
// every line written while it lives; afterwards the masks of VELK_TRACE, if
// set, come back and lines go to standard error again.
class TraceCapture {
public:
   explicit TraceCapture(std::string_view config = "VelkTunnelCli/0-15") {
      Vorn::traceConfigIs(config);
      Vorn::traceSinkIs([this](const Vorn::TraceHandle&, unsigned level, std::string_view text) {
         lines_.push_back(std::to_string(level) + " " + std::string(text));
      });
   }
   ~TraceCapture() {
      Vorn::traceSinkIs(nullptr);
      const char* env = std::getenv("VELK_TRACE");
      Vorn::traceConfigIs(env ? env : "");
   }
   TraceCapture(const TraceCapture&) = delete;
   TraceCapture& operator=(const TraceCapture&) = delete;

   const std::vector<std::string>& lines() const { return lines_; }
   void clear() { lines_.clear(); }
   bool has(std::string_view line) const {
      for (const auto& l : lines_)
         if (l == line) return true;
      return false;
   }
   bool hasPrefix(std::string_view prefix) const {
      for (const auto& l : lines_)
         if (l.rfind(prefix, 0) == 0) return true;
      return false;
   }

private:
   std::vector<std::string> lines_;
};

}  // namespace velktest
