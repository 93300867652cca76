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
   // The payload of the first FAP of the current entry's mask, which is also
   // what the all-FAPs id reads on an entry held by every FAP: payload(fap)
   // for those FAPs, without locating the FAP in the mask. The default payload
   // at the end and for an entry without FAPs.
   Hardware::VelkTunnel::SemPayload firstFapPayload() const noexcept {
      using Table = Hardware::VelkTunnel::SemShadowTable;
      return entry() && !Table::entryMask(entry()).empty() ? Table::entryFirstPayload(entry())
                                                           : Hardware::VelkTunnel::SemPayload{};
   }
   Hardware::VelkTunnel::SemPayload payload(TolmAccel::FapId fap) const noexcept {
      return entry() ? table()->payloadOfEntry(entry(), fap) : Hardware::VelkTunnel::SemPayload{};
   }
};

}  // namespace TolmShadowLib
