#pragma once
// Failed internal checks: the report names the condition, the text, the source,
// the line and the function on standard error, then the process stops.
// Only for conditions that the host's own calls or the system's set-up decide.
// The source is the file relative to the repository (the build maps __FILE__'s
// prefix away); VORN_CHECK_AT names a fixed source and line instead.

#include <string_view>

namespace Vorn {

[[noreturn]] void failedCheck(std::string_view condition, std::string_view text,
                              std::string_view source, int line, std::string_view function);

}  // namespace Vorn

#define VORN_CHECK(cond, text)                                                                  \
   do {                                                                                         \
      if (!(cond)) ::Vorn::failedCheck(#cond, (text), __FILE__, __LINE__, __PRETTY_FUNCTION__); \
   } while (0)

#define VORN_CHECK_AT(cond, text, source, line)                                               \
   do {                                                                                       \
      if (!(cond)) ::Vorn::failedCheck(#cond, (text), (source), (line), __PRETTY_FUNCTION__); \
   } while (0)
