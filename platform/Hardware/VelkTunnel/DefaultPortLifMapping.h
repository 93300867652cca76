#pragma once
#include <cstdint>
#include <tuple>

#include "Hardware/Velk/PortMap.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::VelkTunnel {

// The in-LIF index a port's default LIF has.
struct VelkLifIndexStatebase {
   std::uint32_t index = 0;
   friend bool operator==(const VelkLifIndexStatebase&, const VelkLifIndexStatebase&) = default;
};

// Default LIF of each port map.
class DefaultPortLifMapping : public Pindle::Node {
   PINDLE_HANDLES(DefaultPortLifMapping)

   using LifIndexColl = Vorn::HashMap2018<Velk::PortMap, VelkLifIndexStatebase>;

   explicit DefaultPortLifMapping(Pindle::String name) : name_(std::move(name)) {}

   const Pindle::String& name() const noexcept { return name_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept { return std::tie(name_); }

   const LifIndexColl& lifIndex() const noexcept { return lifIndex_; }
   // Null when absent.
   const VelkLifIndexStatebase* lifIndex(const Velk::PortMap& portMap) const {
      return lifIndex_.get(portMap);
   }
   void lifIndexIs(const Velk::PortMap& portMap, const VelkLifIndexStatebase& lif) {
      lifIndex_.insertOrAssign(portMap, lif);
   }
   void lifIndexDel(const Velk::PortMap& portMap) { lifIndex_.erase(portMap); }

private:
   Pindle::String name_;
   LifIndexColl lifIndex_;
};

}  // namespace Hardware::VelkTunnel
