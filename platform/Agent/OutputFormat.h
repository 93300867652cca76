#pragma once
#include <cstdint>

namespace Agent {

// Output format of a printing operation. The host passes it as one byte that
// may hold any value; operations print only for the two named ones.
enum class OutputFormat : std::uint8_t {
   formatText = 1,
   formatJson = 2,
};

inline const char* stringValue(OutputFormat f) {
   switch (f) {
      case OutputFormat::formatText:
         return "formatText";
      case OutputFormat::formatJson:
         return "formatJson";
   }
   return "unknown";
}

}  // namespace Agent
