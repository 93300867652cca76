#pragma once
// The chip-family system status: system FAP type, the system's FAPs and the
// ordered collection of 32-bit capability keys. The lookups add the port data.

#include <cstdint>
#include <map>
#include <set>

#include "Hardware/Velk/Types.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::Velk {

class Status : public Pindle::Node {
   PINDLE_HANDLES(Status)

   FapType fapType() const noexcept { return fapType_; }
   void fapTypeIs(FapType t) noexcept { fapType_ = t; }

   // The system's FAPs by ascending id, with their names.
   const std::map<FapId, Pindle::String>& fap() const noexcept { return fap_; }
   void fapIs(FapId id, Pindle::String name) { fap_[id] = std::move(name); }
   void fapDel(FapId id) { fap_.erase(id); }

   // Ordered collection of 32-bit keys (capabilities of the system's set-up).
   bool capabilityHas(std::uint32_t key) const { return capability_.count(key) != 0; }
   void capabilityIs(std::uint32_t key) { capability_.insert(key); }
   const std::set<std::uint32_t>& capability() const noexcept { return capability_; }

private:
   FapType fapType_ = fapTypeUnknown;
   std::map<FapId, Pindle::String> fap_;
   std::set<std::uint32_t> capability_;
};

}  // namespace Hardware::Velk
