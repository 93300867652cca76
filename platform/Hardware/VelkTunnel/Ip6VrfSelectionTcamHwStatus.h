#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// Hardware status of the IPv6 VRF-selection TCAM banks, shared by its TCAM and action tables.
class Ip6VrfSelectionTcamHwStatus : public Pindle::Node {
   PINDLE_HANDLES(Ip6VrfSelectionTcamHwStatus)

   explicit Ip6VrfSelectionTcamHwStatus(Pindle::String name) : name_(std::move(name)) {}

   const Pindle::String& name() const noexcept { return name_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept { return std::tie(name_); }

private:
   Pindle::String name_;
};

}  // namespace Hardware::VelkTunnel
