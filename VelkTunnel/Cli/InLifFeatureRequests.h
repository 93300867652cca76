#pragma once
// The InLIF feature requests of one command, gathered by system TCAM id and
// interface: per TCAM the interfaces with requests, per interface the
// requested features.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Hardware/Velk/SystemTcamId.h"
#include "Pindle/Inspect.h"
#include "Pindle/Ptr.h"
#include "VelkTcam/FeatureTypes.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Hardware::VelkTunnel::LabelSharing {

// A set of feature types in the order first inserted, walked as (type, true)
// pairs. An interface has a few features: they are kept inline, without an
// allocation, up to inlineCapacity, and looked for one by one.
class FeatureTypeSet {
public:
   using value_type = std::pair<VelkTcam::InLifFeatureType, bool>;
   static constexpr std::size_t inlineCapacity = 6;

   bool contains(VelkTcam::InLifFeatureType type) const noexcept {
      for (const value_type& v : *this) {
         if (v.first == type) return true;
      }
      return false;
   }
   // Nothing changes when the type is in the set.
   void insert(VelkTcam::InLifFeatureType type);
   void erase(VelkTcam::InLifFeatureType type);
   void clear() noexcept;

   std::size_t size() const noexcept { return size_; }
   bool empty() const noexcept { return size_ == 0; }
   const value_type* begin() const noexcept { return data(); }
   const value_type* end() const noexcept { return data() + size_; }

private:
   const value_type* data() const noexcept {
      return size_ <= inlineCapacity ? inline_.data() : more_.data();
   }
   value_type* data() noexcept { return size_ <= inlineCapacity ? inline_.data() : more_.data(); }

   std::array<value_type, inlineCapacity> inline_{};
   std::uint16_t size_ = 0;
   // All the entries once there are more than inlineCapacity.
   std::vector<value_type> more_;
};

// The features requested for one interface on one TCAM, in the order first
// requested.
class IntfFeatureSet : public Pindle::Node {
   PINDLE_HANDLES(IntfFeatureSet)

   using FeatureTypeColl = FeatureTypeSet;

   explicit IntfFeatureSet(const Zonet::IntfId& intfId) noexcept : intfId_(intfId) {}
   IntfFeatureSet(const Zonet::IntfId& intfId, FeatureTypeColl features) noexcept
       : intfId_(intfId), featureType_(std::move(features)) {}
   const Pindle::TypeDescriptor* typeData() const noexcept override;

   const Zonet::IntfId& intfId() const noexcept { return intfId_; }
   const FeatureTypeColl& featureType() const noexcept { return featureType_; }
   bool featureTypeHas(VelkTcam::InLifFeatureType type) const {
      return featureType_.contains(type);
   }
   void featureTypeIs(VelkTcam::InLifFeatureType type) { featureType_.insert(type); }
   void featureTypeDel(VelkTcam::InLifFeatureType type) { featureType_.erase(type); }
   void featureTypeDelAll() { featureType_.clear(); }

private:
   Zonet::IntfId intfId_;
   FeatureTypeColl featureType_;
};

// The members of an interface set, by ascending numeric interface id, in one
// vector: a command fills it in id order and walks it once.
class IntfFeatureSetVector {
public:
   using value_type = std::pair<Zonet::IntfId, IntfFeatureSet::Ptr>;
   using const_iterator = std::vector<value_type>::const_iterator;

   const_iterator begin() const noexcept { return items_.begin(); }
   const_iterator end() const noexcept { return items_.end(); }
   std::size_t size() const noexcept { return items_.size(); }
   bool empty() const noexcept { return items_.empty(); }
   // The first member whose id is not below intfId.
   const_iterator lowerBound(const Zonet::IntfId& intfId) const noexcept {
      return std::lower_bound(
          items_.begin(), items_.end(), intfId,
          [](const value_type& item, const Zonet::IntfId& id) { return item.first < id; });
   }
   // end() when absent.
   const_iterator find(const Zonet::IntfId& intfId) const noexcept {
      const auto i = lowerBound(intfId);
      return i != end() && i->first == intfId ? i : end();
   }

private:
   friend class InLifFeatureRequestIntfSet;
   std::vector<value_type> items_;
};

// The interfaces with requests on one TCAM, by ascending numeric interface id.
class InLifFeatureRequestIntfSet : public Pindle::Node {
   PINDLE_HANDLES(InLifFeatureRequestIntfSet)

   using IntfFeatureSetColl = IntfFeatureSetVector;

   explicit InLifFeatureRequestIntfSet(Velk::SystemTcamId systemTcamId) noexcept
       : systemTcamId_(systemTcamId) {}
   const Pindle::TypeDescriptor* typeData() const noexcept override;

   Velk::SystemTcamId systemTcamId() const noexcept { return systemTcamId_; }
   const IntfFeatureSetColl& intfFeatureSet() const noexcept { return intfFeatureSet_; }
   // Null when absent.
   IntfFeatureSet::PtrConst intfFeatureSet(const Zonet::IntfId& intfId) const;
   // The member, created with no features when absent.
   IntfFeatureSet::Ptr intfFeatureSetIs(const Zonet::IntfId& intfId);
   // The member with these features added, created with them when absent.
   // Filling the set in ascending id order costs no search and no move.
   IntfFeatureSet::Ptr intfFeatureSetIs(const Zonet::IntfId& intfId,
                                        IntfFeatureSet::FeatureTypeColl features);
   // Room for this many members.
   void intfFeatureSetReserve(std::size_t size) { intfFeatureSet_.items_.reserve(size); }
   // The removed member; null when absent.
   IntfFeatureSet::Ptr intfFeatureSetDel(const Zonet::IntfId& intfId);
   IntfFeatureSet::Ptr intfFeatureSetDel(IntfFeatureSetColl::const_iterator it);
   void intfFeatureSetDelAll() { intfFeatureSet_.items_.clear(); }

private:
   Velk::SystemTcamId systemTcamId_;
   IntfFeatureSetColl intfFeatureSet_;
};

// All gathered requests of one command, one interface set per TCAM id, in the
// order the TCAM ids were first met.
class InLifFeatureRequestPerTcamId : public Pindle::Node {
   PINDLE_HANDLES(InLifFeatureRequestPerTcamId)

   using IntfSetColl = Vorn::HashMap2018<Velk::SystemTcamId, InLifFeatureRequestIntfSet::Ptr>;

   InLifFeatureRequestPerTcamId() = default;
   const Pindle::TypeDescriptor* typeData() const noexcept override;

   const IntfSetColl& intfSet() const noexcept { return intfSet_; }
   // Null when absent.
   InLifFeatureRequestIntfSet::PtrConst intfSet(Velk::SystemTcamId systemTcamId) const {
      const auto* s = intfSet_.get(systemTcamId);
      return s ? *s : nullptr;
   }
   InLifFeatureRequestIntfSet::Ptr intfSetIs(Velk::SystemTcamId systemTcamId);
   InLifFeatureRequestIntfSet::Ptr intfSetDel(Velk::SystemTcamId systemTcamId) {
      return intfSet_.erase(systemTcamId).value_or(nullptr);
   }
   void intfSetDelAll() { intfSet_.clear(); }

private:
   IntfSetColl intfSet_;
};

extern const Pindle::TypeDescriptor intfFeatureSetType;
extern const Pindle::TypeDescriptor inLifFeatureRequestIntfSetType;
extern const Pindle::TypeDescriptor inLifFeatureRequestPerTcamIdType;

}  // namespace Hardware::VelkTunnel::LabelSharing
