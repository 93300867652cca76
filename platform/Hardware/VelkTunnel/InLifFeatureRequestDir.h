#pragma once
// The in-LIF feature requests of one agent: per request an interface, the
// system TCAM id (FAP core) it is made on and the requested InLIF feature.
// The host hands a directory of such directories to the command entity.

#include <cstddef>
#include <functional>

#include "Hardware/Velk/SystemTcamId.h"
#include "Pindle/Ptr.h"
#include "VelkTcam/FeatureTypes.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/Hash.h"
#include "Zonet/IntfId.h"

namespace Hardware::VelkTunnel {

struct InLifFeatureKey {
   Zonet::IntfId intfId;
   Velk::SystemTcamId systemTcamId = Velk::systemTcamIdNull;
   VelkTcam::InLifFeatureType featureType{};

   std::size_t hash() const noexcept {
      return Zonet::hashMix(
          intfId.hash(), std::uint64_t{systemTcamId} << 8 | static_cast<std::uint8_t>(featureType));
   }
   friend constexpr bool operator==(const InLifFeatureKey&,
                                    const InLifFeatureKey&) noexcept = default;
};

struct InLifFeatureRequest {
   Zonet::IntfId intfId;
   Velk::SystemTcamId systemTcamId = Velk::systemTcamIdNull;
   VelkTcam::InLifFeatureType featureType{};
   friend constexpr bool operator==(const InLifFeatureRequest&,
                                    const InLifFeatureRequest&) noexcept = default;
};

struct InLifFeatureKeyHash {
   std::size_t operator()(const InLifFeatureKey& k) const noexcept { return k.hash(); }
};

class InLifFeatureRequestDir : public Pindle::Node {
   PINDLE_HANDLES(InLifFeatureRequestDir)

   using RequestColl = Vorn::HashMap2018<InLifFeatureKey, InLifFeatureRequest, InLifFeatureKeyHash>;

   // In the order the requests were made.
   const RequestColl& request() const noexcept { return request_; }
   void requestIs(const InLifFeatureRequest& r) {
      request_.insertOrAssign({r.intfId, r.systemTcamId, r.featureType}, r);
   }

private:
   RequestColl request_;
};

}  // namespace Hardware::VelkTunnel
