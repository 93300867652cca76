/*
 * Makes the PRT virtual-port TCAM shadow from its four constructor arguments; nothing is cached,
 * so two calls with equal arguments give two distinct tables.
 */
#include "Hardware/VelkTunnel/PrtVirtualPortTcamTable.h"

namespace Hardware::VelkTunnel {

PrtVirtualPortTcamTable::Ptr prtVirtualPortTcamTableFactory(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const Velk::LagSpaSlice::PtrConst& lagSpaSlice) {
   return Pindle::make<PrtVirtualPortTcamTable>(name, velkStatus, fapRevProperties, lagSpaSlice);
}

}  // namespace Hardware::VelkTunnel
