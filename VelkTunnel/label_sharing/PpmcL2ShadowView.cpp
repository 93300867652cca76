// The PPMC shadow view: the Layer-2 label-sharing entries of the PPMC table in
// one dictionary, "ppmcEntries", filled by the platform's PPMC printer.
//
// Jericho has no PPMC table: nothing at all is printed there. Anything else,
// also an entity without a status, gets the dictionary; a null ppmcShadow
// (no such table on the chip, doInit not run or failed) is an empty table.
#include "Hardware/Velk/PpmcLabelSharingCliHelper.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"

namespace Hardware::VelkTunnel {

void CliHelper::showLabelSharingPpmcL2Shadow(Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "showLabelSharingPpmcL2Shadow"
                     << " output format: " << Agent::stringValue(outputFormat));
   if (oldestFap() == Velk::fapTypeJericho) return;

   printInterruptible(outputFileDescriptor_, outputFormat, [&](PrinterOutput& out) {
      porlet::Printer& printer = out.printer();
      printer.start();
      printer.startDict("ppmcEntries");
      // Released before the printer, also when the interrupt ends the view.
      const Velk::PpmcLabelSharingCliHelper::Ptr ppmc =
          Velk::ppmcLabelSharingCliHelperFactory(ppmcShadow_);
      ppmc->printLabelSharingPpmcHelper(printer);
      printer.endDict();
      printer.end();
   });
}

}  // namespace Hardware::VelkTunnel
