#pragma once
// The cells of a label-sharing request, a VLAN id, a VLAN domain and the two
// resolution responses: text cells with addFrills, JSON members with
// addAttributesJson into the object the caller has open.

#include <cstdint>

#include "Bridging/VlanId.h"
#include "Hardware/VelkTunnel/TcamSharingRequest.h"
#include "porlet/Printer.h"

namespace Hardware::VelkTunnel::LabelSharing {

// " %-13s  %2d  %4d ": short name, FAP id, L3-flood VLAN.
void showRequestText(porlet::Printer& printer, TcamSharingRequest request);
void showVlanIdText(porlet::Printer& printer, Bridging::VlanIdOrNone vlanId);
void showVlanDomainText(porlet::Printer& printer, std::uint16_t vlanDomain);
void showDot1qEncapResponseText(porlet::Printer& printer, TcamSharingDot1qEncapResponse response);
void showVlanDomainResponseText(porlet::Printer& printer, TcamSharingVlanDomainResponse response);

// "intfName" (full name), "fapId", "l3FloodPortVlanId".
void showRequestJson(porlet::Printer& printer, TcamSharingRequest request);
void showVlanIdJson(porlet::Printer& printer, Bridging::VlanIdOrNone vlanId);
void showVlanDomainJson(porlet::Printer& printer, std::uint16_t vlanDomain);
// Nothing for an unsuccessful response.
void showDot1qEncapResponseJson(porlet::Printer& printer, TcamSharingDot1qEncapResponse response);
void showVlanDomainResponseJson(porlet::Printer& printer, TcamSharingVlanDomainResponse response);

}  // namespace Hardware::VelkTunnel::LabelSharing
