#pragma once
// A list of underlay multicast routes, in insertion order; its storage is
// counted by the allocation accounting under VxlanUnderlayMrouteEntry.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/VxlanUnderlayMrouteEntry.h"
#include "Vorn/TrackedAllocator.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel {

class VxlanUnderlayMrouteEntries {
public:
   using EntryList =
       std::vector<VxlanUnderlayMrouteEntry, Vorn::TrackedAllocator<VxlanUnderlayMrouteEntry>>;

   const EntryList& entry() const noexcept { return entry_; }
   void entryPush(const VxlanUnderlayMrouteEntry& e) { entry_.push_back(e); }
   void entryPush(VxlanUnderlayMrouteEntry&& e) { entry_.push_back(std::move(e)); }
   // An index not below the size raises the runtime's vector range error.
   void entryIs(std::uint32_t index, const VxlanUnderlayMrouteEntry& e);
   // The last entry, removed; an empty list raises the runtime's empty-vector error.
   VxlanUnderlayMrouteEntry entryPop();
   void entryPopAll() noexcept { entry_.clear(); }
   // Room for n entries, so that a list built from a table of known size grows once.
   void entryReserve(std::size_t n) { entry_.reserve(n); }

   explicit operator bool() const noexcept { return !entry_.empty(); }
   friend bool operator==(const VxlanUnderlayMrouteEntries&,
                          const VxlanUnderlayMrouteEntries&) = default;

   // No text form: a failed internal check.
   [[noreturn]] static VxlanUnderlayMrouteEntries fromCharRange(Vorn::CharRange& r);

private:
   EntryList entry_;
};

extern const Pindle::TypeDescriptor vxlanUnderlayMrouteEntriesType;

}  // namespace Hardware::VelkTunnel
