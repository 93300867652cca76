/*
 * Trace texts of payloads: the raw form shows all three words, the basic form only the 64-bit
 * value.
 */
#include "Hardware/VelkTunnel/SemPayload.h"

#include <cstdio>

namespace Hardware::VelkTunnel {

std::string SemPayload::stringValue() const {
   char buf[64];
   std::snprintf(buf, sizeof buf, "SemPayload(p0=0x%08x, p1=0x%08x, p2=0x%08x)", p0, p1, p2);
   return buf;
}

std::ostream& operator<<(std::ostream& os, const SemPayload& payload) {
   return os << payload.stringValue();
}

// The lowest digit is the type set by semPayloadBasic(), not what the entry held: p0=0x50 prints
// as ...51, with result 5.
std::ostream& operator<<(std::ostream& os, const SemPayloadBasic& payload) {
   char buf[48];
   std::snprintf(buf, sizeof buf, "SemPayloadBasic(data=0x%016llx)",
                 static_cast<unsigned long long>(payload.data));
   return os << buf;
}

}  // namespace Hardware::VelkTunnel
