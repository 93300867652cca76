#pragma once
#include <cstdint>

#include "Pindle/Ptr.h"

namespace VxlanController {

// The VXLAN controller configuration.
class Config : public Pindle::Node {
   PINDLE_HANDLES(Config)

   // How VNIs are written (Vxlan::VniExt::stringValue): 0 decimal.
   std::uint8_t vniNotation() const noexcept { return vniNotation_; }
   void vniNotationIs(std::uint8_t flag) noexcept { vniNotation_ = flag; }

private:
   std::uint8_t vniNotation_ = 0;
};

}  // namespace VxlanController
