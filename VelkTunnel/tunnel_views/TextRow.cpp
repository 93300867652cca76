#include "VelkTunnel/tunnel_views/TextRow.h"

#include <cstdarg>

#include "porlet/FormatInto.h"

namespace Hardware::VelkTunnel {

void appendRow(Pindle::String& text, const char* format, ...) {
   // A row fits the stack buffer; a longer one is formatted again into the text.
   char row[256];
   std::va_list args;
   va_start(args, format);
   std::va_list again;
   va_copy(again, args);
   const int n = porlet::formatInto(row, sizeof row, format, args);
   va_end(args);
   if (n > 0 && static_cast<std::size_t>(n) < sizeof row) {
      text.append(row, static_cast<std::size_t>(n));
   } else if (n > 0) {
      const std::size_t at = text.size();
      text.resize(at + static_cast<std::size_t>(n) + 1);
      porlet::formatInto(text.data() + at, static_cast<std::size_t>(n) + 1, format, again);
      text.resize(at + static_cast<std::size_t>(n));
   }
   va_end(again);
}

}  // namespace Hardware::VelkTunnel
