#pragma once
// What the bridged gathering reads keyed by the sub-interface (its global
// out-LIF) and by that and a port's FAP (the GLEM value). The mapping view
// reads them for all its sub-interfaces in passes of their own before it
// prints: keyed reads that follow one another in a short loop overlap, where
// one read per row between the rows' printing waits for each in turn. A direct
// call of a gatherer reads them itself.

#include <cstdint>
#include <optional>

#include "Hardware/Velk/GlobalOutlif.h"
#include "Interface/SubIntfConfig.h"
#include "Interface/SubIntfStatus.h"
#include "VelkTunnelLib/L2OrL3Enum.h"
#include "VelkTunnelLib/SubIntfPrintInfo.h"
#include "Zonet/IntfId.h"

namespace Hardware::VelkTunnel {

class CliHelper;

struct SubIntfReads {
   bool read = false;  // false: the gatherer reads both itself
   const std::uint32_t* globalOutlif = nullptr;
   // The port whose FAP the GLEM value is read on; another port reads its own.
   Zonet::IntfId glemPort;
   std::optional<Velk::EmLocalOutlif> glem;
};

// The sub-interface's entry in subIntfOutLifStatus; null when absent.
const std::uint32_t* subIntfGlobalOutlif(const CliHelper& self, const Zonet::IntfId& subIntfId);

// subIntfEntryHelper with the reads made beforehand.
VelkTunnelLib::SubIntfPrintInfo::Ptr subIntfEntryWithReads(
    const CliHelper& self, const Zonet::IntfId& intfId, const Zonet::IntfId& subIntfId,
    const Interface::SubIntfConfig::PtrConst& subIntfConfig,
    const Interface::SubIntfStatus::PtrConst& subIntfStatus, std::uint16_t vsi,
    VelkTunnelLib::L2OrL3Enum l2OrL3, const SubIntfReads& reads);

}  // namespace Hardware::VelkTunnel
