/*
 * Gathers requested features in three levels: a TCAM id leads to an interface set, which keeps its
 * members in a vector sorted by interface id, and each member holds a small feature set. The Is
 * methods return the existing member or create it, so requests for the same key add up. Lookups
 * are binary searches, so insertions must keep the vector sorted.
 */
#include "VelkTunnel/Cli/InLifFeatureRequests.h"

#include <algorithm>
#include <utility>

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

void FeatureTypeSet::insert(VelkTcam::InLifFeatureType type) {
   if (contains(type)) return;
   // The seventh type moves the set out of the inline array: the six entries are copied to more_,
   // the new one follows, and once size_ is 7 data() points at more_.
   if (size_ == inlineCapacity) {
      more_.assign(inline_.begin(), inline_.end());
      more_.emplace_back(type, true);
   } else if (size_ > inlineCapacity) {
      more_.emplace_back(type, true);
   } else {
      inline_[size_] = {type, true};
   }
   ++size_;
}

void FeatureTypeSet::erase(VelkTcam::InLifFeatureType type) {
   if (!contains(type)) return;
   // Taken before size_ changes, because data() picks the storage by size.
   value_type* first = data();
   value_type* last = first + size_;
   value_type* at =
       std::find_if(first, last, [type](const value_type& v) { return v.first == type; });
   std::copy(at + 1, last, at);
   --size_;
   // Going from 8 to 7 only drops the leftover last entry of more_. Going from 7 to 6 also copies
   // the rest back inline, since data() reads inline_ from then on. From 6 to 5 more_ is already
   // empty.
   if (size_ >= inlineCapacity) more_.pop_back();
   if (size_ == inlineCapacity) {
      std::copy(more_.begin(), more_.end(), inline_.begin());
      more_.clear();
   }
}

void FeatureTypeSet::clear() noexcept {
   // Old inline entries stay in place but are out of reach, as size_ bounds the walk.
   size_ = 0;
   more_.clear();
}

constinit const Pindle::TypeDescriptor intfFeatureSetType =
    entityType("Hardware::VelkTunnel::LabelSharing::IntfFeatureSet", 24);
constinit const Pindle::TypeDescriptor inLifFeatureRequestIntfSetType =
    entityType("Hardware::VelkTunnel::LabelSharing::InLifFeatureRequestIntfSet", 25);
constinit const Pindle::TypeDescriptor inLifFeatureRequestPerTcamIdType =
    entityType("Hardware::VelkTunnel::LabelSharing::InLifFeatureRequestPerTcamId", 26);

const Pindle::TypeDescriptor* IntfFeatureSet::typeData() const noexcept {
   return &intfFeatureSetType;
}
const Pindle::TypeDescriptor* InLifFeatureRequestIntfSet::typeData() const noexcept {
   return &inLifFeatureRequestIntfSetType;
}
const Pindle::TypeDescriptor* InLifFeatureRequestPerTcamId::typeData() const noexcept {
   return &inLifFeatureRequestPerTcamIdType;
}

IntfFeatureSet::PtrConst InLifFeatureRequestIntfSet::intfFeatureSet(
    const Zonet::IntfId& intfId) const {
   auto i = intfFeatureSet_.find(intfId);
   return i == intfFeatureSet_.end() ? nullptr : IntfFeatureSet::PtrConst(i->second);
}

IntfFeatureSet::Ptr InLifFeatureRequestIntfSet::intfFeatureSetIs(const Zonet::IntfId& intfId) {
   return intfFeatureSetIs(intfId, {});
}

IntfFeatureSet::Ptr InLifFeatureRequestIntfSet::intfFeatureSetIs(
    const Zonet::IntfId& intfId, IntfFeatureSet::FeatureTypeColl features) {
   auto& items = intfFeatureSet_.items_;
   // At the end when the id is above every other.
   auto at = items.end();
   // With ids 1, 3 and 5 present, 7 skips the search and is appended, 4 goes in before 5, and 3
   // finds its existing member.
   if (!items.empty() && !(items.back().first < intfId)) {
      at = items.begin() + (intfFeatureSet_.lowerBound(intfId) - intfFeatureSet_.begin());
   }
   if (at != items.end() && at->first == intfId) {
      // Types already present keep their place; new ones go to the end.
      for (const auto& [type, unused] : features) at->second->featureTypeIs(type);
      return at->second;
   }
   return items.emplace(at, intfId, Pindle::make<IntfFeatureSet>(intfId, std::move(features)))
       ->second;
}

IntfFeatureSet::Ptr InLifFeatureRequestIntfSet::intfFeatureSetDel(const Zonet::IntfId& intfId) {
   return intfFeatureSetDel(intfFeatureSet_.find(intfId));
}

IntfFeatureSet::Ptr InLifFeatureRequestIntfSet::intfFeatureSetDel(
    IntfFeatureSetColl::const_iterator it) {
   if (it == intfFeatureSet_.end()) return nullptr;
   // This handle keeps the member alive once the vector's own handle is erased.
   IntfFeatureSet::Ptr member = it->second;
   intfFeatureSet_.items_.erase(it);
   return member;
}

InLifFeatureRequestIntfSet::Ptr InLifFeatureRequestPerTcamId::intfSetIs(
    Velk::SystemTcamId systemTcamId) {
   if (auto* s = intfSet_.get(systemTcamId)) return *s;
   return intfSet_.insertOrAssign(systemTcamId,
                                  Pindle::make<InLifFeatureRequestIntfSet>(systemTcamId));
}

}  // namespace Hardware::VelkTunnel::LabelSharing
