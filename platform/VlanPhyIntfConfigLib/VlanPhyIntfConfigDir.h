#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace VlanPhyIntfConfigLib {

// Per-VLAN physical member ports, kept by the library's state machine.
class VlanPhyIntfConfigDir : public Pindle::Node {
   PINDLE_HANDLES(VlanPhyIntfConfigDir)

   explicit VlanPhyIntfConfigDir(Pindle::String name) : name_(std::move(name)) {}
   const Pindle::String& name() const noexcept { return name_; }
   auto ctorArgs() const noexcept { return std::tie(name_); }

private:
   Pindle::String name_;
};

}  // namespace VlanPhyIntfConfigLib
