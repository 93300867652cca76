#pragma once
// The InLIF feature requests of one command, gathered by system TCAM id and
// interface: per TCAM the interfaces with requests, per interface the
// requested features.

#include <cstddef>
#include <functional>
#include <map>

#include "Hardware/Velk/SystemTcamId.h"
#include "Pindle/Inspect.h"
#include "Pindle/Ptr.h"
#include "VelkTcam/FeatureTypes.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

template <>
struct std::hash<VelkTcam::InLifFeatureType> {
   std::size_t operator()(VelkTcam::InLifFeatureType t) const noexcept {
      return std::hash<unsigned>()(static_cast<unsigned>(t));
   }
};

namespace Hardware::VelkTunnel::LabelSharing {

// The features requested for one interface on one TCAM, in the order first
// requested.
class IntfFeatureSet : public Pindle::Node {
   PINDLE_HANDLES(IntfFeatureSet)

   using FeatureTypeColl = Vorn::HashMap2018<VelkTcam::InLifFeatureType, bool>;

   explicit IntfFeatureSet(const Zonet::IntfId& intfId) noexcept : intfId_(intfId) {}
   const Pindle::TypeDescriptor* typeData() const noexcept override;

   const Zonet::IntfId& intfId() const noexcept { return intfId_; }
   const FeatureTypeColl& featureType() const noexcept { return featureType_; }
   bool featureTypeHas(VelkTcam::InLifFeatureType type) const {
      return featureType_.contains(type);
   }
   void featureTypeIs(VelkTcam::InLifFeatureType type) {
      if (!featureType_.contains(type)) featureType_.insertOrAssign(type, true);
   }
   void featureTypeDel(VelkTcam::InLifFeatureType type) { featureType_.erase(type); }
   void featureTypeDelAll() { featureType_.clear(); }

private:
   Zonet::IntfId intfId_;
   FeatureTypeColl featureType_;
};

// The interfaces with requests on one TCAM, by ascending numeric interface id.
class InLifFeatureRequestIntfSet : public Pindle::Node {
   PINDLE_HANDLES(InLifFeatureRequestIntfSet)

   using IntfFeatureSetColl = std::map<Zonet::IntfId, IntfFeatureSet::Ptr>;

   explicit InLifFeatureRequestIntfSet(Velk::SystemTcamId systemTcamId) noexcept
       : systemTcamId_(systemTcamId) {}
   const Pindle::TypeDescriptor* typeData() const noexcept override;

   Velk::SystemTcamId systemTcamId() const noexcept { return systemTcamId_; }
   const IntfFeatureSetColl& intfFeatureSet() const noexcept { return intfFeatureSet_; }
   // Null when absent.
   IntfFeatureSet::PtrConst intfFeatureSet(const Zonet::IntfId& intfId) const;
   // The member, created with no features when absent.
   IntfFeatureSet::Ptr intfFeatureSetIs(const Zonet::IntfId& intfId);
   // The removed member; null when absent.
   IntfFeatureSet::Ptr intfFeatureSetDel(const Zonet::IntfId& intfId);
   IntfFeatureSet::Ptr intfFeatureSetDel(IntfFeatureSetColl::const_iterator it);
   void intfFeatureSetDelAll() { intfFeatureSet_.clear(); }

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
