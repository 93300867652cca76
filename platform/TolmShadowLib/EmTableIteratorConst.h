#pragma once
// Walks one exact-match table with the FAP mask of each entry: the FAPs that
// hold it, all FAPs for an entry that is the same on every FAP.

#include "Hardware/VelkTunnel/SemShadowTable.h"
#include "ShadowLib/EmShadowTableIteratorConst.h"
#include "TolmAccel/Fapmask.h"

namespace TolmShadowLib {

class EmTableIteratorConst : public ShadowLib::EmShadowTableIteratorConst {
public:
   using ShadowLib::EmShadowTableIteratorConst::EmShadowTableIteratorConst;

   // The current entry's mask; empty at the end.
   TolmAccel::Fapmask fapmask() const noexcept {
      return entry() ? Hardware::VelkTunnel::SemShadowTable::entryMask(entry())
                     : TolmAccel::Fapmask();
   }

   // The current entry's payload on fap: what a reader over the same table
   // gives for the entry's key on fap, read from the entry the walk holds
   // rather than found again by key. The default payload at the end.
   Hardware::VelkTunnel::SemPayload payload(TolmAccel::FapId fap) const noexcept {
      return entry() ? table()->payloadOfEntry(entry(), fap) : Hardware::VelkTunnel::SemPayload{};
   }
};

}  // namespace TolmShadowLib
