#pragma once
// Cells shared by the sub-interface and pseudowire views.

#include <cstdint>

#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// Writes the attachment-circuit tags into buffer: "first,second", or "first"
// when second is 0. A text that does not fit bufSize (callers pass 20 and
// 12-bit tags) is a failed internal check.
void fillOutAcTag(char* buffer, int bufSize, const std::uint32_t& firstTag,
                  const std::uint32_t& secondTag);

// The MPLS option letters of a pseudowire: "C" for the control word, "F" for
// the flow label, "-" for neither.
Pindle::String mplsOptHelper(bool controlWord, bool flowLabel);

}  // namespace Hardware::VelkTunnel
