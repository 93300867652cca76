#pragma once
#include "Hardware/VelkTunnel/AradTcamTable.h"

namespace Hardware::VelkTunnel {

// The tunnel-termination TCAM shadow.
class TunnelTerminationTcamTable : public AradTcamTable {
   PINDLE_HANDLES(TunnelTerminationTcamTable)

   using AradTcamTable::AradTcamTable;
};

}  // namespace Hardware::VelkTunnel
