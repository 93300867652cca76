#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// Ingress VLAN-editing command types: IVEC index by IVE profile and tag format.
class IvectEntries : public Pindle::Node {
   PINDLE_HANDLES(IvectEntries)

   explicit IvectEntries(Pindle::String name) : name_(std::move(name)) {}

   const Pindle::String& name() const noexcept { return name_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept { return std::tie(name_); }

private:
   Pindle::String name_;
};

// Always a new object.
IvectEntries::Ptr ivectEntriesFactory(const Pindle::String& name);

}  // namespace Hardware::VelkTunnel
