/*
 * Pairs the two responses, one for the encapsulation and one for the VLAN domain, in a plain value
 * that can be compared, printed and parsed.
 */
#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "Hardware/VelkTunnel/TcamSharingRequest.h"
#include "Pindle/Inspect.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel::LabelSharing {

// What resolving a request gave when it did not give a whole key.
struct PortVlanLookup {
   TcamSharingDot1qEncapResponse dot1q;
   TcamSharingVlanDomainResponse domain;

   std::string stringValue() const;
   static PortVlanLookup fromCharRange(Vorn::CharRange& r);
   static PortVlanLookup fromString(std::string_view text) {
      return Vorn::strepToValue<PortVlanLookup>(text);
   }

   // Equal only when both responses are equal. No order or hash is declared here, so the type does
   // not serve as a map key as PortVlan does.
   friend bool operator==(const PortVlanLookup&, const PortVlanLookup&) = default;
};

std::ostream& operator<<(std::ostream& os, const PortVlanLookup& l);

extern const Pindle::TypeDescriptor portVlanLookupType;

}  // namespace Hardware::VelkTunnel::LabelSharing
