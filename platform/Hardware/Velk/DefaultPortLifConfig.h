#pragma once
// The in-LIF a Jericho port gives the frames that match none of its
// sub-interfaces, by port.

#include <compare>
#include <cstdint>
#include <ostream>

#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Hardware::Velk {

// The default value (empty interface id, LIF number 0) stands for no entry.
struct DefaultPortLif {
   Zonet::IntfId intfId;
   std::uint32_t lif = 0;  // the LIF number as the exact-match results number it

   static bool isEq(const DefaultPortLif& a, const DefaultPortLif& b) noexcept { return a == b; }
   friend bool operator==(const DefaultPortLif&, const DefaultPortLif&) = default;
};

std::ostream& operator<<(std::ostream& os, const DefaultPortLif& entry);

class DefaultPortLifConfig : public Pindle::Node {
   PINDLE_HANDLES(DefaultPortLifConfig)

   using DefaultPortLifColl = Vorn::HashMap2018<Zonet::IntfId, DefaultPortLif>;

   const DefaultPortLifColl& defaultPortLif() const noexcept { return defaultPortLif_; }
   // Null when absent.
   const DefaultPortLif* defaultPortLif(const Zonet::IntfId& intf) const {
      return defaultPortLif_.get(intf);
   }
   // Stored under the entry's own interface id.
   void defaultPortLifIs(const DefaultPortLif& entry) {
      defaultPortLif_.insertOrAssign(entry.intfId, entry);
   }
   void defaultPortLifDel(const Zonet::IntfId& intf) { defaultPortLif_.erase(intf); }

private:
   DefaultPortLifColl defaultPortLif_;
};

}  // namespace Hardware::Velk
