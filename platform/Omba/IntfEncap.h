#pragma once
// An attachment circuit: an interface and the VLAN tags that select its
// traffic there. Ordered by interface, then by the encapsulation's fields in
// order; the default is the empty interface with the default encapsulation.

#include <compare>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "Omba/VlanTagEncap.h"
#include "Zonet/IntfId.h"

namespace Omba {

struct IntfEncap {
   Zonet::IntfId intfId;
   VlanTagEncap vlanTagEncap;

   static bool isEq(const IntfEncap& a, const IntfEncap& b) noexcept { return a == b; }
   std::size_t hash(std::size_t seed = 0) const noexcept;

   // Compact, for a 25-column cell: the short name, then "port" (outer VID
   // 4095), "untagged" (4096), "100" or "100,200"; a TPID other than 0x8100
   // goes before its VID ("0x88a8:100").
   std::string stringValue() const;

   friend bool operator==(const IntfEncap&, const IntfEncap&) noexcept = default;
   friend auto operator<=>(const IntfEncap&, const IntfEncap&) noexcept = default;
};

std::ostream& operator<<(std::ostream& os, const IntfEncap& encap);

}  // namespace Omba

template <>
struct std::hash<Omba::IntfEncap> {
   std::size_t operator()(const Omba::IntfEncap& e) const noexcept { return e.hash(); }
};
