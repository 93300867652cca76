/*
 * Holds one RIF index per VRF name. There is no lookup by name on the class itself, so readers
 * take the whole map and search that.
 */
#pragma once
#include <cstdint>

#include "L3/VrfName.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::Velk {

// VRF name to RIF index, in insertion order.
class VrfToRifIndexMapConfig : public Pindle::Node {
   PINDLE_HANDLES(VrfToRifIndexMapConfig)

   using VrfToRifIndexMap = Vorn::HashMap2018<L3::VrfName, std::uint16_t>;

   const VrfToRifIndexMap& vrfToRifIndexMap() const noexcept { return vrfToRifIndexMap_; }
   // Only names are unique: setting one again replaces its index, and two may share an index.
   void vrfToRifIndexMapIs(const L3::VrfName& name, std::uint16_t rif) {
      vrfToRifIndexMap_.insertOrAssign(name, rif);
   }
   void vrfToRifIndexMapDel(const L3::VrfName& name) { vrfToRifIndexMap_.erase(name); }

private:
   VrfToRifIndexMap vrfToRifIndexMap_;
};

}  // namespace Hardware::Velk
