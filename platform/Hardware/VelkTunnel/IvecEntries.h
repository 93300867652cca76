#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// Ingress VLAN-editing command formats by IVEC index.
class IvecEntries : public Pindle::Node {
   PINDLE_HANDLES(IvecEntries)

   explicit IvecEntries(Pindle::String name) : name_(std::move(name)) {}

   const Pindle::String& name() const noexcept { return name_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept { return std::tie(name_); }

private:
   Pindle::String name_;
};

// Always a new object.
IvecEntries::Ptr ivecEntriesFactory(const Pindle::String& name);

}  // namespace Hardware::VelkTunnel
