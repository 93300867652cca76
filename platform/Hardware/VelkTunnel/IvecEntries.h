#pragma once
#include <compare>
#include <cstdint>
#include <tuple>

#include "Hardware/Velk/IvecIndex.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::Velk {

// What one ingress VLAN-editing command does to a packet's tags.
struct IvecFormat {
   std::uint8_t tagsToRemove = 0;
   std::uint8_t tpidProfile = 0;
   std::uint8_t outerTpidIndex = 0;
   std::uint8_t innerTpidIndex = 0;
   std::uint32_t outerVidSource = 0;
   std::uint32_t innerVidSource = 0;
   std::uint32_t outerPcpDeiSource = 0;
   std::uint32_t innerPcpDeiSource = 0;

   friend constexpr bool operator==(const IvecFormat&, const IvecFormat&) = default;
   friend constexpr auto operator<=>(const IvecFormat&, const IvecFormat&) = default;
};

}  // namespace Hardware::Velk

namespace Hardware::VelkTunnel {

// Ingress VLAN-editing command formats by IVEC index.
class IvecEntries : public Pindle::Node {
   PINDLE_HANDLES(IvecEntries)

   explicit IvecEntries(Pindle::String name) : name_(std::move(name)) {}

   using IvecFormatColl = Vorn::HashMap2018<Velk::IvecIndex, Velk::IvecFormat>;

   const Pindle::String& name() const noexcept { return name_; }

   const IvecFormatColl& ivecFormat() const noexcept { return ivecFormat_; }
   // Null when the index has none.
   const Velk::IvecFormat* ivecFormat(Velk::IvecIndex index) const {
      return ivecFormat_.get(index);
   }
   void ivecFormatIs(Velk::IvecIndex index, const Velk::IvecFormat& format) {
      ivecFormat_.insertOrAssign(index, format);
   }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept { return std::tie(name_); }

private:
   Pindle::String name_;
   IvecFormatColl ivecFormat_;
};

// Always a new object.
IvecEntries::Ptr ivecEntriesFactory(const Pindle::String& name);

}  // namespace Hardware::VelkTunnel
