/*
 * Formats small table cells: tags into the caller's buffer, option letters into a returned string.
 */
#include "VelkTunnel/Cli/CellText.h"

#include <cstddef>
#include <cstdio>

#include "Vorn/Check.h"

namespace Hardware::VelkTunnel {

void fillOutAcTag(char* buffer, int bufSize, const std::uint32_t& firstTag,
                  const std::uint32_t& secondTag) {
   // A negative bufSize cast directly would become a huge size.
   const std::size_t size = bufSize > 0 ? static_cast<std::size_t>(bufSize) : 0;
   const int ret = secondTag != 0 ? std::snprintf(buffer, size, "%u,%u", firstTag, secondTag)
                                  : std::snprintf(buffer, size, "%u", firstTag);
   // snprintf returns the untruncated length: "100,200" gives 7, so bufSize must be at least 8.
   VORN_CHECK(ret > 0 && ret < bufSize, "fillOutAcTag: tag text does not fit its buffer");
}

Pindle::String mplsOptHelper(bool controlWord, bool flowLabel) {
   if (!controlWord && !flowLabel) return "-";
   Pindle::String cell;
   // Both options together give "CF".
   if (controlWord) cell += 'C';
   if (flowLabel) cell += 'F';
   return cell;
}

}  // namespace Hardware::VelkTunnel
