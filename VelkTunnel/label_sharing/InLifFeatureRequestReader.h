#pragma once
#include "TolmAccel/Fapmask.h"
#include "VelkTunnel/Cli/CommandVariant.h"
#include "VelkTunnel/Cli/InLifFeatureRequests.h"

namespace Hardware::VelkTunnel {
class CliHelper;
}

namespace Hardware::VelkTunnel::LabelSharing {

// The InLIF feature requests of the variant's interface kind on the FAPs of
// fapMask, gathered by TCAM id and interface. A request whose TCAM has no FAP
// (the null FAP 2048), or a FAP above 128, raises the TolmAccel::FapId range
// error and nothing is returned. Directory entries that hold no request
// directory are passed over.
InLifFeatureRequestPerTcamId::PtrConst readInLifFeatureRequestsJericho2(
    const CliHelper& cliHelper, LifShadowCommandVariant variant, TolmAccel::Fapmask fapMask);

}  // namespace Hardware::VelkTunnel::LabelSharing
