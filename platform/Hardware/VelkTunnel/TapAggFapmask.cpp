/*
 * Allocates a new node per call; it takes no constructor arguments.
 */
#include "Hardware/VelkTunnel/TapAggFapmask.h"

namespace Hardware::VelkTunnel {

TapAggFapmask::Ptr tapAggFapmaskFactory() {
   return Pindle::make<TapAggFapmask>();
}

}  // namespace Hardware::VelkTunnel
