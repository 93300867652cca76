#pragma once
#include "Hardware/VelkTunnel/Ip6VrfSelectionTable.h"

namespace Hardware::VelkTunnel {

// The IPv6 VRF-selection TCAM shadow.
class Ip6VrfSelectionTcamTable : public Ip6VrfSelectionTable {
   PINDLE_HANDLES(Ip6VrfSelectionTcamTable)

   using Ip6VrfSelectionTable::Ip6VrfSelectionTable;
};

}  // namespace Hardware::VelkTunnel
