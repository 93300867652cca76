/*
 * Prints a default port LIF entry with its interface and LIF number.
 */
#include "Hardware/Velk/DefaultPortLifConfig.h"

namespace Hardware::Velk {

std::ostream& operator<<(std::ostream& os, const DefaultPortLif& entry) {
   return os << "DefaultPortLif(intfId=" << entry.intfId << ", lif=" << entry.lif << ")";
}

}  // namespace Hardware::Velk
