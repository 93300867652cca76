#pragma once
// The exact-match (ISEM/ESEM) shadow: one table per key type, read from the
// table-manager region of the shadow chunk.

#include <cstdint>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

class SemShadow : public Pindle::Node {
   PINDLE_HANDLES(SemShadow)

   explicit SemShadow(Pindle::String name) : name_(std::move(name)) {}
   const Pindle::String& name() const noexcept { return name_; }

private:
   Pindle::String name_;
};

}  // namespace Hardware::VelkTunnel
