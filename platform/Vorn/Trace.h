#pragma once
// Debug trace handles. A handle carries a 16-bit level mask; a line of level L
// is built only when bit L is set (VORN_TRACE does not evaluate its text
// otherwise). Masks come from VELK_TRACE, e.g. "VelkTunnelCli/0-9,TcamSharingUtils/0";
// lines go to standard error unless a sink is installed.

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace Vorn {

class TraceHandle {
public:
   explicit TraceHandle(std::string name, bool enabledByDefault = false);
   ~TraceHandle();
   TraceHandle(const TraceHandle&) = delete;
   TraceHandle& operator=(const TraceHandle&) = delete;

   const std::string& name() const noexcept { return name_; }
   bool enabled(unsigned level) const noexcept { return level < 16 && ((mask_ >> level) & 1u); }
   std::uint16_t levelMask() const noexcept { return mask_; }
   void levelMaskIs(std::uint16_t mask) noexcept { mask_ = mask; }

   void write(unsigned level, std::string_view text) const;

private:
   std::string name_;
   std::uint16_t mask_ = 0;
};

// Receives every written line; null restores writing to standard error.
using TraceSink = std::function<void(const TraceHandle&, unsigned level, std::string_view text)>;
void traceSinkIs(TraceSink sink);

// Parses a configuration in the VELK_TRACE form and applies it to every
// existing and future handle (handles it does not name get mask 0).
void traceConfigIs(std::string_view config);
// The mask a configuration gives a handle name.
std::uint16_t traceMaskFor(std::string_view config, std::string_view name);

// Collects one trace line's text.
class TraceLine {
public:
   template <class T>
   TraceLine& operator<<(const T& v) {
      out_ << v;
      return *this;
   }
   std::string str() const { return out_.str(); }

private:
   std::ostringstream out_;
};

}  // namespace Vorn

#define VORN_TRACE(handle, level, ...)                          \
   do {                                                         \
      const ::Vorn::TraceHandle& vornTraceHandle_ = (handle);   \
      if (vornTraceHandle_.enabled(level)) {                    \
         ::Vorn::TraceLine vornTraceLine_;                      \
         vornTraceLine_ << __VA_ARGS__;                         \
         vornTraceHandle_.write((level), vornTraceLine_.str()); \
      }                                                         \
   } while (0)
