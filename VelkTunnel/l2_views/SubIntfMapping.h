#pragma once
#include "VelkTunnelLib/SubIntfPrintInfo.h"
#include "porlet/AttrInfo.h"
#include "porlet/Printer.h"

namespace Hardware::VelkTunnel {

// One row of the sub-interface mapping view, by the record's kind (nothing for
// another kind), its first cell the caller's name attribute.
void subIntfEntryPrintHelper(const VelkTunnelLib::SubIntfPrintInfo::Ptr& info,
                             porlet::Printer* printer, const porlet::StringAttrInfo& subIntfName);

}  // namespace Hardware::VelkTunnel
