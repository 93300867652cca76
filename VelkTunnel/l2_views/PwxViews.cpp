// The pseudowire patch views: patch by patch, the rows of each attachment
// circuit (port-channel members collapsed where their rows agree), the
// status lines, and the legends and column headers.
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TextFormat.h"
#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel {

// pwxStatusHeader returns this text unchanged. The titles and the dashes beneath them share column
// widths of 15, 20 and 25 characters before the status, so a change to one needs the same change
// to the other. No newline ends the text.
const char pwxStatusHeaderText[] =
    "Legend:\nI - Ingress, E - Egress\n"
    "Patch           ServiceIntf          AcIntfEncap               Status\n"
    "--------------- -------------------- ------------------------- "
    "--------------------------------------------------";

namespace {

// An empty name selects each patch. Otherwise the patch's own name field is compared, while the
// heading in pwxOut prints the map key.
bool selected(const Pindle::String& patchName, const Pseudowire::PatchAcSet& patch) {
   return patchName.empty() || patchName == patch.name;
}

// Room for the body: a row or line of about 128 bytes per circuit of the
// selected patches, so that a large body is not copied while it grows.
std::size_t bodySize(const Pseudowire::Status& status, const Pindle::String& patchName) {
   // One patch is small; the walk finds it by comparing names.
   if (!patchName.empty()) return 0;
   // One is added per patch for its heading or blank line. Two patches with three and one circuits
   // give 4 + 2 = 6, so 768 bytes are reserved.
   std::size_t acs = 0;
   for (const auto& [name, patch] : status.patch()) acs += patch.ac.size() + 1;
   return 128 * acs;
}

}  // namespace

// Shared walk behind pwxEncap, pwxDecap and pwxLocal. A missing status, an unknown patch name and
// a patch of the other kind all lead to an empty body rather than an error text.
Pindle::String CliHelper::pwxOut(const Pindle::String& patchName, bool isDecap,
                                 bool isLocalLocal) const {
   std::string out;
   if (!pweStatus_) return out;
   out.reserve(bodySize(*pweStatus_, patchName));
   for (const auto& [name, patch] : pweStatus_->patch()) {
      // The filter runs before the heading, so a patch left out leaves no trace in the output. A
      // patch let through keeps its heading and blank line even if none of its circuits yields a
      // row.
      if (!selected(patchName, patch) || patch.localLocal != isLocalLocal) continue;
      out += "> ";
      out += name;
      out += '\n';
      for (const Omba::IntfEncap& ac : patch.ac) out += pwxEntry(ac, isDecap, isLocalLocal);
      out += '\n';
   }
   return out;
}

Pindle::String CliHelper::pwxEncap(const Pindle::String& patchName) const {
   return pwxOut(patchName, false, false);
}

Pindle::String CliHelper::pwxDecap(const Pindle::String& patchName) const {
   return pwxOut(patchName, true, false);
}

Pindle::String CliHelper::pwxLocal(const Pindle::String& patchName) const {
   return pwxOut(patchName, false, true);
}

Pindle::String CliHelper::pwxEntry(const Omba::IntfEncap& acIntfEncap, bool isDecap,
                                   bool isLocalLocal) const {
   // A decap row is built from the circuit alone, so each member of a port-channel asks for the
   // same row. An encap row also depends on the interface passed in.
   const auto rowOn = [&](const Zonet::IntfId& intf) {
      return isDecap ? pwxDecapEntry(acIntfEncap) : pwxEncapEntry(acIntfEncap, isLocalLocal, intf);
   };
   std::string out;
   appendFormat(out, "%14s ", acIntfEncap.intfId.shortName().c_str());
   // A port-channel listed without a status counts as an ordinary interface.
   const Interface::EthLagIntfStatus::PtrConst lag =
       ethLagIntfStatusDir_ ? ethLagIntfStatusDir_->intfStatus(acIntfEncap.intfId) : nullptr;
   VELK_TRACE(7, "pwxEntry: lagStatus: " << (lag ? lag->intfId().stringValue() : "null"));
   if (!lag) {
      // An empty row drops the name cell with it, so the circuit takes no line at all.
      const std::string row = rowOn(acIntfEncap.intfId);
      return row.empty() ? std::string() : out + row;
   }
   // The port-channel's name cell is set aside and the output cleared, so that nothing is printed
   // unless some member yields a row.
   const std::string cell = out;
   std::string first;
   out.clear();
   for (const auto& [member, memberStatus] : lag->member()) {
      const std::string row = rowOn(member);
      if (row.empty()) continue;
      if (first.empty()) {
         first = row;
         // Later rows are compared with this first one, not with each other. Member rows A, A, B,
         // B print A under the port-channel's name, then B twice, each under its own member name
         // with an asterisk.
         out = cell + row;
      } else if (row != first) {
         appendFormat(out, "%13s* ", member.shortName().c_str());
         out += row;
      }
   }
   return out;
}

Pindle::String CliHelper::pwxStatus(const Pindle::String& patchName) const {
   std::string out;
   if (!pweStatus_) return out;
   out.reserve(bodySize(*pweStatus_, patchName));
   // One cursor serves the whole walk and is handed by reference to each row; pwxStatusEntry
   // starts a fresh one for its single circuit.
   PwxStatusCursor hint;
   for (const auto& [name, patch] : pweStatus_->patch()) {
      if (!selected(patchName, patch)) continue;
      VELK_TRACE(7, "pwxStatuspatchName: " << patchName);
      for (const Omba::IntfEncap& ac : patch.ac) {
         VELK_TRACE(7, "pwxStatusacIterKey " << ac);
         out += pwxStatusRows(name, ac, hint);
      }
      out += '\n';
   }
   return out;
}

Pindle::String CliHelper::pwxStatusEntry(const Pindle::String& patchName,
                                         const Omba::IntfEncap& acIntfEncap) const {
   PwxStatusCursor hint;
   return pwxStatusRows(patchName, acIntfEncap, hint);
}

Pindle::String CliHelper::pwxStatusRows(const Pindle::String& patchName,
                                        const Omba::IntfEncap& acIntfEncap,
                                        PwxStatusCursor& hint) const {
   // The lookup uses the circuit's own encapsulation, before a port-channel is split into members.
   // Without a match the rows are still made, with a default interface id.
   const Zonet::IntfId* found =
       intfEncapServiceIntf_ ? intfEncapServiceIntf_->serviceIntf(acIntfEncap) : nullptr;
   const Zonet::IntfId serviceIntf = found ? *found : Zonet::IntfId{};
   // The kind of interface id decides here, unlike in pwxEntry: a port-channel without a status
   // gives no rows at all.
   if (!Zonet::PortChannelIntfId::isPortChannelIntfId(acIntfEncap.intfId))
      return pwxStatusRow(patchName, serviceIntf, acIntfEncap, hint);
   const Interface::EthLagIntfStatus::PtrConst lag =
       ethLagIntfStatusDir_ ? ethLagIntfStatusDir_->intfStatus(acIntfEncap.intfId) : nullptr;
   std::string out;
   if (!lag) return out;
   for (const auto& [member, memberStatus] : lag->member()) {
      // Each member takes the port-channel's tags under its own interface id, and equal rows are
      // not collapsed.
      out += pwxStatusRow(patchName, serviceIntf, Omba::IntfEncap{member, acIntfEncap.vlanTagEncap},
                          hint);
   }
   return out;
}

Pindle::String CliHelper::pwxHeader(const Pindle::String& pweFeature) const {
   std::string out;
   if (pweFeature == "encap") {
      appendFormat(out,
                   "Legend:\n   Opt - E (Entropy Label), C (Control Word), F (Flow Label)\n"
                   "   AcEncap, PwEncap - TPID:VID\n\nEncap\n"
                   "%14s %-23s %-23s %7s %3s %7s %8s %3s %9s\n",
                   "ServiceIntf", "AcEncap", "PwEncap", "Label", "Opt", "InLif", "DstId", "IVE",
                   "Edits");
   } else if (pweFeature == "decap") {
      appendFormat(out,
                   "Legend:\n   Opt - E (Entropy Label), C (Control Word), F (Flow Label)\n"
                   "   TP - Termination Profile\n   AcEncap, PwEncap - TPID:VID\n\nDecap\n"
                   "%14s %-23s %-23s %7s %3s %7s %8s %2s %7s %10s %10s %3s %9s\n",
                   "ServiceIntf", "AcEncap", "PwEncap", "Label", "Opt", "InLif", "DstId", "TP",
                   "VSI", "OutLif", "OutAcIndex", "EVE", "Edits");
   } else if (pweFeature == "local") {
      appendFormat(out,
                   "Local\nLegend:\n   SrcEncap, DstEncap - TPID:VID\n\n"
                   "%14s %-23s %14s %-23s %7s %8s %7s %10s %10s %3s %9s\n",
                   "SrcIntf", "SrcEncap", "DstIntf", "DstEncap", "InLif", "DstId", "VSI", "OutLif",
                   "OutAcIndex", "EVE", "Edits");
   } else {
      out = ">> Invalid pwxFeature " + pweFeature + "\n";
   }
   // The rule is as wide as the decap header, 126 characters of cells plus 12 spaces, and the
   // local one, 128 plus 10. The encap header takes 105. An invalid feature name gets the rule
   // too, below its message.
   out.append(138, '=');
   return out;
}

Pindle::String CliHelper::pwxStatusHeader() const {
   return pwxStatusHeaderText;
}

}  // namespace Hardware::VelkTunnel
