/*
 * Looks up the TCAM banks granted for one database as a bank map; a null status, absent grant or
 * all-default grant gives 0.
 */
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"

namespace Hardware::VelkTunnel {

std::uint16_t tcamGrantBankMap(const VelkTcam::GrantStatus* status, VelkTcam::Database database) {
   if (!status) return 0;
   const VelkTcam::TcamGrant* found = status->grant({tcamRequestOwner, database});
   const VelkTcam::TcamGrant grant = found ? *found : VelkTcam::TcamGrant{};
   if (VelkTcam::TcamGrant::isEq(grant, VelkTcam::TcamGrant{})) return 0;
   return grant.bankMap;
}

}  // namespace Hardware::VelkTunnel
