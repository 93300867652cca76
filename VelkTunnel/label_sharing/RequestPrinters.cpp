/*
 * Formats label-sharing values one group of cells at a time and keeps no state, so the order of
 * the caller's calls sets the order of columns and members. The text functions write no line feed,
 * which leaves ending the row to the caller. A failed resolution keeps its place in a text row as
 * question marks, while in JSON its members are left out.
 */
#include "VelkTunnel/label_sharing/RequestPrinters.h"

#include <string>

namespace Hardware::VelkTunnel::LabelSharing {

void showRequestText(porlet::Printer& printer, TcamSharingRequest request) {
   // Held in a local so that the pointer from c_str() stays valid through the call below.
   const std::string name = request.intfId.shortName();
   // The widths are minimums: a name longer than 13 characters is printed whole and pushes the
   // later cells right.
   printer.addFrills(" %-13s  %2d  %4d ", name.c_str(), int{request.fapId},
                     int{request.l3FloodPortVlanId});
}

void showVlanIdText(porlet::Printer& printer, Bridging::VlanIdOrNone vlanId) {
   printer.addFrills(" %6d", int{vlanId.value()});
}

void showVlanDomainText(porlet::Printer& printer, std::uint16_t vlanDomain) {
   printer.addFrills(" %6d", int{vlanDomain});
}

void showDot1qEncapResponseText(porlet::Printer& printer, TcamSharingDot1qEncapResponse response) {
   // The tags are read only on success; a failure prints one question mark for each of the two
   // tags.
   if (response.success) {
      printer.addFrills(" %5u", unsigned{response.outerVlanTag});
      printer.addFrills(" %6u", unsigned{response.innerVlanTag});
   } else {
      printer.addFrills("        ?        ?");
   }
}

void showVlanDomainResponseText(porlet::Printer& printer, TcamSharingVlanDomainResponse response) {
   if (response.success) {
      printer.addFrills(" %6d", int{response.vlanDomain});
   } else {
      printer.addFrills("          ?");
   }
}

void showRequestJson(porlet::Printer& printer, TcamSharingRequest request) {
   printer.addAttributesJson(porlet::StringAttrInfo("intfName", request.intfId.stringValue()),
                             porlet::Attr32Info("fapId", request.fapId),
                             porlet::Attr32Info("l3FloodPortVlanId", request.l3FloodPortVlanId));
}

void showVlanIdJson(porlet::Printer& printer, Bridging::VlanIdOrNone vlanId) {
   printer.addAttributesJson(porlet::Attr32Info("vlanId", vlanId.value()));
}

void showVlanDomainJson(porlet::Printer& printer, std::uint16_t vlanDomain) {
   printer.addAttributesJson(porlet::Attr32Info("vlanDomain", vlanDomain));
}

void showDot1qEncapResponseJson(porlet::Printer& printer, TcamSharingDot1qEncapResponse response) {
   if (!response.success) return;
   printer.addAttributesJson(porlet::Attr32Info("outerTag", response.outerVlanTag));
   printer.addAttributesJson(porlet::Attr32Info("innerTag", response.innerVlanTag));
}

void showVlanDomainResponseJson(porlet::Printer& printer, TcamSharingVlanDomainResponse response) {
   // Shares the "vlanDomain" member with showVlanDomainJson, so calling both on one open object
   // would write that name twice.
   if (response.success) showVlanDomainJson(printer, response.vlanDomain);
}

}  // namespace Hardware::VelkTunnel::LabelSharing
