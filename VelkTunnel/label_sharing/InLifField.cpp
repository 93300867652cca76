/*
 * Writes an InLIF field's width, offset and feature type as one line of text, the type as its
 * number, and defines the field's type descriptor, which constinit has initialized before any
 * dynamic initializer runs.
 */
#include "VelkTunnel/label_sharing/InLifField.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

std::string InLifField::stringValue() const {
   std::string s;
   s.append("width=").append(std::to_string(width));
   s.append(" offset=").append(std::to_string(offset));
   s.append(" lifFeatureType=").append(std::to_string(static_cast<unsigned>(lifFeatureType)));
   return s;
}

constinit const Pindle::TypeDescriptor inLifFieldType{
    "Hardware::VelkTunnel::LabelSharing::InLifField",
    &cliModule,
    21,
    Pindle::TypeKind::value,
    0,
    0,
    {},
    nullptr,
    nullptr,
    {}};

}  // namespace Hardware::VelkTunnel::LabelSharing
