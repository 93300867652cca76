#pragma once
// The rows of the ISEM check: a policy id with its labels in the non-Kite or
// the Kite layout, the legend and FAP header, and the entry printers that put
// request, VLAN and policy cells together. Text rows are written with
// addFrills; JSON with 32-bit attributes and sub-objects.

#include <cstdint>

#include "Bridging/VlanId.h"
#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/TcamSharingRequest.h"
#include "Pindle/String.h"
#include "VelkTcam/ISemData.h"
#include "VelkTunnel/Cli/PortVlan.h"
#include "porlet/Printer.h"

namespace Hardware::VelkTunnel::LabelSharing {

// The VLAN domain of L3-flood requests and entries.
inline constexpr std::uint16_t l3FloodVlanDomain = 27;

// A request listed without its ISEM entry; the VLAN id or domain may be unknown.
struct RequestOnly {
   TcamSharingRequest request;
   bool vlanIdValid = false;
   Bridging::VlanIdOrNone vlanId;
   bool vlanDomainValid = false;
   std::uint16_t vlanDomain = 0;
   friend bool operator==(const RequestOnly&, const RequestOnly&) = default;
};

// "0x" and lowercase hexadecimal digits, zero-padded to width characters in
// all (longer when the value needs more).
Pindle::String fmtHex(std::uint64_t value, int width);

void showMismatch(porlet::Printer& printer, bool isKite, TcamSharingPolicyId expected);
void showKitePolicyFieldsText(porlet::Printer& printer, TcamSharingPolicyId policyId,
                              VelkTcam::ISemData& isemData);
void showNonKitePolicyFieldsText(porlet::Printer& printer, TcamSharingPolicyId policyId,
                                 VelkTcam::ISemData& isemData);
// The missing-policy text for the zero policy id.
void showPolicyText(porlet::Printer& printer, bool isKite, TcamSharingPolicyId policyId,
                    VelkTcam::ISemData& isemData);
void showPolicyMissingText(porlet::Printer& printer, bool isKite);
void showPolicyJson(porlet::Printer& printer, bool isKite, TcamSharingPolicyId policyId,
                    VelkTcam::ISemData& isemData);
void showISemLegend(porlet::Printer& printer, VelkTcam::ISemData& isemData);
void showFapHeader(porlet::Printer& printer, bool isKite, const char* fapName, Velk::FapId fapId,
                   VelkTcam::ISemData& isemData);

// Text entry printers: no line end except after the mismatch's expected line.
void showEntryWithRequestText(porlet::Printer& printer, bool isKite, TcamSharingRequest request,
                              PortVlan portVlan, TcamSharingPolicyId policyId,
                              VelkTcam::ISemData& isemData);
void showIsemEntryWithRequestMismatchText(porlet::Printer& printer, bool isKite,
                                          TcamSharingRequest request, PortVlan portVlan,
                                          TcamSharingPolicyId policyId,
                                          TcamSharingPolicyId expected,
                                          VelkTcam::ISemData& isemData);
// The same rows with their line end, each written with one call: the rows of
// the ISEM check's text view.
void showEntryWithRequestLine(porlet::Printer& printer, bool isKite, TcamSharingRequest request,
                              PortVlan portVlan, TcamSharingPolicyId policyId,
                              VelkTcam::ISemData& isemData);
void showIsemEntryMissingRequestLine(porlet::Printer& printer, bool isKite, PortVlan portVlan,
                                     TcamSharingPolicyId policyId, VelkTcam::ISemData& isemData);
void showMissingRequestText(porlet::Printer& printer);
void showIsemEntryMissingRequestText(porlet::Printer& printer, bool isKite, PortVlan portVlan,
                                     TcamSharingPolicyId policyId, VelkTcam::ISemData& isemData);
void showRequestWithVlanText(porlet::Printer& printer, bool isKite, TcamSharingRequest request,
                             PortVlan portVlan);

// JSON entry printers, into the object the caller opened.
void showEntryWithRequestJson(porlet::Printer& printer, bool isKite, TcamSharingRequest request,
                              PortVlan portVlan, TcamSharingPolicyId policyId,
                              VelkTcam::ISemData& isemData);
// Loads isemData itself, for each of the two policy ids.
void showEntryWithRequestMismatchJson(porlet::Printer& printer, bool isKite,
                                      TcamSharingRequest request, PortVlan portVlan,
                                      TcamSharingPolicyId policyId, TcamSharingPolicyId expected,
                                      VelkTcam::ISemData& isemData);
void showIsemEntryMissingRequestJson(porlet::Printer& printer, bool isKite, PortVlan portVlan,
                                     TcamSharingPolicyId policyId, VelkTcam::ISemData& isemData);
void showRequestOnlyJson(porlet::Printer& printer, bool isKite, const RequestOnly& requestOnly,
                         TcamSharingPolicyId expected, VelkTcam::ISemData& isemData);

}  // namespace Hardware::VelkTunnel::LabelSharing
