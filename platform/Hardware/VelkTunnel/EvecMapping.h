#pragma once
#include <compare>
#include <cstdint>

#include "Hardware/VelkTunnel/EvecFapMode.h"
#include "Hardware/VelkTunnel/EvecFormat.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::VelkTunnel {

struct EvecFormatEntry {
   std::uint8_t evecIndex = 0;

   friend constexpr bool operator==(const EvecFormatEntry&, const EvecFormatEntry&) = default;
   friend constexpr auto operator<=>(const EvecFormatEntry&, const EvecFormatEntry&) = default;
};

// The EVEC index each egress format is programmed at, in one FAP mode.
class FapModeEvecMapping : public Pindle::Node {
   PINDLE_HANDLES(FapModeEvecMapping)

   using EvecFormatColl = Vorn::HashMap2018<EvecFormat, EvecFormatEntry>;

   const EvecFormatColl& evecFormat() const noexcept { return evecFormat_; }
   // Null when the format has no index.
   const EvecFormatEntry* evecFormat(const EvecFormat& format) const {
      return evecFormat_.get(format);
   }
   void evecFormatIs(const EvecFormat& format, const EvecFormatEntry& entry) {
      evecFormat_.insertOrAssign(format, entry);
   }

private:
   EvecFormatColl evecFormat_;
};

// Egress VLAN-editing command mapping per FAP mode.
class EvecMapping : public Pindle::Node {
   PINDLE_HANDLES(EvecMapping)

   using FapModeEvecMappingColl = Vorn::HashMap2018<EvecFapMode, FapModeEvecMapping::PtrConst>;

   const FapModeEvecMappingColl& fapModeEvecMapping() const noexcept { return fapModeEvecMapping_; }
   // Null when the mode has none.
   FapModeEvecMapping::PtrConst fapModeEvecMapping(EvecFapMode mode) const {
      const auto* m = fapModeEvecMapping_.get(mode);
      return m ? *m : nullptr;
   }
   // A null handle is ignored.
   void fapModeEvecMappingIs(EvecFapMode mode, const FapModeEvecMapping::PtrConst& mapping) {
      if (mapping) fapModeEvecMapping_.insertOrAssign(mode, mapping);
   }

private:
   FapModeEvecMappingColl fapModeEvecMapping_;
};

}  // namespace Hardware::VelkTunnel
