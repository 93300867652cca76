// The chunk as the agent lays it out: the in-LIF table listed first, the
// exact-match region after it.
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "LabEntries.h"
#include "LabParts.h"
#include "LabVxlan.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

void layOutChunk(const LabSpec& spec, Lab& lab) {
   ShadowChunkWriter chunk;

   AradIhpLifTableWriter inLifs(spec.inLifsPerBank);
   for (const AradLifBank bank : spec.inLifBanks) {
      inLifs.bankIs(bank);
      for (std::uint32_t i = 0; i < spec.inLifsPerBank; ++i)
         inLifs.lifEntryIs(VelkLifIndex(i, bank), inLifEntry(bank, i));
   }
   vxlanInLifsIs(spec, inLifs);
   chunk.tableIs("arad-lif", inLifs.data());
   layOutTcams(spec, chunk);
   if (auto isid = epniIsidTable(spec); !isid.empty()) chunk.tableIs("arad-epni-isid", isid);

   SemRegionWriter region;
   region.tableIs(spec.semKeyType);
   for (std::uint32_t i = 0; i < spec.semEntries; ++i) {
      const SemLabEntry e = semEntry(spec, i);
      region.entryIs(spec.semKeyType, e.key, e.fap, e.payload);
   }
   if (spec.isemEntries) region.tableIs(semKeyType::isemTcamSharing);
   for (std::uint32_t i = 0; i < spec.isemEntries; ++i) {
      const SemLabEntry e = isemSemEntry(spec, i);
      region.entryIs(semKeyType::isemTcamSharing, e.key, e.fap, e.payload);
   }
   vxlanSemEntriesIs(spec, region);
   chunk.tableManagerRegionIs(region.bytes());

   lab.semRegionStart = chunk.tableManagerRegionStart();
   lab.chunk = chunk.chunk();
}

}  // namespace velklab
