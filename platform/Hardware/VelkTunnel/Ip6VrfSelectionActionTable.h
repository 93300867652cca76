#pragma once
#include "Hardware/VelkTunnel/Ip6VrfSelectionTable.h"

namespace Hardware::VelkTunnel {

// The IPv6 VRF-selection action table shadow.
class Ip6VrfSelectionActionTable : public Ip6VrfSelectionTable {
   PINDLE_HANDLES(Ip6VrfSelectionActionTable)

   using Ip6VrfSelectionTable::Ip6VrfSelectionTable;
};

}  // namespace Hardware::VelkTunnel
