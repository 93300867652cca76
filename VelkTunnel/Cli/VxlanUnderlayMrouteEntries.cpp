/*
 * Implements the checked element operations of the route list and defines its type descriptor.
 */
#include "VelkTunnel/Cli/VxlanUnderlayMrouteEntries.h"

#include <utility>

#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

void VxlanUnderlayMrouteEntries::entryIs(std::uint32_t index, const VxlanUnderlayMrouteEntry& e) {
   // Replaces only: with 3 entries, index 3 is refused rather than appended, because operator[]
   // itself checks nothing.
   if (index >= entry_.size()) Pindle::Impl::throwVectorOutOfRangeException(index, entry_.size());
   entry_[index] = e;
}

VxlanUnderlayMrouteEntry VxlanUnderlayMrouteEntries::entryPop() {
   if (entry_.empty()) Pindle::Impl::throwVectorEmptyBackException();
   // Moved out before pop_back, which destroys the element.
   VxlanUnderlayMrouteEntry last = std::move(entry_.back());
   entry_.pop_back();
   return last;
}

VxlanUnderlayMrouteEntries VxlanUnderlayMrouteEntries::fromCharRange(Vorn::CharRange&) {
   // No return value is needed, as this call does not come back.
   Vorn::noStringConstructorHasCollection("VxlanUnderlayMrouteEntries");
}

constinit const Pindle::TypeDescriptor vxlanUnderlayMrouteEntriesType =
    valueType("Hardware::VelkTunnel::VxlanUnderlayMrouteEntries", 13);

}  // namespace Hardware::VelkTunnel
