/*
 * Records one global out-LIF number per sub-interface in a hash map. Setting an interface again
 * replaces its number, and deleting it makes the lookup return null again.
 */
#pragma once
#include <cstdint>

#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Hardware::Velk {

// The global out-LIF of each sub-interface.
class SubIntfOutLifStatus : public Pindle::Node {
   PINDLE_HANDLES(SubIntfOutLifStatus)

   using GlobalOutLifIndexColl = Vorn::HashMap2018<Zonet::IntfId, std::uint32_t>;

   const GlobalOutLifIndexColl& globalOutLifIndex() const noexcept { return globalOutLifIndex_; }
   // Null when absent.
   const std::uint32_t* globalOutLifIndex(const Zonet::IntfId& intf) const {
      // Handed out as a pointer so that a stored 0 can be told from no entry.
      return globalOutLifIndex_.get(intf);
   }
   void globalOutLifIndexIs(const Zonet::IntfId& intf, std::uint32_t outLif) {
      globalOutLifIndex_.insertOrAssign(intf, outLif);
   }
   void globalOutLifIndexDel(const Zonet::IntfId& intf) { globalOutLifIndex_.erase(intf); }

private:
   GlobalOutLifIndexColl globalOutLifIndex_;
};

}  // namespace Hardware::Velk
