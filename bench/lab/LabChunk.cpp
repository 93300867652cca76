// The chunk as the agent lays it out: the in-LIF table listed first, then the
// sub-interfaces' EEDB attachment circuits and GLEM slots and the PPMC table,
// the exact-match region after them.
#include <span>
#include <vector>

#include "Hardware/Velk/GlemTableWriter.h"
#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/Velk/PpmcTableWriter.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/EedbAcFormat.h"
#include "Hardware/VelkTunnel/GlemTableFactory.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "LabEntries.h"
#include "LabEvpn.h"
#include "LabGre.h"
#include "LabInLifShadow.h"
#include "LabMplsDecap.h"
#include "LabParts.h"
#include "LabSrv6.h"
#include "LabSubIntfModel.h"
#include "LabTunnel.h"
#include "LabVrfInLifs.h"
#include "LabVxlan.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

// Fills the chunk writer table by table and adds the exact-match region last. Of the lab it sets
// just chunk and semRegionStart, and it needs velkSystemStatus to be made already.
void layOutChunk(const LabSpec& spec, Lab& lab) {
   ShadowChunkWriter chunk;

   AradIhpLifTableWriter inLifs(spec.inLifsPerBank);
   for (const AradLifBank bank : spec.inLifBanks) {
      // Selects the bank before its entries are set; the index starts again from 0 in each bank.
      inLifs.bankIs(bank);
      for (std::uint32_t i = 0; i < spec.inLifsPerBank; ++i)
         inLifs.lifEntryIs(VelkLifIndex(i, bank), inLifEntry(bank, i));
   }
   // These add their in-LIFs to the same table, so a new writer belongs here, before the finished
   // data goes to the chunk.
   vxlanInLifsIs(spec, inLifs);
   tunnelInLifsIs(spec, inLifs);
   vrfInLifsIs(spec, inLifs);
   greInLifsIs(spec, inLifs);
   mplsDecapInLifsIs(spec, inLifs);
   evpnInLifsIs(spec, inLifs);
   inLifShadowInLifsIs(spec, inLifs);
   chunk.tableIs("arad-lif", inLifs.data());
   layOutTcams(spec, chunk);
   layOutTunnelTcam(spec, chunk);
   layOutGreTcam(spec, chunk);
   // An empty ISID table is left out of the chunk altogether instead of being listed with no data.
   if (auto isid = epniIsidTable(spec); !isid.empty()) chunk.tableIs("arad-epni-isid", isid);

   if (spec.ppmcEntriesPerFap) {
      Hardware::Velk::PpmcTableWriter ppmc(spec.ppmcEntriesPerFap);
      for (Hardware::Velk::FapId f = 0; f < spec.ppmcFaps; ++f) {
         for (std::uint32_t i = 0; i < spec.ppmcEntriesPerFap; ++i)
            ppmc.entryIs(f, i, ppmcLabEntry(f, i));
      }
      chunk.tableIs(ppmcTableName, ppmc.data());
   }

   // Bridged units: a GLEM slot and the EEDB entry at the local out-LIF;
   // routed ones: the ESEM entry of the native VLAN with the out-AC data.
   const std::uint32_t units = subIntfUnits(spec);
   Hardware::Velk::HwTableWriter eedb(eedbAcEntrySize, 4 * spec.subIntfs + 4);
   std::vector<Hardware::Velk::EmEntry> glem;
   SemRegionWriter region;
   // Both tables are declared before any entry is added, so the ESEM one is there even if no unit
   // is routed.
   region.tableIs(spec.semKeyType);
   region.tableIs(semKeyType::esemVdVsi);
   for (std::uint32_t i = 0; i < units; ++i) {
      const SubIntfLabUnit u = subIntfUnit(i);
      const Hardware::Velk::FapId fap = labPortMap(spec, u.port).fapId;
      if (subIntfBridged(u.subIntf)) {
         // The same local out-LIF is the GLEM entry's value and the EEDB index, which is what
         // links the two.
         const std::uint32_t local = subIntfLocalOutlif(spec, u);
         glem.push_back(
             Hardware::Velk::glemEntry(fap, subIntfGlobalOutlif(spec, u.subIntf), local));
         // Three 32-bit words, 12 bytes in the host's byte order. The shift leaves the low five
         // bits of the last word zero: an egress value of 3 is stored as 0x60.
         const std::uint32_t words[3] = {etpsAc_, subIntfVlan(u.subIntf),
                                         subIntfEgressEve(u.subIntf) << 5};
         eedb.entryIs(fap, local, std::as_bytes(std::span(words)));
      } else {
         region.entryIs(semKeyType::esemVdVsi, subIntfEsemKey(u.subIntf), TolmAccel::FapId(fap),
                        subIntfEsemPayload(u.subIntf));
      }
   }
   // Without units there is no EEDB table, while the GLEM table is listed even when empty.
   if (units) {
      chunk.tableIs(spec.fapType == Hardware::Velk::fapTypeJericho2 ? "j2-eedb-ac" : "arad-eedb-ac",
                    eedb.data());
   }
   chunk.tableIs(glemTableName, Hardware::Velk::emTableData(glem));

   for (std::uint32_t i = 0; i < spec.semEntries; ++i) {
      const SemLabEntry e = semEntry(spec, i);
      region.entryIs(spec.semKeyType, e.key, e.fap, e.payload);
   }
   // Unlike the two tables above, this one is declared just when it will have entries.
   if (spec.isemEntries) region.tableIs(semKeyType::isemTcamSharing);
   for (std::uint32_t i = 0; i < spec.isemEntries; ++i) {
      const SemLabEntry e = isemSemEntry(spec, i);
      region.entryIs(semKeyType::isemTcamSharing, e.key, e.fap, e.payload);
   }
   vxlanSemEntriesIs(spec, region);
   tunnelSemEntriesIs(spec, region);
   addSrv6IsemEntries(spec, region);
   mplsDecapSemEntriesIs(spec, region);
   evpnSemEntriesIs(spec, region);
   inLifShadowSemEntriesIs(spec, lab.velkSystemStatus, region);
   // Comes after the last writer has added to the region, since this call hands over its bytes.
   chunk.tableManagerRegionIs(region.bytes());

   // Read after the region has been placed; readers of the lab need it to find the region within
   // the chunk.
   lab.semRegionStart = chunk.tableManagerRegionStart();
   lab.chunk = chunk.chunk();
}

}  // namespace velklab
