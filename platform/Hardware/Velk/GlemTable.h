#pragma once
// The GLEM table shadow: maps a FAP's global out-LIF to its local out-LIF. Each
// slot (EmTable.h) holds in key word 0 the FAP id (bits 0-6) and the global
// out-LIF (bits 7-28), and in payload word 0 the payload type 1 (bits 0-1) and the
// local out-LIF (bits 2-20).

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "Hardware/Velk/EmTable.h"
#include "Hardware/Velk/GlobalOutlif.h"
#include "Hardware/Velk/Types.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::Velk {

// Fields of key word 0 of a GLEM slot.
struct GlemKey {
   static constexpr std::uint32_t fapIdMask = 0x7f;
   static constexpr std::uint32_t globalOutlifMask = 0x3fffff;
   static constexpr unsigned globalOutlifShift = 7;

   static FapId fapId(std::uint32_t word0) noexcept {
      return static_cast<FapId>(word0 & fapIdMask);
   }
   static Outlif globalOutlif(std::uint32_t word0) noexcept {
      return (word0 >> globalOutlifShift) & globalOutlifMask;
   }
};

// Payload word 0 of a GLEM slot read as a LIF payload.
struct GlemPayloadLif {
   static constexpr std::uint32_t payloadTypeLif = 1;
   static constexpr std::uint32_t localOutlifMask = 0x7ffff;
   static constexpr unsigned localOutlifShift = 2;

   std::uint32_t word0 = 0;

   std::uint32_t payloadType() const noexcept { return word0 & 0x3; }
   Outlif localOutlif() const noexcept { return (word0 >> localOutlifShift) & localOutlifMask; }
   friend auto operator<=>(const GlemPayloadLif&, const GlemPayloadLif&) = default;
};

class GlemTable : public EmTable {
   PINDLE_HANDLES(GlemTable)

   using EmTable::EmTable;

   // Records the global out-LIF of a local out-LIF (the last record holds).
   void globalOutlifIs(const EmLocalOutlif& local, Outlif global);
   std::optional<Outlif> globalOutlif(const EmLocalOutlif& local) const;
   std::size_t globalOutlifCount() const noexcept { return globalOutlif_.size(); }

private:
   Vorn::HashMap2018<EmLocalOutlif, Outlif> globalOutlif_;
};

}  // namespace Hardware::Velk
