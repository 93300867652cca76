#pragma once
#include <compare>
#include <cstdint>

#include "Bridging/VlanTpid.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::Velk {

class Status;

// One registered TPID, the index it is registered under and one byte more.
struct GlobalTpidInfo {
   std::uint16_t tpid = 0;
   std::uint8_t index = 0;
   // Carried along with the registration; nothing here reads it.
   std::uint8_t attr = 0;

   // The index the packet processors know the TPID by: the registered index on
   // every chip of the family (the status is taken for the chips that would
   // number theirs otherwise; none here does).
   std::uint8_t hwTpidIndex(const Pindle::Ptr<const Status>& status) const noexcept;

   friend bool operator==(const GlobalTpidInfo&, const GlobalTpidInfo&) = default;
   friend auto operator<=>(const GlobalTpidInfo&, const GlobalTpidInfo&) = default;
};

// The global TPID profile: registered TPIDs with their indexes.
class GlobalTpidProfileConfig : public Pindle::Node {
   PINDLE_HANDLES(GlobalTpidProfileConfig)

   using TpidInfo = Vorn::HashMap2018<Bridging::VlanTpid, GlobalTpidInfo>;

   const TpidInfo& tpidInfo() const noexcept { return tpidInfo_; }
   const GlobalTpidInfo* tpidInfo(Bridging::VlanTpid tpid) const { return tpidInfo_.get(tpid); }
   void tpidInfoIs(Bridging::VlanTpid tpid, const GlobalTpidInfo& info) {
      tpidInfo_.insertOrAssign(tpid, info);
   }
   void tpidInfoDel(Bridging::VlanTpid tpid) { tpidInfo_.erase(tpid); }

private:
   TpidInfo tpidInfo_;
};

}  // namespace Hardware::Velk
