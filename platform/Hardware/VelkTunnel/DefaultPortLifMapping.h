#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// Default LIF of each port map.
class DefaultPortLifMapping : public Pindle::Node {
   PINDLE_HANDLES(DefaultPortLifMapping)

   explicit DefaultPortLifMapping(Pindle::String name) : name_(std::move(name)) {}

   const Pindle::String& name() const noexcept { return name_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept { return std::tie(name_); }

private:
   Pindle::String name_;
};

}  // namespace Hardware::VelkTunnel
