/*
 * Joins a revisioned table shadow with the mapping that gives each port map its default LIF. The
 * mapping is held by handle, and the accessor hands out that handle, not a lookup result.
 */
#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/DefaultPortLifMapping.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The default port LIF table shadow.
class DefaultPortLifTable : public RevisionedTable {
   PINDLE_HANDLES(DefaultPortLifTable)

   DefaultPortLifTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                       const FapRevProperties::PtrConst& fapRevProperties,
                       const DefaultPortLifMapping::Ptr& defaultPortLifMapping)
       : RevisionedTable(name, velkStatus, fapRevProperties),
         defaultPortLifMapping_(defaultPortLifMapping) {}

   const DefaultPortLifMapping::Ptr& defaultPortLifMapping() const noexcept {
      return defaultPortLifMapping_;
   }
   // A constructor parameter added later belongs here too, or a comparison of arguments would miss
   // a change in it. The elements are references into this table.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus(), fapRevProperties(), defaultPortLifMapping_);
   }

private:
   DefaultPortLifMapping::Ptr defaultPortLifMapping_;
};

}  // namespace Hardware::VelkTunnel
