/*
 * Joins a revisioned hardware table with the entries that give an IVEC index for an IVE profile
 * and tag format. That index is the key under which IvecEntries stores the command format, so the
 * two entries objects form the two steps of one lookup.
 */
#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/IvectEntries.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The ingress VLAN-editing command-type table shadow.
class IvectTable : public RevisionedTable {
   PINDLE_HANDLES(IvectTable)

   IvectTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
              const FapRevProperties::PtrConst& fapRevProperties,
              const IvectEntries::Ptr& ivectEntries)
       : RevisionedTable(name, velkStatus, fapRevProperties), ivectEntries_(ivectEntries) {}

   const IvectEntries::Ptr& ivectEntries() const noexcept { return ivectEntries_; }
   auto ctorArgs() const noexcept {
      // References in constructor order, valid only while the table lives.
      return std::tie(name(), velkStatus(), fapRevProperties(), ivectEntries_);
   }

private:
   IvectEntries::Ptr ivectEntries_;
};

}  // namespace Hardware::VelkTunnel
