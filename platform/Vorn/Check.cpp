/*
 * Builds the whole report first, then writes it directly to standard error and aborts.
 */
#include "Vorn/Check.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace Vorn {

void failedCheck(std::string_view condition, std::string_view text, std::string_view source,
                 int line, std::string_view function) {
   std::string report;
   report.append("Failed check: ").append(condition);
   report.append("\n  text: ").append(text);
   report.append("\n  at: ").append(source).append(":").append(std::to_string(line));
   report.append("\n  in: ").append(function).append("\n");
   // This bypasses stdio buffering, so nothing needs flushing before the abort, which follows
   // whatever the write returns.
   [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, report.data(), report.size());
   std::abort();
}

}  // namespace Vorn
