#pragma once
// Attachment-circuit destinations of the patches: the pseudowire agent's
// shared-memory table of each circuit's global out-LIF and destination.

#include <cstdint>

#include "Krell/KrellMap.h"
#include "Omba/IntfEncap.h"
#include "Pindle/Ptr.h"

namespace Hardware::VelkTunnel {

// The default entry is what an absent circuit reads as.
struct PwxAcDestCliInfo {
   static constexpr std::uint32_t globalOutlifNone = 0xffffffffu;

   Omba::IntfEncap ac;
   std::uint32_t globalOutlif = globalOutlifNone;
   std::uint64_t destination = 0;  // 0: none
   std::uint8_t valid = 0;

   friend bool operator==(const PwxAcDestCliInfo&, const PwxAcDestCliInfo&) = default;
};

class PwxAcDestCliInfoColl : public Pindle::Node {
   PINDLE_HANDLES(PwxAcDestCliInfoColl)

   using Table = Krell::KrellMap<Omba::IntfEncap, PwxAcDestCliInfo>;

   const Table& info() const noexcept { return info_; }
   // The writer's side.
   Table& info() noexcept { return info_; }

private:
   Table info_{"pwxAcDestCliInfoColl"};
};

}  // namespace Hardware::VelkTunnel
