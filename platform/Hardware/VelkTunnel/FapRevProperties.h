#pragma once
// Per-revision table properties that every shadow is built with.

#include <cstdint>
#include <map>
#include <utility>

#include "Hardware/Velk/Types.h"
#include "Pindle/Ptr.h"

namespace Hardware::VelkTunnel {

class FapRevProperties : public Pindle::Node {
   PINDLE_HANDLES(FapRevProperties)

   // Jericho properties of one major revision.
   struct Gen3Properties {
      std::uint32_t lifBase = 0;  // 32-bit LIF base of the revision
      friend bool operator==(const Gen3Properties&, const Gen3Properties&) = default;
   };

   // Properties of one FAP type.
   class Properties : public Pindle::Node {
      PINDLE_HANDLES(Properties)

      explicit Properties(std::uint8_t acStatistics) noexcept : acStatistics_(acStatistics) {}

      // Not 0 when the ESEM payload of a routed attachment circuit carries the
      // out-AC data (tags, editing profile) itself, with its statistics.
      std::uint8_t acStatistics() const noexcept { return acStatistics_; }

   private:
      std::uint8_t acStatistics_;
   };

   FapRevProperties();
   // Other revisions and bases than the shipped ones; for tests.
   explicit FapRevProperties(std::map<Velk::FapRevMajor, Gen3Properties> gen3)
       : gen3Properties_(std::move(gen3)) {}

   const std::map<Velk::FapRevMajor, Gen3Properties>& gen3Properties() const noexcept {
      return gen3Properties_;
   }
   const Gen3Properties* gen3Properties(Velk::FapRevMajor major) const {
      auto i = gen3Properties_.find(major);
      return i == gen3Properties_.end() ? nullptr : &i->second;
   }

   // Null for a FAP type without properties.
   Properties::PtrConst properties(Velk::FapType fapType) const {
      auto i = properties_.find(fapType);
      return i == properties_.end() ? nullptr : i->second;
   }
   const std::map<Velk::FapType, Properties::PtrConst>& properties() const noexcept {
      return properties_;
   }

private:
   std::map<Velk::FapRevMajor, Gen3Properties> gen3Properties_;
   std::map<Velk::FapType, Properties::PtrConst> properties_;
};

}  // namespace Hardware::VelkTunnel
