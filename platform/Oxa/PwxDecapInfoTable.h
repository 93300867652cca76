#pragma once
// Pseudowire decapsulation information by pseudowire interface: the label on
// which the switch terminates it and the flags of that termination.

#include <cstdint>

#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"
#include "Zonet/MplsLabel.h"

namespace Oxa {

struct PwxDecapInfo {
   Zonet::IntfId intfId;
   Zonet::MplsLabel topLabel;
   std::uint8_t flowLabel = 0;
   std::uint8_t controlWord = 0;
   // Set when the via's type field holds 15.
   std::uint8_t typeFifteen = 0;

   friend bool operator==(const PwxDecapInfo&, const PwxDecapInfo&) = default;
};

class PwxDecapInfoTable : public Pindle::Node {
   PINDLE_HANDLES(PwxDecapInfoTable)

   using DecapInfoColl = Vorn::HashMap2018<Zonet::IntfId, PwxDecapInfo>;

   const DecapInfoColl& decapInfo() const noexcept { return decapInfo_; }
   // Null when absent.
   const PwxDecapInfo* decapInfo(const Zonet::IntfId& intf) const { return decapInfo_.get(intf); }
   // Adds the entry, or replaces the one of the same interface in its place.
   void decapInfoIs(const PwxDecapInfo& info) { decapInfo_.insertOrAssign(info.intfId, info); }
   void decapInfoDel(const Zonet::IntfId& intf) { decapInfo_.erase(intf); }

private:
   DecapInfoColl decapInfo_;
};

}  // namespace Oxa
