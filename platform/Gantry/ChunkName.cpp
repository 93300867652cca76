/*
 * Accepts a chunk name after checking its length, the two directory names and then its characters,
 * stopping at the first bad one.
 */
#include "Gantry/ChunkName.h"

namespace Gantry {

bool isValidChunkName(std::string_view name) noexcept {
   if (name.empty() || name.size() > chunkNameMaxLength || name == "." || name == "..")
      return false;
   for (char c : name) {
      bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                c == '.' || c == '_' || c == '-';
      if (!ok) return false;
   }
   return true;
}

}  // namespace Gantry
