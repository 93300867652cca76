#include "VelkTunnel/Cli/FapLookups.h"

namespace Hardware::VelkTunnel {

// The handle by value is the declared signature of both FAP lookups (FapLookups.h),
// which the views call it by; it is kept as declared.
TolmAccel::Fapmask allFapsOnSystem(
    Velk::Status::PtrConst status) {  // NOLINT(performance-unnecessary-value-param)
   TolmAccel::Fapmask all;
   if (!status) return all;
   for (const auto& [fapId, fapName] : status->fap()) {
      TolmAccel::Fapmask one;
      one.fapIdIs(TolmAccel::FapId::fromVelk(fapId), true);
      all |= one;
   }
   return all;
}

TolmAccel::Fapmask validFaps(Velk::Status::PtrConst status, TolmAccel::Fapmask filter) {
   TolmAccel::Fapmask faps = allFapsOnSystem(std::move(status));
   if (!TolmAccel::Fapmask::isEq(filter, TolmAccel::Fapmask())) faps &= filter;
   return faps;
}

}  // namespace Hardware::VelkTunnel
