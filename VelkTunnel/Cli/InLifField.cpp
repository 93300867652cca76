#include "VelkTunnel/Cli/InLifField.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

std::string InLifField::stringValue() const {
   std::string s;
   s.append("width=").append(std::to_string(width));
   s.append(" offset=").append(std::to_string(offset));
   s.append(" lifFeatureType=").append(std::to_string(static_cast<unsigned>(lifFeatureType)));
   return s;
}

constinit const Pindle::TypeDescriptor inLifFieldType =
    valueType("Hardware::VelkTunnel::LabelSharing::InLifField", 21);

}  // namespace Hardware::VelkTunnel::LabelSharing
