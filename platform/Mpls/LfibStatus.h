#pragma once
// The MPLS label forwarding table of the pseudowire agent: three shared-memory
// tables, routes (walked in key order) to via sets to pseudowire vias.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Krell/KrellMap.h"
#include "Krell/KrellOrderedMap.h"
#include "Pindle/Ptr.h"
#include "Zonet/Hash.h"
#include "Zonet/IntfId.h"
#include "Zonet/MplsLabel.h"

namespace Mpls {

// A route: its label stack (top label first, one to three labels used) and
// its forwarding equivalence class. Ordered by the stack, then the class.
struct RouteKey {
   Zonet::MplsLabel labels[3];
   std::uint8_t labelCount = 1;
   std::uint32_t fec = 0;

   Zonet::MplsLabel topLabel() const noexcept { return labels[0]; }
   friend bool operator==(const RouteKey&, const RouteKey&) = default;
   friend auto operator<=>(const RouteKey&, const RouteKey&) = default;
};

using LfibViaSetKey = std::uint64_t;

// A via's key: 12 bytes.
struct LfibViaKey {
   std::uint32_t viaType = 0;
   std::uint32_t index = 0;
   std::uint32_t generation = 0;

   std::size_t hash() const noexcept {
      return Zonet::hashMix(Zonet::hashMix(viaType, index), generation);
   }
   friend bool operator==(const LfibViaKey&, const LfibViaKey&) = default;
   friend auto operator<=>(const LfibViaKey&, const LfibViaKey&) = default;
};

struct LfibViaKeyHash {
   std::size_t operator()(const LfibViaKey& k) const noexcept { return k.hash(); }
};

struct LfibRoute {
   RouteKey key;
   LfibViaSetKey viaSetKey = 0;
   friend bool operator==(const LfibRoute&, const LfibRoute&) = default;
};

// The default via set (key 0, no vias) stands for an absent one.
struct LfibViaSet {
   LfibViaSetKey key = 0;
   std::vector<LfibViaKey> via;

   static bool isEq(const LfibViaSet& a, const LfibViaSet& b) { return a == b; }
   friend bool operator==(const LfibViaSet&, const LfibViaSet&) = default;
};

struct LfibPwVia {
   static constexpr std::uint8_t flagControlWord = 1;
   static constexpr std::uint8_t flagFlowLabel = 2;

   LfibViaKey key;
   Zonet::IntfId intfId;
   std::uint8_t pwViaKind = 0;  // 1 for a via that terminates a pseudowire
   std::uint8_t pwType = 0;     // compared with 15
   std::uint8_t flags = 0;

   friend bool operator==(const LfibPwVia&, const LfibPwVia&) = default;
};

class LfibStatus : public Pindle::Node {
   PINDLE_HANDLES(LfibStatus)

   using RouteTable = Krell::KrellOrderedMap<RouteKey, LfibRoute>;
   using ViaSetTable = Krell::KrellMap<LfibViaSetKey, LfibViaSet>;
   using PwViaTable = Krell::KrellMap<LfibViaKey, LfibPwVia, LfibViaKeyHash>;

   const RouteTable& route() const noexcept { return route_; }
   const ViaSetTable& viaSet() const noexcept { return viaSet_; }
   const PwViaTable& pwVia() const noexcept { return pwVia_; }
   // The writer's side.
   RouteTable& route() noexcept { return route_; }
   ViaSetTable& viaSet() noexcept { return viaSet_; }
   PwViaTable& pwVia() noexcept { return pwVia_; }

private:
   RouteTable route_{"lfibRoute"};
   ViaSetTable viaSet_{"lfibViaSet"};
   PwViaTable pwVia_{"lfibPwVia"};
};

}  // namespace Mpls
