/*
 * Formats into a stack buffer first and touches the string only when there is something to append.
 */
#include "VelkTunnel/Cli/TextFormat.h"

#include <cstdarg>
#include <cstddef>

#include "porlet/FormatInto.h"

namespace Hardware::VelkTunnel {

void appendFormat(std::string& out, const char* format, ...) {
   std::va_list args;
   va_start(args, format);
   // The first formatting uses up args, so a second pass needs its own copy.
   std::va_list again;
   va_copy(again, args);
   // Rows fit here; a longer text is formatted again straight into out.
   char local[256];
   const int n = porlet::formatInto(local, sizeof local, format, args);
   va_end(args);
   if (n > 0) {
      const auto length = static_cast<std::size_t>(n);
      if (length < sizeof local) {
         out.append(local, length);
      } else {
         const std::size_t at = out.size();
         // The extra byte takes the terminator: 300 characters need 301 bytes, and the second
         // resize drops it.
         out.resize(at + length + 1);
         porlet::formatInto(out.data() + at, length + 1, format, again);
         out.resize(at + length);
      }
   }
   va_end(again);
}

}  // namespace Hardware::VelkTunnel
