#include "VelkTunnel/label_sharing/IsemPrinters.h"

#include <string>

#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/label_sharing/RequestPrinters.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {

using VelkTcam::ISemFeatureType;

constexpr const char* missingPolicyNonKite =
    "          ? <   ?,    ?,    ?,   ?,       ?,        ?>";
constexpr const char* missingPolicyKite = "          ? <   ?,    ?,    ?>";

std::uint32_t label(const VelkTcam::ISemData& d, ISemFeatureType f) {
   return d.getValueNoCheck(f);
}
std::uint32_t v6Valid(TcamSharingPolicyId p) {
   return static_cast<std::uint32_t>((p.value >> 16) & 1u);
}
std::uint32_t kiteAclLabel(TcamSharingPolicyId p) {
   return static_cast<std::uint32_t>((p.value >> 17) & 0x7fu);
}

void showVlanCells(porlet::Printer& printer, PortVlan key) {
   printer.addFrills(" %6d %6d", int{key.vlanId.value()}, int{key.vlanDomain});
}

// fmtHex's text in place, for the cells of a row: "%#0*llx" for a non-zero
// value, "0x%0*x" with width - 2 for zero (which "%#x" would write without
// its prefix): "0x", then the digits zero-padded to width characters in all.
struct HexCell {
   char text[24];
   HexCell(std::uint64_t value, int width) noexcept {
      char digits[16];
      int n = 0;
      do {
         digits[n++] = "0123456789abcdef"[value & 0xf];
         value >>= 4;
      } while (value);
      char* out = text;
      *out++ = '0';
      *out++ = 'x';
      for (int zeros = width - 2 - n; zeros > 0; --zeros) *out++ = '0';
      while (n) *out++ = digits[--n];
      *out = '\0';
   }
};

// The label cells of a layout, after the policy cell (" %10s") when one is
// given, laid out as their formats lay them out (" <%4s, %4s, ...>": each
// cell right-justified in its width) and written with one row call.
class CellRow {
public:
   void cell(const char* before, const HexCell& c, int width) {
      while (*before) *out_++ = *before++;
      const char* text = c.text;
      int n = 0;
      while (text[n]) ++n;
      for (int pad = width - n; pad > 0; --pad) *out_++ = ' ';
      for (int i = 0; i < n; ++i) *out_++ = text[i];
   }
   void write(porlet::Printer& printer) {
      *out_++ = '>';
      *out_ = '\0';
      printer.addFrills("%s", row_);
   }

private:
   char row_[160];
   char* out_ = row_;
};

void policyCells(porlet::Printer& printer, const HexCell* policyCell, bool isKite,
                 TcamSharingPolicyId policyId, const VelkTcam::ISemData& isemData) {
   CellRow row;
   if (policyCell) row.cell(" ", *policyCell, 10);
   if (isKite) {
      row.cell(" <", HexCell(label(isemData, ISemFeatureType::qos), 4), 4);
      row.cell(", ", HexCell(label(isemData, ISemFeatureType::pbr), 4), 4);
      row.cell(", ", HexCell(kiteAclLabel(policyId), 4), 4);
      row.cell(", ", HexCell(label(isemData, ISemFeatureType::flowspec), 4), 8);
      row.write(printer);
      return;
   }
   const bool l3 = isemData.l3Flood;
   const auto cell = [&](ISemFeatureType f, bool shown, int width) {
      return HexCell(shown ? label(isemData, f) : 0, width);
   };
   row.cell(" <", cell(ISemFeatureType::qos, !l3, 4), 4);
   row.cell(", ", cell(ISemFeatureType::pbr, !l3, 4), 4);
   row.cell(", ", cell(ISemFeatureType::v4, !l3, 4), 4);
   row.cell(", ", cell(ISemFeatureType::v6, !l3, 3), 3);
   row.cell(", ", HexCell(v6Valid(policyId), 3), 7);
   row.cell(", ", cell(ISemFeatureType::v6Egress, l3, 5), 8);
   row.cell(", ", cell(ISemFeatureType::flowspec, !l3, 4), 8);
   row.write(printer);
}

}  // namespace

Pindle::String fmtHex(std::uint64_t value, int width) {
   return HexCell(value, width).text;
}

void showMismatch(porlet::Printer& printer, bool, TcamSharingPolicyId expected) {
   printer.addFrills("                                                  ^^^^^^^^^^expected %s\n",
                     HexCell(expected.value, 10).text);
}

void showNonKitePolicyFieldsText(porlet::Printer& printer, TcamSharingPolicyId policyId,
                                 VelkTcam::ISemData& isemData) {
   policyCells(printer, nullptr, false, policyId, isemData);
}

void showKitePolicyFieldsText(porlet::Printer& printer, TcamSharingPolicyId policyId,
                              VelkTcam::ISemData& isemData) {
   policyCells(printer, nullptr, true, policyId, isemData);
}

void showPolicyText(porlet::Printer& printer, bool isKite, TcamSharingPolicyId policyId,
                    VelkTcam::ISemData& isemData) {
   if (policyId.value == 0) {
      showPolicyMissingText(printer, isKite);
      return;
   }
   const HexCell policyCell(policyId.value, 10);
   policyCells(printer, &policyCell, isKite, policyId, isemData);
}

void showPolicyMissingText(porlet::Printer& printer, bool isKite) {
   printer.addFrills("%s", isKite ? missingPolicyKite : missingPolicyNonKite);
}

void showPolicyJson(porlet::Printer& printer, bool isKite, TcamSharingPolicyId policyId,
                    VelkTcam::ISemData& isemData) {
   printer.addAttributesJson(
       porlet::Attr32Info("value", static_cast<std::uint32_t>(policyId.value)),
       porlet::Attr32Info("qosPolicy", label(isemData, ISemFeatureType::qos)),
       porlet::Attr32Info("pbrPolicy", label(isemData, ISemFeatureType::pbr)),
       porlet::Attr32Info("ipv4Policy", label(isemData, ISemFeatureType::v4)),
       porlet::Attr32Info("ipv6Policy", label(isemData, ISemFeatureType::v6)),
       porlet::Attr32Info("ipv6PolicyValid", v6Valid(policyId)),
       porlet::Attr32Info("ipv6EgressPolicy",
                          isemData.l3Flood ? 0 : label(isemData, ISemFeatureType::v6Egress)),
       porlet::Attr32Info("kiteAclLabel", isKite ? kiteAclLabel(policyId) : 0));
}

void showISemLegend(porlet::Printer& printer, VelkTcam::ISemData& isemData) {
   for (const auto& [name, feature] : isemLegendMap) {
      const VelkTcam::TcamShareQualInfo::PtrConst info = isemData.tcamShareQualInfoNoCheck(feature);
      if (!info) continue;
      const std::string offset = std::to_string(info->offset());
      const std::string width = std::to_string(info->width());
      printer.addFrills("%s: %s Label (Offset %s, Width %s)\n", name.c_str(),
                        VelkTcam::TcamQualifierName::tcamShareQualShortName(info->qualifier()),
                        offset.c_str(), width.c_str());
   }
   printer.addFrills("\n");
}

void showFapHeader(porlet::Printer& printer, bool isKite, const char* fapName, Velk::FapId fapId,
                   VelkTcam::ISemData& isemData) {
   printer.addFrills("%s, FapId %u\n", fapName, unsigned{fapId});
   showISemLegend(printer, isemData);
   if (isKite) {
      printer.addFrills(
          "(IntfName,      FapId, L3Flood) VlanId VlanDomain   PolicyId <Qos,   Pbr, Kite, "
          "Flowspec>\n");
   } else {
      printer.addFrills(
          "(IntfName,      FapId, L3Flood) VlanId VlanDomain   PolicyId <Qos,   Pbr,   V4,  V6, "
          "V6Valid, V6Egress, Flowspec>\n");
   }
}

void showEntryWithRequestText(porlet::Printer& printer, bool isKite, TcamSharingRequest request,
                              PortVlan portVlan, TcamSharingPolicyId policyId,
                              VelkTcam::ISemData& isemData) {
   showRequestText(printer, request);
   showVlanCells(printer, portVlan);
   showPolicyText(printer, isKite, policyId, isemData);
}

void showIsemEntryWithRequestMismatchText(porlet::Printer& printer, bool isKite,
                                          TcamSharingRequest request, PortVlan portVlan,
                                          TcamSharingPolicyId policyId,
                                          TcamSharingPolicyId expected,
                                          VelkTcam::ISemData& isemData) {
   showEntryWithRequestText(printer, isKite, request, portVlan, policyId, isemData);
   printer.addFrills("\n");
   showMismatch(printer, isKite, expected);
}

void showMissingRequestText(porlet::Printer& printer) {
   printer.addFrills(" ?                  ?        ? ");
}

void showIsemEntryMissingRequestText(porlet::Printer& printer, bool isKite, PortVlan portVlan,
                                     TcamSharingPolicyId policyId, VelkTcam::ISemData& isemData) {
   // The missing request cells and the VLAN cells in one call.
   printer.addFrills(" ?                  ?        ?  %6d %6d", int{portVlan.vlanId.value()},
                     int{portVlan.vlanDomain});
   showPolicyText(printer, isKite, policyId, isemData);
}

void showRequestWithVlanText(porlet::Printer& printer, bool isKite, TcamSharingRequest request,
                             PortVlan portVlan) {
   showRequestText(printer, request);
   showVlanCells(printer, portVlan);
   showPolicyMissingText(printer, isKite);
}

void showEntryWithRequestJson(porlet::Printer& printer, bool isKite, TcamSharingRequest request,
                              PortVlan portVlan, TcamSharingPolicyId policyId,
                              VelkTcam::ISemData& isemData) {
   printer.startSubmodel("request");
   showRequestJson(printer, request);
   printer.endSubmodel();
   showVlanIdJson(printer, portVlan.vlanId);
   showVlanDomainJson(printer, portVlan.vlanDomain);
   printer.startSubmodel("policyId");
   showPolicyJson(printer, isKite, policyId, isemData);
   printer.endSubmodel();
}

void showEntryWithRequestMismatchJson(porlet::Printer& printer, bool isKite,
                                      TcamSharingRequest request, PortVlan portVlan,
                                      TcamSharingPolicyId policyId, TcamSharingPolicyId expected,
                                      VelkTcam::ISemData& isemData) {
   isemData.l3Flood = portVlan.vlanDomain == l3FloodVlanDomain;
   isemData.setValue(policyId.value & 0x1ffffu);
   showEntryWithRequestJson(printer, isKite, request, portVlan, policyId, isemData);
   isemData.setValue(expected.value & 0x1ffffu);
   printer.startSubmodel("expected");
   showPolicyJson(printer, isKite, expected, isemData);
   printer.endSubmodel();
}

void showIsemEntryMissingRequestJson(porlet::Printer& printer, bool isKite, PortVlan portVlan,
                                     TcamSharingPolicyId policyId, VelkTcam::ISemData& isemData) {
   showVlanIdJson(printer, portVlan.vlanId);
   showVlanDomainJson(printer, portVlan.vlanDomain);
   printer.startSubmodel("policyId");
   showPolicyJson(printer, isKite, policyId, isemData);
   printer.endSubmodel();
}

void showRequestOnlyJson(porlet::Printer& printer, bool isKite, const RequestOnly& requestOnly,
                         TcamSharingPolicyId expected, VelkTcam::ISemData& isemData) {
   printer.startSubmodel("request");
   showRequestJson(printer, requestOnly.request);
   printer.endSubmodel();
   if (requestOnly.vlanIdValid) showVlanIdJson(printer, requestOnly.vlanId);
   if (requestOnly.vlanDomainValid) showVlanDomainJson(printer, requestOnly.vlanDomain);
   printer.startSubmodel("expected");
   showPolicyJson(printer, isKite, expected, isemData);
   printer.endSubmodel();
}

}  // namespace Hardware::VelkTunnel::LabelSharing
