#pragma once
// A label-sharing request (an interface on one FAP, with the L3-flood VLAN of
// an L3-flood pseudo-interface), the policy id it is configured with, and the
// two answers of resolving a request's VLAN domain and dot1q tags.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "Hardware/Velk/Types.h"
#include "Vorn/ValueText.h"
#include "Zonet/IntfId.h"

namespace Hardware::VelkTunnel {

struct TcamSharingRequest {
   // The default request stands for "no request": the empty interface on the
   // null FAP.
   Zonet::IntfId intfId;
   Velk::FapId fapId = Velk::fapIdNull;
   std::uint16_t l3FloodPortVlanId = 0;

   static bool isEq(const TcamSharingRequest& a, const TcamSharingRequest& b) noexcept {
      return a == b;
   }
   std::size_t hash(std::size_t seed) const noexcept;
   std::string stringValue() const;

   friend bool operator==(const TcamSharingRequest&, const TcamSharingRequest&) = default;
   friend auto operator<=>(const TcamSharingRequest&, const TcamSharingRequest&) = default;
};

std::ostream& operator<<(std::ostream& os, const TcamSharingRequest& r);

// The policy labels a request is configured with, one 64-bit value.
struct TcamSharingPolicyId {
   std::uint64_t value = 0;

   friend constexpr bool operator==(TcamSharingPolicyId, TcamSharingPolicyId) noexcept = default;
   friend constexpr auto operator<=>(TcamSharingPolicyId, TcamSharingPolicyId) noexcept = default;
};

struct TcamSharingDot1qEncapResponse {
   std::uint16_t outerVlanTag = 0;
   std::uint16_t innerVlanTag = 0;
   bool success = false;

   static bool isEq(const TcamSharingDot1qEncapResponse& a,
                    const TcamSharingDot1qEncapResponse& b) noexcept {
      return a == b;
   }
   // "Hardware::VelkTunnel::TcamSharingDot1qEncapResponse(outerVlanTag=100, innerVlanTag=0,
   // success=true)"
   std::string stringValue() const;
   static TcamSharingDot1qEncapResponse fromCharRange(Vorn::CharRange& r);

   friend bool operator==(const TcamSharingDot1qEncapResponse&,
                          const TcamSharingDot1qEncapResponse&) = default;
};

struct TcamSharingVlanDomainResponse {
   std::uint16_t vlanDomain = 0;
   bool success = false;

   static bool isEq(const TcamSharingVlanDomainResponse& a,
                    const TcamSharingVlanDomainResponse& b) noexcept {
      return a == b;
   }
   std::string stringValue() const;
   static TcamSharingVlanDomainResponse fromCharRange(Vorn::CharRange& r);

   friend bool operator==(const TcamSharingVlanDomainResponse&,
                          const TcamSharingVlanDomainResponse&) = default;
};

}  // namespace Hardware::VelkTunnel

template <>
struct std::hash<Hardware::VelkTunnel::TcamSharingRequest> {
   std::size_t operator()(const Hardware::VelkTunnel::TcamSharingRequest& r) const noexcept {
      return r.hash(0);
   }
};
