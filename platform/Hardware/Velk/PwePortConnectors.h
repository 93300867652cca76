#pragma once
// Pseudowire port connectors: the in-LIF number configured for a port-mode
// attachment circuit, by interface. The default info (empty interface, LIF 0)
// stands for a port without configuration.

#include <cstdint>

#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Hardware::Velk {

struct PwePortConnInfo {
   Zonet::IntfId intfId;
   std::uint32_t lif = 0;

   static bool isEq(const PwePortConnInfo& a, const PwePortConnInfo& b) noexcept { return a == b; }
   friend bool operator==(const PwePortConnInfo&, const PwePortConnInfo&) = default;
};

class PwePortConnectors : public Pindle::Node {
   PINDLE_HANDLES(PwePortConnectors)

   using PortColl = Vorn::HashMap2018<Zonet::IntfId, PwePortConnInfo>;

   const PortColl& port() const noexcept { return port_; }
   // The default info when absent.
   PwePortConnInfo port(const Zonet::IntfId& intf) const {
      const PwePortConnInfo* p = port_.get(intf);
      return p ? *p : PwePortConnInfo{};
   }
   // Stored under the info's own interface.
   void portIs(const PwePortConnInfo& info) { port_.insertOrAssign(info.intfId, info); }
   void portDel(const Zonet::IntfId& intf) { port_.erase(intf); }

private:
   PortColl port_;
};

}  // namespace Hardware::Velk
