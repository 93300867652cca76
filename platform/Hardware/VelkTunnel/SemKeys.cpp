/*
 * Builds the one-line texts of the exact-match key classes. Each stringValue() reads its fields
 * through the class's own accessors and hands them to textOf(), which does the formatting; the
 * stream operators at the end only forward to stringValue(). Where a field cannot be decoded from
 * the key alone, or not all bits have a field in the text, raw key words are printed instead or as
 * well.
 */
#include "Hardware/VelkTunnel/SemKeys.h"

#include <cstdarg>
#include <cstdio>

namespace Hardware::VelkTunnel {

namespace {

// The attribute has the compiler check the arguments against the format string. It is why callers
// widen bool and the 8-bit and 16-bit fields with unsigned{}: they would otherwise be promoted to
// int, not the unsigned that %u takes. Text beyond 191 characters is cut.
[[gnu::format(printf, 1, 2)]] std::string textOf(const char* format, ...) {
   char buf[192];
   va_list args;
   va_start(args, format);
   std::vsnprintf(buf, sizeof buf, format, args);
   va_end(args);
   return buf;
}

std::string ipv4Text(std::uint32_t a) {
   return textOf("%u.%u.%u.%u", a >> 24, (a >> 16) & 0xff, (a >> 8) & 0xff, a & 0xff);
}

}  // namespace

// The words stay raw because the address's place depends on the prefix-length remainder, which the
// key does not hold.
std::string ISemKeyTunnel::stringValue() const {
   return textOf("ISemKeyTunnel(type=%u, prefix=%u, w0=0x%08x, w1=0x%08x)", keyType(),
                 unsigned{prefix()}, word(0), word(1));
}

std::string ISemKeyInAc::stringValue() const {
   return textOf(
       "ISemKeyInAc(vlanDomain=%u, tagFormat=%u, outerVid=%u, innerVid=%u, outerTpidIndex=%u, "
       "innerTpidIndex=%u)",
       vlanDomain(), tagFormat(), outerVid(), innerVid(), outerTpidIndex(), innerTpidIndex());
}

std::string ISemKeyMplsDecap::stringValue() const {
   return textOf("ISemKeyMplsDecap(prefix=%u, label=%u, bos=%u)", unsigned{prefix()}, mplsLabel(),
                 unsigned{bos()});
}

// Shares its key type with ISemKeyMplsDecap, so the type cannot tell which text applies; the class
// the caller chose decides.
std::string ISemKeyDot1QTaggedMplsDecap::stringValue() const {
   return textOf("ISemKeyDot1QTaggedMplsDecap(prefix=%u, label=%u, bos=%u, innerTag=%u)",
                 unsigned{prefix()}, mplsLabel(), unsigned{bos()}, unsigned{innerDot1QTag()});
}

// Label and bottom-of-stack bit cannot be decoded here: their accessors need the prefix length,
// which only the caller knows.
std::string ISemKeyMplsDecapEncoded::stringValue() const {
   return textOf("ISemKeyMplsDecapEncoded(prefix=%u, w0=0x%08x, w1=0x%08x)", unsigned{prefix()},
                 word(0), word(1));
}

std::string ISemKeyTcamSharing::stringValue() const {
   return textOf("ISemKeyTcamSharing(vlanDomain=%u, vlanId=%u)", vlanDomain(), vlanId());
}

std::string ISemKeyVxlanVtep::stringValue() const {
   return textOf("ISemKeyVxlanVtep(prefix=%u, dip=%s)", unsigned{prefix()},
                 ipv4Text(dip()).c_str());
}

std::string ISemKeyVxlanVni::stringValue() const {
   return textOf("ISemKeyVxlanVni(prefix=%u, vni=%u)", unsigned{prefix()}, vni());
}

// The 80 address bits do not fit the 64-bit key value, so the words are printed directly.
std::string ISemKeyVxlanVtep6Msb::stringValue() const {
   return textOf("ISemKeyVxlanVtep6Msb(w0=0x%08x, w1=0x%08x, w2=0x%08x, w3=0x%08x)", word(0),
                 word(1), word(2), word(3));
}

// Twelve hex digits hold exactly the 48 address bits. The cast is needed since std::uint64_t need
// not be unsigned long long, which %llx takes.
std::string ISemKeyVxlanVtep6Lsb::stringValue() const {
   return textOf("ISemKeyVxlanVtep6Lsb(addressLow=0x%012llx, compressionId=%u)",
                 static_cast<unsigned long long>(addressLow()), unsigned{compressionId()});
}

// The temporary strings live until the full expression ends, so both c_str() pointers are still
// valid while textOf() formats.
std::string ISemKeyVxlanMcastSgi::stringValue() const {
   return textOf("ISemKeyVxlanMcastSgi(sip=%s, group=%s, vlanId=%u)", ipv4Text(sip()).c_str(),
                 ipv4Text(group()).c_str(), vlanId());
}

std::string ISemKeyInnerEthVlan::stringValue() const {
   return textOf("ISemKeyInnerEthVlan(innerTag=%u, w0=0x%08x, w1=0x%08x)", innerTag(), word(0),
                 word(1));
}

// The VLAN domain straddles the words: its low 4 bits are the top of w0, its high 5 bits the
// bottom of w1.
std::string ESemKeyVdVsi::stringValue() const {
   return textOf("ESemKeyVdVsi(vsi=%u, vlanDomain=%u, w1=0x%08x)", vsi(), vlanDomain(), word(1));
}

std::string ESemKeyCvidVdFodo::stringValue() const {
   return textOf("ESemKeyCvidVdFodo(cvid=%u, vsi=%u, vlanDomain=%u)", cvid(), vsi(), vlanDomain());
}

std::string ESemKeyGlobInLifVd::stringValue() const {
   return textOf("ESemKeyGlobInLifVd(globInLif=%u, tunnelId=%u)", globInLif(), tunnelId());
}

// The csid straddles the words as well: 0x1234 shows as w0=0x23400000, w1=0x00000001 when the
// other bits are zero.
std::string ISemKeyUsidEm16::stringValue() const {
   return textOf("ISemKeyUsidEm16(csid=%u, w0=0x%08x, w1=0x%08x)", unsigned{csid()}, word(0),
                 word(1));
}

// stringValue() is not virtual, so each class needs its own operator; without it a key would bind
// to the SemKey one and print as raw words.
#define VELK_SEM_KEY_STREAM(Class)                                \
   std::ostream& operator<<(std::ostream& os, const Class& key) { \
      return os << key.stringValue();                             \
   }
VELK_SEM_KEY_STREAM(ISemKeyTunnel)
VELK_SEM_KEY_STREAM(ISemKeyInAc)
VELK_SEM_KEY_STREAM(ISemKeyMplsDecap)
VELK_SEM_KEY_STREAM(ISemKeyDot1QTaggedMplsDecap)
VELK_SEM_KEY_STREAM(ISemKeyMplsDecapEncoded)
VELK_SEM_KEY_STREAM(ISemKeyTcamSharing)
VELK_SEM_KEY_STREAM(ISemKeyVxlanVtep)
VELK_SEM_KEY_STREAM(ISemKeyVxlanVni)
VELK_SEM_KEY_STREAM(ISemKeyVxlanVtep6Msb)
VELK_SEM_KEY_STREAM(ISemKeyVxlanVtep6Lsb)
VELK_SEM_KEY_STREAM(ISemKeyVxlanMcastSgi)
VELK_SEM_KEY_STREAM(ISemKeyInnerEthVlan)
VELK_SEM_KEY_STREAM(ESemKeyVdVsi)
VELK_SEM_KEY_STREAM(ESemKeyCvidVdFodo)
VELK_SEM_KEY_STREAM(ESemKeyGlobInLifVd)
VELK_SEM_KEY_STREAM(ISemKeyUsidEm16)
#undef VELK_SEM_KEY_STREAM

}  // namespace Hardware::VelkTunnel
