#pragma once
#include "Hardware/VelkTunnel/AradTcamTable.h"

namespace Hardware::VelkTunnel {

// Tunnel-termination TCAM 0 shadow; lives only through its registration.
class TcamZeroTable : public AradTcamTable {
   PINDLE_HANDLES(TcamZeroTable)

   using AradTcamTable::AradTcamTable;
};

}  // namespace Hardware::VelkTunnel
