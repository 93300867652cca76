// One row of the EVPN-MPLS decapsulation view's L2 table: a list element of
// "decapEntries" in JSON.
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/l2_views/DecapTextRow.h"

namespace Hardware::VelkTunnel {

void printOneL2DecapEntry(porlet::Printer* printer, const porlet::IntAttrInfo& label,
                          const porlet::IntAttrInfo& bos, bool vlanAware,
                          const L2EvpnMplsVlanAwareDecapEntry& vlanAwareEntry,
                          const L2EvpnMplsDecapEntry& entry) {
   if (!printer) return;
   porlet::Printer& p = *printer;
   // A VLAN-aware row shows the VLAN's part; the label's kind and LIF are the entry's.
   const std::uint16_t innerTagValue = vlanAware ? vlanAwareEntry.innerTag : entry.innerTag;
   const std::uint16_t vlanValue = vlanAware ? vlanAwareEntry.vlan : entry.vlan;
   const std::uint32_t destinationValue =
       vlanAware ? vlanAwareEntry.destination : entry.destination;
   const std::uint32_t profileValue = vlanAware ? vlanAwareEntry.inLifProfile : entry.inLifProfile;
   const bool imet = entry.labelType == L2EvpnMplsDecapLabelType::imetLabel;

   if (p.isText()) {
      // The row as one frill: the list entry and JSON-only members write nothing in text.
      // Nine cells of at most 20 characters and their blanks.
      DecapTextRow row(p, std::size_t{9} * 21);
      row.left(static_cast<std::uint32_t>(label.value()), 9).put(' ');
      row.left(imet ? "IMET" : "EVPN", 6).put(' ');
      row.left(static_cast<std::uint32_t>(bos.value()), 6).put(' ');
      if (innerTagValue != 0) {
         row.left(innerTagValue, 9).put(' ');
      } else {
         row.left("-", 9).put(' ');
      }
      row.left(vlanValue, 9).put(' ');
      if (destinationValue != 0) {
         row.left(destinationValue, 12).put(' ');
      } else {
         row.left("-", 12).put(' ');
      }
      row.left(entry.lifBank, 9).put(' ').left(entry.lifIndex, 9).put(' ');
      row.left(profileValue, 9).put('\n');
      return;
   }
   p.startListEntry();
   p.addFrills("%-9d ", label.value());
   p.addAttributesJson(porlet::StringAttrInfo("labelType", imet ? "imet" : "evpn"));
   p.addFrills("%-6s %-6d ", imet ? "IMET" : "EVPN", bos.value());
   if (innerTagValue != 0) {
      p.addAttributes("%-9d ", porlet::Attr32Info("innerTag", innerTagValue));
   } else {
      p.addFrills("%-9s ", "-");
   }
   p.addAttributes("%-9d ", porlet::Attr32Info("vlan", vlanValue));
   if (destinationValue != 0) {
      p.addAttributes("%-12d ", porlet::Attr32Info("destination", destinationValue));
   } else {
      p.addFrills("%-12s ", "-");
   }
   p.addAttributes("%-9d %-9d %-9d\n", porlet::Attr32Info("lifBank", entry.lifBank),
                   porlet::Attr32Info("lifIndex", entry.lifIndex),
                   porlet::Attr32Info("inLifProfile", profileValue));
   p.endListEntry();
}

}  // namespace Hardware::VelkTunnel
