/*
 * Keeps the primary VLAN and programming state of each (secondary VLAN, interface) pair in a hash
 * map. The pair computes its own hash, and the std::hash specialization forwards to it. That
 * specialization stands ahead of the class because it must be declared before anything
 * instantiates std::hash for the pair.
 */
#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "Hardware/Velk/NameTypes.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/Hash.h"
#include "Zonet/IntfId.h"

namespace Hardware::Velk {

// A (secondary VLAN, interface) pair.
struct PvlanIntf {
   std::uint16_t vlan = 0;
   Zonet::IntfId intf;

   // Mixes both fields that operator== compares, so equal pairs hash alike; a field added to one
   // belongs in the other.
   std::size_t hash() const noexcept { return Zonet::hashMix(intf.hash(), vlan); }

   friend constexpr bool operator==(const PvlanIntf&, const PvlanIntf&) = default;
   // Follows declaration order: VLAN first, then interface, so swapping the fields changes the
   // sort order.
   friend constexpr auto operator<=>(const PvlanIntf&, const PvlanIntf&) = default;
};

// The primary VLAN of a pair and its programming state.
struct PvlanStatus {
   std::uint16_t vlan = 0;
   PvlanState state = PvlanState::configured;
   Zonet::IntfId intf;

   friend constexpr bool operator==(const PvlanStatus&, const PvlanStatus&) = default;
};

}  // namespace Hardware::Velk

template <>
struct std::hash<Hardware::Velk::PvlanIntf> {
   std::size_t operator()(const Hardware::Velk::PvlanIntf& k) const noexcept { return k.hash(); }
};

namespace Hardware::Velk {

// Private-VLAN interface statuses.
class PvlanIntfStatus : public Pindle::Node {
   PINDLE_HANDLES(PvlanIntfStatus)

   using StatusColl = Vorn::HashMap2018<PvlanIntf, PvlanStatus>;

   const StatusColl& status() const noexcept { return status_; }
   // Null when the pair has none.
   const PvlanStatus* status(const PvlanIntf& key) const { return status_.get(key); }
   // A pair holds one status: a second call replaces the whole value, state included.
   void statusIs(const PvlanIntf& key, const PvlanStatus& value) {
      status_.insertOrAssign(key, value);
   }

private:
   StatusColl status_;
};

}  // namespace Hardware::Velk
