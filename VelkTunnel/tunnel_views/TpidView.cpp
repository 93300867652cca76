// The TPID listing: the registered TPIDs of the global TPID profile by index.
//
// Unlike the views that print both formats through addAttributes, the listing
// writes its own punctuation: the text header and rows, and the JSON braces,
// brackets and pairs, go straight into the print buffer; only the commas
// between JSON elements come from the renderer's first-element state. It lets
// the user's interrupt leave, so it runs without printInterruptible.
#include <algorithm>
#include <vector>

#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"

namespace Hardware::VelkTunnel {

void CliHelper::showTpid(Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "showTpid"
                     << " output format: " << Agent::stringValue(outputFormat));
   RendererOutput out(outputFileDescriptor_, outputFormat);
   porlet::PorletBuffer& buffer = out.buffer();
   porlet::RendererV2& renderer = out.renderer();
   const bool text = renderer.isText();
   const bool json = renderer.isJson();
   if (!text && !json) return;

   if (json) {
      buffer.put('{');
   } else {
      buffer.write("Registered TPIDs:\nIndex Value\n----- ------\n");
   }

   // No configuration handed in lists nothing, like an empty one.
   std::vector<Velk::GlobalTpidInfo> tpids;
   if (globalTpidProfileConfig_) {
      const auto& info = globalTpidProfileConfig_->tpidInfo();
      tpids.reserve(info.size());
      for (const auto& [tpid, entry] : info) tpids.push_back(entry);
   }
   std::sort(tpids.begin(), tpids.end(),
             [](const Velk::GlobalTpidInfo& a, const Velk::GlobalTpidInfo& b) {
                return a.index < b.index;
             });

   if (json) renderer._addJsonListStart("tpids");
   for (const Velk::GlobalTpidInfo& t : tpids) {
      if (text) {
         buffer.printf("%5u%3s%04x\n", static_cast<unsigned>(t.index), "0x",
                       static_cast<unsigned>(t.tpid));
      } else {
         renderer._addJsonObjectStart();
         renderer._addJsonKeyValuePair("index", static_cast<unsigned>(t.index));
         renderer._addJsonKeyValuePair("value", static_cast<unsigned>(t.tpid));
         renderer._addJsonObjectEnd();
      }
   }
   if (json) {
      renderer._addJsonListEnd();
      buffer.write("}\n");
   }
}

}  // namespace Hardware::VelkTunnel
