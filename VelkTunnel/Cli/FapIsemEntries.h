#pragma once
#include "Hardware/Velk/Types.h"
#include "Pindle/Inspect.h"
#include "Pindle/Ptr.h"

namespace Hardware::VelkTunnel::LabelSharing {

// The label-sharing ISEM entries of one FAP, as read from the exact-match
// shadow. Created only by the command entity's allIsemEntriesFromShadowIs.
class FapIsemEntries : public Pindle::Node {
   PINDLE_HANDLES(FapIsemEntries)

   explicit FapIsemEntries(Velk::FapId fapId) : fapId_(fapId) {}
   const Pindle::TypeDescriptor* typeData() const noexcept override;

   Velk::FapId fapId() const noexcept { return fapId_; }

private:
   Velk::FapId fapId_;
};

extern const Pindle::TypeDescriptor fapIsemEntriesType;

}  // namespace Hardware::VelkTunnel::LabelSharing
