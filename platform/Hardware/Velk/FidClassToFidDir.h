#pragma once
#include "Hardware/Velk/VidToFidMap.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::Velk {

// The FID classes that have FIDs allocated.
class FidClassToFidDir : public Pindle::Node {
   PINDLE_HANDLES(FidClassToFidDir)

   // A set: the value carries nothing.
   using FidClassToFidColl = Vorn::HashMap2018<FidClass, bool>;

   const FidClassToFidColl& fidClassToFid() const noexcept { return fidClassToFid_; }
   bool fidClassToFidHas(FidClass fidClass) const { return fidClassToFid_.contains(fidClass); }
   void fidClassToFidIs(FidClass fidClass) { fidClassToFid_.insertOrAssign(fidClass, true); }

private:
   FidClassToFidColl fidClassToFid_;
};

}  // namespace Hardware::Velk
