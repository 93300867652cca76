#pragma once
#include <compare>
#include <cstdint>
#include <string>

#include "Pindle/Inspect.h"
#include "VelkTcam/FeatureTypes.h"

namespace Hardware::VelkTunnel::LabelSharing {

// Where one TCAM-sharing feature value sits in the InLIF data word. Decoding
// asks the TCAM database where lifFeatureType's qualifier is; width and offset
// are the layout's own record of it.
struct InLifField {
   std::uint8_t width = 0;
   std::uint8_t offset = 0;
   VelkTcam::InLifFeatureType lifFeatureType{};

   friend bool operator==(const InLifField&, const InLifField&) = default;
   friend auto operator<=>(const InLifField&, const InLifField&) = default;
   explicit operator bool() const noexcept { return *this != InLifField{}; }

   // "width=10 offset=0 lifFeatureType=24"
   std::string stringValue() const;
};

extern const Pindle::TypeDescriptor inLifFieldType;

}  // namespace Hardware::VelkTunnel::LabelSharing
