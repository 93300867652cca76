#include "VelkTunnel/Cli/InLifFeatureRequests.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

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
   auto [i, added] = intfFeatureSet_.try_emplace(intfId);
   if (added) i->second = Pindle::make<IntfFeatureSet>(intfId);
   return i->second;
}

IntfFeatureSet::Ptr InLifFeatureRequestIntfSet::intfFeatureSetDel(const Zonet::IntfId& intfId) {
   auto i = intfFeatureSet_.find(intfId);
   return i == intfFeatureSet_.end() ? nullptr : intfFeatureSetDel(i);
}

IntfFeatureSet::Ptr InLifFeatureRequestIntfSet::intfFeatureSetDel(
    IntfFeatureSetColl::const_iterator it) {
   if (it == intfFeatureSet_.end()) return nullptr;
   IntfFeatureSet::Ptr member = it->second;
   intfFeatureSet_.erase(it);
   return member;
}

InLifFeatureRequestIntfSet::Ptr InLifFeatureRequestPerTcamId::intfSetIs(
    Velk::SystemTcamId systemTcamId) {
   if (auto* s = intfSet_.get(systemTcamId)) return *s;
   return intfSet_.insertOrAssign(systemTcamId,
                                  Pindle::make<InLifFeatureRequestIntfSet>(systemTcamId));
}

}  // namespace Hardware::VelkTunnel::LabelSharing
