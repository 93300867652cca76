#pragma once
// The payload of one exact-match entry on one FAP: three 32-bit words. The
// payload value is the 64-bit number p1:p0 (p0 low). The default payload, all
// words zero, stands for "no entry for this key on this FAP".

#include <cstdint>
#include <ostream>
#include <string>

#include "Hardware/VelkTunnel/SemKey.h"

namespace Hardware::VelkTunnel {

// Payload type in bits 0 to 3 of p0.
enum class SemPayloadType : std::uint8_t {
   semPayloadBasic_ = 1,
   esemPayloadEtpsAcStat_ = 2,
   iSemPayloadFecAndLif_ = 4,
   esemPayloadEtpsDualHome_ = 5,
   esemPayloadEtpsL2FodoVlans_ = 7,
};

struct SemPayload {
   std::uint32_t p0 = 0;
   std::uint32_t p1 = 0;
   std::uint32_t p2 = 0;

   constexpr std::uint64_t value() const noexcept { return p0 | (std::uint64_t{p1} << 32); }
   constexpr SemPayloadType payloadType() const noexcept {
      return static_cast<SemPayloadType>(p0 & 0xfu);
   }
   constexpr bool isDefault() const noexcept { return (p0 | p1 | p2) == 0; }
   static constexpr bool isEq(const SemPayload& a, const SemPayload& b) noexcept { return a == b; }
   std::string stringValue() const;

   friend constexpr bool operator==(const SemPayload&, const SemPayload&) noexcept = default;
};

std::ostream& operator<<(std::ostream& os, const SemPayload& payload);

// Payload kinds: each holds the payload value with bits 0 to 3 set to its type.
namespace detail {
constexpr std::uint64_t typedData(const SemPayload& p, SemPayloadType t) noexcept {
   return (p.value() & ~0xfull) | static_cast<std::uint64_t>(t);
}
}  // namespace detail

// Any ISEM payload: bits 4 to 20 are the result (an in-LIF index, or for key
// type 11 the TCAM-sharing policy value).
struct SemPayloadBasic {
   std::uint64_t data = 0;
   constexpr std::uint32_t result() const noexcept {
      return static_cast<std::uint32_t>(semBits(data, 4, 17));
   }
   friend constexpr bool operator==(const SemPayloadBasic&, const SemPayloadBasic&) = default;
};
constexpr SemPayloadBasic semPayloadBasic(const SemPayload& p) noexcept {
   return {detail::typedData(p, SemPayloadType::semPayloadBasic_)};
}
std::ostream& operator<<(std::ostream& os, const SemPayloadBasic& payload);

// IPv4 VTEPs: in-LIF index in bits 21 to 35.
struct ISemPayloadFecAndLif {
   std::uint64_t data = 0;
   constexpr ISemPayloadFecAndLif() noexcept = default;
   constexpr explicit ISemPayloadFecAndLif(const SemPayload& p) noexcept
       : data(detail::typedData(p, SemPayloadType::iSemPayloadFecAndLif_)) {}
   constexpr std::uint32_t inLif() const noexcept {
      return static_cast<std::uint32_t>(semBits(data, 21, 15));
   }
};

// ESEM type 2, attachment circuit with statistics.
struct EsemPayloadEtpsAcStat {
   std::uint64_t data = 0;
   std::uint32_t p2 = 0;
   constexpr EsemPayloadEtpsAcStat() noexcept = default;
   constexpr explicit EsemPayloadEtpsAcStat(const SemPayload& p) noexcept
       : data(detail::typedData(p, SemPayloadType::esemPayloadEtpsAcStat_)), p2(p.p2) {}
   constexpr std::uint32_t vlanEditProfile() const noexcept {
      return static_cast<std::uint32_t>(semBits(data, 52, 6));
   }
   constexpr std::uint32_t vid1() const noexcept { return p2 & 0xfffu; }
   constexpr std::uint32_t vid2() const noexcept { return (p2 >> 12) & 0xfffu; }
};

// ESEM type 5, dual-homed tunnel: the ESI label in bits 4 to 23.
struct EsemPayloadEtpsDualHome {
   std::uint64_t data = 0;
   constexpr EsemPayloadEtpsDualHome() noexcept = default;
   constexpr explicit EsemPayloadEtpsDualHome(const SemPayload& p) noexcept
       : data(detail::typedData(p, SemPayloadType::esemPayloadEtpsDualHome_)) {}
   constexpr std::uint32_t esiLabel() const noexcept {
      return static_cast<std::uint32_t>(semBits(data, 4, 20));
   }
};

// ESEM type 7, Layer-2 forwarding-domain VLANs.
struct EsemPayloadEtpsL2FodoVlans {
   std::uint64_t data = 0;
   constexpr EsemPayloadEtpsL2FodoVlans() noexcept = default;
   constexpr explicit EsemPayloadEtpsL2FodoVlans(const SemPayload& p) noexcept
       : data(detail::typedData(p, SemPayloadType::esemPayloadEtpsL2FodoVlans_)) {}
   constexpr std::uint32_t vni() const noexcept {
      return static_cast<std::uint32_t>(semBits(data, 4, 24));
   }
   constexpr std::uint32_t outLifProfile() const noexcept {
      return static_cast<std::uint32_t>(semBits(data, 34, 3));
   }
};

}  // namespace Hardware::VelkTunnel
