#pragma once
#include "Hardware/Velk/Types.h"
#include "Pindle/Ptr.h"

namespace VelkMdb {

// A FAP-local MDB status: the system profile it was set up with.
class MdbLocalStatus : public Pindle::Node {
   PINDLE_HANDLES(MdbLocalStatus)

   MdbLocalStatus() = default;
   explicit MdbLocalStatus(Hardware::Velk::MdbSystemProfile profile) : profile_(profile) {}
   Hardware::Velk::MdbSystemProfile mdbSystemProfile() const noexcept { return profile_; }

private:
   Hardware::Velk::MdbSystemProfile profile_ = 0;
};

}  // namespace VelkMdb
