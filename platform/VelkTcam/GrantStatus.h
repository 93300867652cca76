#pragma once
// The TCAM manager's grants: which banks of a TCAM each lookup database owns.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/Hash.h"

namespace VelkTcam {

// A TCAM lookup database.
using Database = std::uint8_t;

// Who asks for banks of which database.
struct TcamReqKey {
   std::uint16_t owner = 0;
   Database database = 0;

   std::size_t hash(std::size_t seed = 0) const noexcept {
      return Zonet::hashMix(seed, std::uint64_t{owner} << 8 | database);
   }
   friend bool operator==(const TcamReqKey&, const TcamReqKey&) = default;
   friend auto operator<=>(const TcamReqKey&, const TcamReqKey&) = default;
};

// The banks granted to one request: bit b set for bank b.
struct TcamGrant {
   std::uint16_t bankMap = 0;

   // The default grant grants nothing.
   static bool isEq(const TcamGrant& a, const TcamGrant& b) noexcept { return a == b; }
   friend bool operator==(const TcamGrant&, const TcamGrant&) = default;
};

struct TcamReqKeyHash {
   std::size_t operator()(const TcamReqKey& k) const noexcept { return k.hash(0); }
};

class GrantStatus : public Pindle::Node {
   PINDLE_HANDLES(GrantStatus)

   using Grants = Vorn::HashMap2018<TcamReqKey, TcamGrant, TcamReqKeyHash>;

   const Grants& grants() const noexcept { return grants_; }
   // Null when the key has no grant.
   const TcamGrant* grant(const TcamReqKey& key) const { return grants_.get(key); }
   void grantIs(const TcamReqKey& key, const TcamGrant& grant) {
      grants_.insertOrAssign(key, grant);
   }
   void grantDel(const TcamReqKey& key) { grants_.erase(key); }

private:
   Grants grants_;
};

}  // namespace VelkTcam
