#pragma once
#include "Hardware/Velk/Types.h"
#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/FapRequests.h"
#include "Vorn/HashMap2018.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel::LabelSharing {

// The label-sharing requests of every FAP.
class Requests {
public:
   using FapRequestsColl = Vorn::HashMap2018<Velk::FapId, FapRequests>;

   const FapRequestsColl& fapRequests() const noexcept { return fapRequests_; }
   // Null when the FAP has no member.
   const FapRequests* fapRequests(Velk::FapId fapId) const { return fapRequests_.get(fapId); }
   // An existing FAP's requests are replaced whole.
   void fapRequestsIs(Velk::FapId fapId, FapRequests r) {
      fapRequests_.insertOrAssign(fapId, std::move(r));
   }
   // The removed member; empty requests when absent.
   FapRequests fapRequestsDel(Velk::FapId fapId);
   void fapRequestsDelAll() { fapRequests_.clear(); }

   explicit operator bool() const noexcept { return !fapRequests_.empty(); }
   friend bool operator==(const Requests& a, const Requests& b) {
      return sameMembers(a.fapRequests_, b.fapRequests_);
   }

   // No text form: a failed internal check.
   [[noreturn]] static Requests fromCharRange(Vorn::CharRange& r);

private:
   FapRequestsColl fapRequests_;
};

extern const Pindle::TypeDescriptor requestsType;

}  // namespace Hardware::VelkTunnel::LabelSharing
