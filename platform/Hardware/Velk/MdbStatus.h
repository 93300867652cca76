/*
 * Holds the MDB system profile: 0 until one is set, then the last one set.
 */
#pragma once
#include "Hardware/Velk/Types.h"
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

class MdbStatus : public Pindle::Node {
   PINDLE_HANDLES(MdbStatus)

   MdbSystemProfile mdbSystemProfile() const noexcept { return profile_; }
   void mdbSystemProfileIs(MdbSystemProfile p) noexcept { profile_ = p; }

private:
   MdbSystemProfile profile_ = 0;
};

}  // namespace Hardware::Velk
