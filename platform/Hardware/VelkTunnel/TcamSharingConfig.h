#pragma once
#include "Hardware/VelkTunnel/TcamSharingRequest.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::VelkTunnel {

// Configured label-sharing requests with their policy labels.
class TcamSharingConfig : public Pindle::Node {
   PINDLE_HANDLES(TcamSharingConfig)

   using RequestColl = Vorn::HashMap2018<TcamSharingRequest, TcamSharingPolicyId>;

   const RequestColl& request() const noexcept { return request_; }
   // The zero policy id when the request is not configured.
   TcamSharingPolicyId request(const TcamSharingRequest& r) const {
      const TcamSharingPolicyId* p = request_.get(r);
      return p ? *p : TcamSharingPolicyId{};
   }
   void requestIs(const TcamSharingRequest& r, TcamSharingPolicyId policyId) {
      request_.insertOrAssign(r, policyId);
   }
   void requestDel(const TcamSharingRequest& r) { request_.erase(r); }

private:
   RequestColl request_;
};

}  // namespace Hardware::VelkTunnel
