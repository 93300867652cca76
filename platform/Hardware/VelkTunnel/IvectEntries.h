#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>

#include "Hardware/Velk/NameTypes.h"
#include "Hardware/Velk/VlanEditProfile.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/Hash.h"

namespace Hardware::VelkTunnel {

// An IVE profile with an incoming tag format.
struct IvectIndex {
   Velk::IveProfile profile{};
   Velk::VlanTagFormat tagFormat = 0;

   friend constexpr bool operator==(const IvectIndex&, const IvectIndex&) = default;
   friend constexpr auto operator<=>(const IvectIndex&, const IvectIndex&) = default;
};

}  // namespace Hardware::VelkTunnel

template <>
struct std::hash<Hardware::VelkTunnel::IvectIndex> {
   std::size_t operator()(const Hardware::VelkTunnel::IvectIndex& k) const noexcept {
      return Zonet::hashMix(static_cast<std::uint32_t>(k.profile), k.tagFormat);
   }
};

namespace Hardware::VelkTunnel {

// Ingress VLAN-editing command types: IVEC index by IVE profile and tag format.
class IvectEntries : public Pindle::Node {
   PINDLE_HANDLES(IvectEntries)

   explicit IvectEntries(Pindle::String name) : name_(std::move(name)) {}

   // The IVEC index as stored, unchecked: a reader makes the Velk::IvecIndex.
   using IvecIndexColl = Vorn::HashMap2018<IvectIndex, std::uint16_t>;

   const Pindle::String& name() const noexcept { return name_; }

   const IvecIndexColl& ivecIndex() const noexcept { return ivecIndex_; }
   void ivecIndexIs(const IvectIndex& key, std::uint16_t index) {
      ivecIndex_.insertOrAssign(key, index);
   }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept { return std::tie(name_); }

private:
   Pindle::String name_;
   IvecIndexColl ivecIndex_;
};

// Always a new object.
IvectEntries::Ptr ivectEntriesFactory(const Pindle::String& name);

}  // namespace Hardware::VelkTunnel
