#pragma once
#include <string_view>

#include "Hardware/VelkTunnel/TcamSharingRequest.h"
#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/PortVlan.h"
#include "VelkTunnel/Cli/PortVlanLookup.h"
#include "Vorn/HashMap2018.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel::LabelSharing {

// The label-sharing requests of one FAP: those resolved to their ISEM key,
// and those whose resolution failed on either side, with what it gave.
class FapRequests {
public:
   using RequestColl = Vorn::HashMap2018<PortVlan, TcamSharingRequest>;
   using InProgressRequestColl = Vorn::HashMap2018<TcamSharingRequest, PortVlanLookup>;

   const RequestColl& request() const noexcept { return request_; }
   // The default request when absent.
   TcamSharingRequest request(const PortVlan& key) const;
   void requestIs(const PortVlan& key, const TcamSharingRequest& r) {
      request_.insertOrAssign(key, r);
   }
   // The removed request; the default request when absent.
   TcamSharingRequest requestDel(const PortVlan& key);
   void requestDelAll() { request_.clear(); }

   const InProgressRequestColl& inProgressRequest() const noexcept { return inProgressRequest_; }
   void inProgressRequestIs(const TcamSharingRequest& r, const PortVlanLookup& lookup) {
      inProgressRequest_.insertOrAssign(r, lookup);
   }
   // The removed lookup; the all-zero lookup when absent.
   PortVlanLookup inProgressRequestDel(const TcamSharingRequest& r);
   void inProgressRequestDelAll() { inProgressRequest_.clear(); }

   explicit operator bool() const noexcept {
      return !request_.empty() || !inProgressRequest_.empty();
   }
   friend bool operator==(const FapRequests& a, const FapRequests& b);

   // No text form: a failed internal check.
   [[noreturn]] static FapRequests fromCharRange(Vorn::CharRange& r);

private:
   RequestColl request_;
   InProgressRequestColl inProgressRequest_;
};

// Same keys with equal values, whatever the order.
template <class Map>
bool sameMembers(const Map& a, const Map& b) {
   if (a.size() != b.size()) return false;
   for (const auto& [k, v] : a) {
      const auto* other = b.get(k);
      if (!other || !(*other == v)) return false;
   }
   return true;
}

extern const Pindle::TypeDescriptor fapRequestsType;

}  // namespace Hardware::VelkTunnel::LabelSharing
