#pragma once
// The ISEM check of one FAP: its requests matched with its ISEM entries, as
// text (rows by interface name) or JSON (collection order). Each works on its
// own copies; the entity's sets and requests stay as they are.

#include "Hardware/Velk/Types.h"
#include "VelkTunnel/Cli/FapRequests.h"
#include "porlet/Printer.h"

namespace Hardware::VelkTunnel {
class CliHelper;
}

namespace Hardware::VelkTunnel::LabelSharing {

void showIsemForFapText(const CliHelper& cliHelper, porlet::Printer& printer, Velk::FapId fapId,
                        bool isKite, FapRequests fapRequests);
void showIsemForFapJson(const CliHelper& cliHelper, porlet::Printer& printer, Velk::FapId fapId,
                        bool isKite, FapRequests fapRequests);

}  // namespace Hardware::VelkTunnel::LabelSharing
