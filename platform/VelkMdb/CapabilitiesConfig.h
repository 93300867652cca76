#pragma once
#include <cstdint>
#include <set>
#include <tuple>

#include "Pindle/Ptr.h"

namespace VelkMdb {

using PhysicalTableId = std::uint32_t;

// The MDB capability configuration: the physical tables the capabilities cover.
class CapabilitiesConfig : public Pindle::Node {
   PINDLE_HANDLES(CapabilitiesConfig)

   auto ctorArgs() const noexcept { return std::tuple<>(); }

   void tableIs(PhysicalTableId id) { table_.insert(id); }
   bool tableHas(PhysicalTableId id) const { return table_.count(id) != 0; }
   const std::set<PhysicalTableId>& table() const noexcept { return table_; }

private:
   std::set<PhysicalTableId> table_;
};

}  // namespace VelkMdb
