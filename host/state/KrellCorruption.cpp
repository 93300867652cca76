/*
 * Turns an entry's optional "corrupt" string into a Krell::Corruption value, with none for an
 * absent key and a failure at the key's own path for other strings.
 */
#include "state/KrellCorruption.h"

namespace velkshow {

Krell::Corruption readKrellCorruption(const JsonNode& entry) {
   if (!entry.has("corrupt")) return Krell::Corruption::none;
   const JsonNode n = entry["corrupt"];
   const std::string s = n.string();
   if (s == "value") return Krell::Corruption::value;
   if (s == "link") return Krell::Corruption::link;
   n.fail("expected \"value\" (a read by key meets it) or \"link\" (a walk meets it)");
}

}  // namespace velkshow
