#pragma once
// Pseudowire patches and their adjacency groups. Patches are ordered by name
// and their circuits by Omba::IntfEncap's order; the other collections keep
// insertion order.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "Omba/IntfEncap.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Vorn/HashMap2018.h"

namespace Pseudowire {

// A patch: its circuits, joined locally (localLocal) or across a pseudowire.
struct PatchAcSet {
   Pindle::String name;
   bool localLocal = false;
   std::set<Omba::IntfEncap> ac;
};

// Where a circuit leads: the pseudowire and its encapsulation, or the other
// circuit of a local patch.
struct EncapMapAndRewrite {
   Omba::IntfEncap ac;
   Omba::IntfEncap dest;
};

using PwAdjGroupId = std::uint32_t;

struct PwEncapAdjacency {
   std::uint32_t label = 0;
   bool flowLabel = false;
   bool controlWord = false;

   friend bool operator==(const PwEncapAdjacency&, const PwEncapAdjacency&) = default;
};

struct PwEncapAdjGroup {
   PwAdjGroupId id = 0;
   std::vector<PwEncapAdjacency> pwAdjSet;
};

class Status : public Pindle::Node {
   PINDLE_HANDLES(Status)

   using PatchColl = std::map<Pindle::String, PatchAcSet>;
   using AcToDestColl = Vorn::HashMap2018<Omba::IntfEncap, EncapMapAndRewrite>;
   using AcToAdjGroupColl = Vorn::HashMap2018<Omba::IntfEncap, PwAdjGroupId>;
   using AdjGroupColl = Vorn::HashMap2018<PwAdjGroupId, PwEncapAdjGroup>;

   const PatchColl& patch() const noexcept { return patch_; }
   // Stored under the patch's own name.
   void patchIs(const PatchAcSet& p) { patch_[p.name] = p; }
   void patchDel(const Pindle::String& name) { patch_.erase(name); }

   const AcToDestColl& acToDestIntfEncap() const noexcept { return acToDest_; }
   // Null when absent.
   const EncapMapAndRewrite* acToDestIntfEncap(const Omba::IntfEncap& ac) const {
      return acToDest_.get(ac);
   }
   // Stored under the entry's own circuit.
   void acToDestIntfEncapIs(const EncapMapAndRewrite& e) { acToDest_.insertOrAssign(e.ac, e); }

   const AcToAdjGroupColl& acToPwEncapAdjGroup() const noexcept { return acToAdjGroup_; }
   // Null when absent.
   const PwAdjGroupId* acToPwEncapAdjGroup(const Omba::IntfEncap& ac) const {
      return acToAdjGroup_.get(ac);
   }
   void acToPwEncapAdjGroupIs(const Omba::IntfEncap& ac, PwAdjGroupId id) {
      acToAdjGroup_.insertOrAssign(ac, id);
   }

   const AdjGroupColl& adjGroup() const noexcept { return adjGroup_; }
   // Null when absent.
   const PwEncapAdjGroup* adjGroup(PwAdjGroupId id) const { return adjGroup_.get(id); }
   // Stored under the group's own id.
   void adjGroupIs(const PwEncapAdjGroup& g) { adjGroup_.insertOrAssign(g.id, g); }

private:
   PatchColl patch_;
   AcToDestColl acToDest_;
   AcToAdjGroupColl acToAdjGroup_;
   AdjGroupColl adjGroup_;
};

}  // namespace Pseudowire
