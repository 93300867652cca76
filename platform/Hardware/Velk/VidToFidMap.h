#pragma once
#include <compare>
#include <cstdint>

#include "Bridging/VlanId.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::Velk {

// The class of FIDs a VLAN's MAC entries are programmed in.
using FidClass = std::uint8_t;

struct VidToFidMapInfo {
   FidClass fidClass = 0;

   friend constexpr bool operator==(const VidToFidMapInfo&, const VidToFidMapInfo&) = default;
   friend constexpr auto operator<=>(const VidToFidMapInfo&, const VidToFidMapInfo&) = default;
};

// VLAN to FID class information.
class VidToFidMap : public Pindle::Node {
   PINDLE_HANDLES(VidToFidMap)

   using VidToFidMapInfoColl = Vorn::HashMap2018<Bridging::VlanId, VidToFidMapInfo>;

   const VidToFidMapInfoColl& vidToFidMapInfo() const noexcept { return vidToFidMapInfo_; }
   // Null when the VLAN has none.
   const VidToFidMapInfo* vidToFidMapInfo(Bridging::VlanId vlan) const {
      return vidToFidMapInfo_.get(vlan);
   }
   void vidToFidMapInfoIs(Bridging::VlanId vlan, const VidToFidMapInfo& info) {
      vidToFidMapInfo_.insertOrAssign(vlan, info);
   }

private:
   VidToFidMapInfoColl vidToFidMapInfo_;
};

}  // namespace Hardware::Velk
