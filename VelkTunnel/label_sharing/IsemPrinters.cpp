/*
 * Prints label-sharing ISEM entries as rows of a text table and as JSON, with or without the
 * request behind an entry. A text row is put together in a CellRow by the request, VLAN and policy
 * helpers, then handed to the printer in one call. The labels come from the caller's isemData,
 * while the v6-valid bit and the Kite ACL label come from the policy id itself. So isemData must
 * already hold the value and the l3Flood setting of the policy being printed; only
 * showEntryWithRequestMismatchJson loads them itself.
 */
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

// Reads whatever value isemData holds at the moment; no policy id is passed, so nothing here
// notices when the two belong to different policies.
std::uint32_t label(const VelkTcam::ISemData& d, ISemFeatureType f) {
   return d.getValueNoCheck(f);
}
// Bit 16 of the policy id. For 0x30005 this gives 1, and kiteAclLabel below, which takes the seven
// bits from 17 to 23, also gives 1.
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
   // Sixteen digits, the prefix and the terminator need 19 characters, which leaves some room for
   // zero padding.
   char text[24];
   // The width counts the "0x" and must not exceed 23, or the padding and terminator would run
   // past text. A value too long for its width is written whole: 0x1ffff with width 4 stays
   // "0x1ffff".
   HexCell(std::uint64_t value, int width) noexcept {
      char digits[16];
      int n = 0;
      // Testing after the first digit gives zero one digit of its own. Digits come out lowest
      // first and are copied back in reverse below.
      do {
         digits[n++] = "0123456789abcdef"[value & 0xf];
         value >>= 4;
      } while (value);
      char* out = text;
      *out++ = '0';
      *out++ = 'x';
      // For value 5 and width 4 there is one digit, so 4 - 2 - 1 = 1 zero is added and the text is
      // "0x05". A negative count adds none.
      for (int zeros = width - 2 - n; zeros > 0; --zeros) *out++ = '0';
      while (n) *out++ = digits[--n];
      *out = '\0';
   }
};

// A row's cells laid out as their formats lay them out (" %6d", " %10s",
// " <%4s, %4s, ...>", " %-13s": each cell justified in its width, a longer
// one whole) and written with one row call.
class CellRow {
public:
   // Like the other appending methods, this stops silently at end_, so an overlong row is cut
   // short and never overruns the buffer.
   void text(const char* t) {
      while (*t && out_ < end_) *out_++ = *t++;
   }
   // Left-justified: the blanks follow the text, unlike in cell and number, where they come first.
   void text(const std::string& t, int width) {
      for (char c : t)
         if (out_ < end_) *out_++ = c;
      for (int pad = width - static_cast<int>(t.size()); pad > 0 && out_ < end_; --pad)
         *out_++ = ' ';
   }
   // The width here pads with blanks, apart from the zero padding already inside the HexCell.
   // Value 5 made with width 4 and placed in width 8 becomes four blanks and "0x05".
   void cell(const char* before, const HexCell& c, int width) {
      text(before);
      int n = 0;
      while (c.text[n]) ++n;
      for (int pad = width - n; pad > 0 && out_ < end_; --pad) *out_++ = ' ';
      text(c.text);
   }
   void number(unsigned v, int width) {
      // A 32-bit unsigned has at most ten decimal digits, so twelve places are enough.
      char digits[12];
      int n = 0;
      do {
         digits[n++] = static_cast<char>('0' + v % 10);
         v /= 10;
      } while (v);
      for (int pad = width - n; pad > 0 && out_ < end_; --pad) *out_++ = ' ';
      while (n && out_ < end_) *out_++ = digits[--n];
   }
   void write(porlet::Printer& printer) {
      *out_ = '\0';
      // The row goes through "%s" because it holds interface names: a percent sign in the row must
      // not be taken for a conversion. The row is not reset, so a second write would print it
      // again.
      printer.addFrills("%s", row_);
   }

private:
   char row_[256];
   // Both pointers refer to this object's own buffer. A copied CellRow would point into the
   // original's row, so pass it by reference.
   char* out_ = row_;
   // The last byte is kept back for the terminator that write adds at out_.
   char* const end_ = row_ + sizeof row_ - 1;
};

// Kite rows have four labels and non-Kite rows seven, in the order of the column titles in
// showFapHeader. The Kite branch does not look at l3Flood.
void labelCells(CellRow& row, bool isKite, TcamSharingPolicyId policyId,
                const VelkTcam::ISemData& isemData) {
   if (isKite) {
      row.cell(" <", HexCell(label(isemData, ISemFeatureType::qos), 4), 4);
      row.cell(", ", HexCell(label(isemData, ISemFeatureType::pbr), 4), 4);
      row.cell(", ", HexCell(kiteAclLabel(policyId), 4), 4);
      row.cell(", ", HexCell(label(isemData, ISemFeatureType::flowspec), 4), 8);
      row.text(">");
      return;
   }
   const bool l3 = isemData.l3Flood;
   // A label that does not apply is printed as zero rather than left out, so the columns stay in
   // place. With l3Flood set only v6Egress is read from isemData, and without it all but v6Egress
   // are; v6Valid is shown either way.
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
   row.text(">");
}

// The policy cell and the label cells, or the missing-policy text.
void policyCells(CellRow& row, bool isKite, TcamSharingPolicyId policyId,
                 const VelkTcam::ISemData& isemData) {
   // A policy id of zero means there is no policy, so isemData is not consulted.
   if (policyId.value == 0) {
      row.text(isKite ? missingPolicyKite : missingPolicyNonKite);
      return;
   }
   row.cell(" ", HexCell(policyId.value, 10), 10);
   labelCells(row, isKite, policyId, isemData);
}

void vlanCells(CellRow& row, PortVlan key) {
   row.text(" ");
   row.number(key.vlanId.value(), 6);
   row.text(" ");
   row.number(key.vlanDomain, 6);
}

// " %-13s  %2d  %4d ", as showRequestText writes it.
void requestCells(CellRow& row, const TcamSharingRequest& request) {
   // A short name longer than 13 characters is kept whole and pushes the rest of the row to the
   // right.
   row.text(" ");
   row.text(request.intfId.shortName(), 13);
   row.text("  ");
   row.number(request.fapId, 2);
   row.text("  ");
   row.number(request.l3FloodPortVlanId, 4);
   row.text(" ");
}

void entryWithRequest(porlet::Printer& printer, bool isKite, const TcamSharingRequest& request,
                      PortVlan portVlan, TcamSharingPolicyId policyId,
                      const VelkTcam::ISemData& isemData, bool lineEnd) {
   CellRow row;
   requestCells(row, request);
   vlanCells(row, portVlan);
   policyCells(row, isKite, policyId, isemData);
   if (lineEnd) row.text("\n");
   row.write(printer);
}

void entryMissingRequest(porlet::Printer& printer, bool isKite, PortVlan portVlan,
                         TcamSharingPolicyId policyId, const VelkTcam::ISemData& isemData,
                         bool lineEnd) {
   CellRow row;
   // The same text as in showMissingRequestText; change both together.
   row.text(" ?                  ?        ? ");
   vlanCells(row, portVlan);
   policyCells(row, isKite, policyId, isemData);
   if (lineEnd) row.text("\n");
   row.write(printer);
}

}  // namespace

Pindle::String fmtHex(std::uint64_t value, int width) {
   return HexCell(value, width).text;
}

// The line is the same for Kite and non-Kite. The temporary HexCell lives until the call ends, so
// its text is still valid while the printer formats it.
void showMismatch(porlet::Printer& printer, bool, TcamSharingPolicyId expected) {
   printer.addFrills("                                                  ^^^^^^^^^^expected %s\n",
                     HexCell(expected.value, 10).text);
}

void showNonKitePolicyFieldsText(porlet::Printer& printer, TcamSharingPolicyId policyId,
                                 VelkTcam::ISemData& isemData) {
   CellRow row;
   labelCells(row, false, policyId, isemData);
   row.write(printer);
}

void showKitePolicyFieldsText(porlet::Printer& printer, TcamSharingPolicyId policyId,
                              VelkTcam::ISemData& isemData) {
   CellRow row;
   labelCells(row, true, policyId, isemData);
   row.write(printer);
}

void showPolicyText(porlet::Printer& printer, bool isKite, TcamSharingPolicyId policyId,
                    VelkTcam::ISemData& isemData) {
   CellRow row;
   policyCells(row, isKite, policyId, isemData);
   row.write(printer);
}

void showPolicyMissingText(porlet::Printer& printer, bool isKite) {
   printer.addFrills("%s", isKite ? missingPolicyKite : missingPolicyNonKite);
}

// The keys are the same for both kinds of FAP: kiteAclLabel is written as 0 when the FAP is not
// Kite. The qos, pbr, v4 and v6 labels are written as isemData holds them, without the zeroing
// labelCells does for l3Flood.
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
      // Features for which isemData has no qualifier info get no legend line; the blank line at
      // the end is printed even if none had any.
      if (!info) continue;
      const std::string offset = std::to_string(info->offset());
      const std::string width = std::to_string(info->width());
      printer.addFrills("%s: %s Label (Offset %s, Width %s)\n", name.c_str(),
                        VelkTcam::TcamQualifierName::tcamShareQualShortName(info->qualifier()),
                        offset.c_str(), width.c_str());
   }
   printer.addFrills("\n");
}

// Starts a FAP's table. The titles chosen by isKite fit only rows printed with the same flag.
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

// Leaves the line open so the caller can add to it; showEntryWithRequestLine ends it within the
// same printer call.
void showEntryWithRequestText(porlet::Printer& printer, bool isKite, TcamSharingRequest request,
                              PortVlan portVlan, TcamSharingPolicyId policyId,
                              VelkTcam::ISemData& isemData) {
   entryWithRequest(printer, isKite, request, portVlan, policyId, isemData, false);
}

void showEntryWithRequestLine(porlet::Printer& printer, bool isKite, TcamSharingRequest request,
                              PortVlan portVlan, TcamSharingPolicyId policyId,
                              VelkTcam::ISemData& isemData) {
   entryWithRequest(printer, isKite, request, portVlan, policyId, isemData, true);
}

void showIsemEntryWithRequestMismatchText(porlet::Printer& printer, bool isKite,
                                          TcamSharingRequest request, PortVlan portVlan,
                                          TcamSharingPolicyId policyId,
                                          TcamSharingPolicyId expected,
                                          VelkTcam::ISemData& isemData) {
   // The Line form is needed here, since the caret line of showMismatch must start on a line of
   // its own.
   showEntryWithRequestLine(printer, isKite, request, portVlan, policyId, isemData);
   showMismatch(printer, isKite, expected);
}

void showMissingRequestText(porlet::Printer& printer) {
   printer.addFrills(" ?                  ?        ? ");
}

void showIsemEntryMissingRequestText(porlet::Printer& printer, bool isKite, PortVlan portVlan,
                                     TcamSharingPolicyId policyId, VelkTcam::ISemData& isemData) {
   entryMissingRequest(printer, isKite, portVlan, policyId, isemData, false);
}

void showIsemEntryMissingRequestLine(porlet::Printer& printer, bool isKite, PortVlan portVlan,
                                     TcamSharingPolicyId policyId, VelkTcam::ISemData& isemData) {
   entryMissingRequest(printer, isKite, portVlan, policyId, isemData, true);
}

// For a request whose VLAN is known but which has no policy. The cells go straight to the printer
// in three steps, and the line is left open.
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

// Prints two policies from one isemData, so each is loaded just before it is printed. On return
// isemData holds the expected policy and the l3Flood setting of this entry.
void showEntryWithRequestMismatchJson(porlet::Printer& printer, bool isKite,
                                      TcamSharingRequest request, PortVlan portVlan,
                                      TcamSharingPolicyId policyId, TcamSharingPolicyId expected,
                                      VelkTcam::ISemData& isemData) {
   isemData.l3Flood = portVlan.vlanDomain == l3FloodVlanDomain;
   // The mask keeps bits 0 to 16, so 0x30005 is loaded as 0x10005. The Kite ACL label above them
   // is not lost, as showPolicyJson takes it from the full policy id.
   isemData.setValue(policyId.value & 0x1ffffu);
   showEntryWithRequestJson(printer, isKite, request, portVlan, policyId, isemData);
   isemData.setValue(expected.value & 0x1ffffu);
   printer.startSubmodel("expected");
   showPolicyJson(printer, isKite, expected, isemData);
   printer.endSubmodel();
}

// Has the layout of showEntryWithRequestJson without the "request" submodel, so its absence tells
// a reader that no request matched.
void showIsemEntryMissingRequestJson(porlet::Printer& printer, bool isKite, PortVlan portVlan,
                                     TcamSharingPolicyId policyId, VelkTcam::ISemData& isemData) {
   showVlanIdJson(printer, portVlan.vlanId);
   showVlanDomainJson(printer, portVlan.vlanDomain);
   printer.startSubmodel("policyId");
   showPolicyJson(printer, isKite, policyId, isemData);
   printer.endSubmodel();
}

// Here isemData must already hold the expected policy, as nothing is loaded. The VLAN id and
// domain are left out, not written as zero, when their valid flags are unset.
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
