#pragma once
// The egress side of an attachment circuit, as the pseudowire patch rows show
// it: VLAN edit, out-AC index, global out-LIF and destination. The default
// value is the answer when nothing is found. Equality only: no order, no hash.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Hardware/Velk/DestinationId.h"
#include "Hardware/VelkTunnel/OutAcIndex.h"
#include "Pindle/Inspect.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel {

struct PwEgressInfo {
   static constexpr std::uint32_t none = 0xffffffffu;

   std::uint8_t vlanEditProfile = 0;
   std::uint16_t vlanEditVid1 = 0;
   std::uint16_t vlanEditVid2 = 0;
   OutAcIndex outAcIndex = none;
   std::uint32_t globalOutlif = none;
   Velk::DestinationId destId;

   // "Hardware::VelkTunnel::PwEgressInfo(vlanEditProfile=0, ..., destId=...)"
   std::string stringValue() const;
   static PwEgressInfo fromCharRange(Vorn::CharRange& r);
   // The whole text must be one value.
   static PwEgressInfo fromString(std::string_view text) {
      return Vorn::strepToValue<PwEgressInfo>(text);
   }

   friend bool operator==(const PwEgressInfo&, const PwEgressInfo&) = default;
};

std::ostream& operator<<(std::ostream& os, const PwEgressInfo& e);

extern const Pindle::TypeDescriptor pwEgressInfoType;

}  // namespace Hardware::VelkTunnel
