#pragma once
// One entry of a flexible encapsulation: its VLAN tag pairs, walked in order.

#include <compare>
#include <cstddef>
#include <vector>

#include "Omba/VlanTagEncap.h"

namespace Omba {

class FlexEncapEntry {
public:
   class VlanTagEncapPairIteratorConst {
   public:
      // True while not at the end.
      explicit operator bool() const noexcept { return at_ < pairs_->size(); }
      // The current pair; the default encapsulation at the end.
      VlanTagEncap select() const noexcept { return *this ? (*pairs_)[at_] : VlanTagEncap{}; }
      VlanTagEncapPairIteratorConst& operator++() noexcept {
         if (*this) ++at_;
         return *this;
      }

   private:
      friend class FlexEncapEntry;
      explicit VlanTagEncapPairIteratorConst(const std::vector<VlanTagEncap>& pairs) noexcept
          : pairs_(&pairs) {}

      const std::vector<VlanTagEncap>* pairs_;
      std::size_t at_ = 0;
   };

   // Valid while the entry lives and is not changed.
   VlanTagEncapPairIteratorConst vlanTagEncapPairIteratorConst() const noexcept {
      return VlanTagEncapPairIteratorConst(pairs_);
   }
   const std::vector<VlanTagEncap>& vlanTagEncapPair() const noexcept { return pairs_; }
   void vlanTagEncapPairIs(const VlanTagEncap& pair) { pairs_.push_back(pair); }

   friend bool operator==(const FlexEncapEntry&, const FlexEncapEntry&) = default;

private:
   std::vector<VlanTagEncap> pairs_;
};

}  // namespace Omba
