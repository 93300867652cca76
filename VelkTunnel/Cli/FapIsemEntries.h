#pragma once
#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/TcamSharingRequest.h"
#include "Pindle/Inspect.h"
#include "Pindle/Ptr.h"
#include "VelkTunnel/Cli/PortVlan.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::VelkTunnel::LabelSharing {

// The label-sharing ISEM entries of one FAP, as read from the exact-match
// shadow. Created only by the command entity's allIsemEntriesFromShadowIs.
class FapIsemEntries : public Pindle::Node {
   PINDLE_HANDLES(FapIsemEntries)

   using EntryColl = Vorn::HashMap2018<PortVlan, TcamSharingPolicyId>;

   explicit FapIsemEntries(Velk::FapId fapId) : fapId_(fapId) {}
   const Pindle::TypeDescriptor* typeData() const noexcept override;

   Velk::FapId fapId() const noexcept { return fapId_; }

   const EntryColl& entry() const noexcept { return entry_; }
   // The zero policy id when absent.
   TcamSharingPolicyId entry(const PortVlan& key) const {
      const TcamSharingPolicyId* p = entry_.get(key);
      return p ? *p : TcamSharingPolicyId{};
   }
   void entryIs(const PortVlan& key, const TcamSharingPolicyId& policyId) {
      entry_.insertOrAssign(key, policyId);
   }
   // The removed policy id; the zero policy id when absent.
   TcamSharingPolicyId entryDel(const PortVlan& key) {
      return entry_.erase(key).value_or(TcamSharingPolicyId{});
   }
   void entryDelAll() { entry_.clear(); }

private:
   Velk::FapId fapId_;
   EntryColl entry_;
};

extern const Pindle::TypeDescriptor fapIsemEntriesType;

}  // namespace Hardware::VelkTunnel::LabelSharing
