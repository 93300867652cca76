/*
 * Hashes an attachment circuit and renders it as compact text, which the stream operator reuses.
 */
#include "Omba/IntfEncap.h"

#include <cstdio>

#include "Zonet/Hash.h"

namespace Omba {

namespace {

// Even 0xffff:65535 takes 12 characters plus the terminator, so the buffer holds it.
void appendTag(std::string& out, std::uint16_t vid, Bridging::VlanTpid tpid) {
   char text[24];
   if (tpid == 0x8100) {
      std::snprintf(text, sizeof text, "%u", unsigned{vid});
   } else {
      std::snprintf(text, sizeof text, "%#06x:%u", unsigned{tpid}, unsigned{vid});
   }
   out += text;
}

}  // namespace

std::size_t IntfEncap::hash(std::size_t seed) const noexcept {
   const VlanTagEncap& e = vlanTagEncap;
   std::size_t h = intfId.hash(seed);
   // Each field has its own 16-bit lane, so swapping the outer and inner VID changes the word.
   h = Zonet::hashMix(h, std::uint64_t{e.outerVid} | std::uint64_t{e.outerTpid} << 16 |
                             std::uint64_t{e.innerVid} << 32 | std::uint64_t{e.innerTpid} << 48);
   // The 16-bit encapAttr goes last, at bit 24, above three 8-bit attributes, so none overlap.
   return Zonet::hashMix(h, std::uint64_t{e.outerAttr} | std::uint64_t{e.innerAttr} << 8 |
                                std::uint64_t{e.innerAttr2} << 16 |
                                std::uint64_t{e.encapAttr} << 24);
}

std::string IntfEncap::stringValue() const {
   const VlanTagEncap& e = vlanTagEncap;
   std::string out = intfId.shortName();
   out += ' ';
   // The inner tag is looked at only under a real outer VID; "port" and "untagged" ignore it.
   if (e.outerVid == VlanTagEncap::vidNone) {
      out += "port";
   } else if (e.outerVid == VlanTagEncap::vidUntagged) {
      out += "untagged";
   } else {
      appendTag(out, e.outerVid, e.outerTpid);
      if (e.innerVid != VlanTagEncap::vidNone) {
         out += ',';
         appendTag(out, e.innerVid, e.innerTpid);
      }
   }
   return out;
}

std::ostream& operator<<(std::ostream& os, const IntfEncap& encap) {
   return os << encap.stringValue();
}

}  // namespace Omba
