#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// Hardware status of the tunnel-termination TCAM banks, shared by its TCAM and action tables.
class AradTcamHwStatus : public Pindle::Node {
   PINDLE_HANDLES(AradTcamHwStatus)

   explicit AradTcamHwStatus(Pindle::String name) : name_(std::move(name)) {}

   const Pindle::String& name() const noexcept { return name_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept { return std::tie(name_); }

private:
   Pindle::String name_;
};

}  // namespace Hardware::VelkTunnel
