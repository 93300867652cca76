/*
 * Turns parsed shadow state into the bytes of one shadow chunk. For each kind of table a
 * short-lived writer collects the entries, and its finished bytes go to the one chunk writer under
 * the table's name; the TCAM helper gets the chunk writer itself. The order of the blocks is
 * therefore the order in which tables are handed over. Nothing is caught here, so an exception
 * from a writer drops the partial chunk.
 */
#include "ChunkLayout.h"

#include "Hardware/Velk/GlemTableWriter.h"
#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/Velk/PpmcTableWriter.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/GlemTableFactory.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"

namespace velkshow {

std::vector<std::byte> layOutChunk(const ShadowState& shadows) {
   Hardware::VelkTunnel::ShadowChunkWriter chunk;
   for (const TableState& t : shadows.tables) {
      Hardware::Velk::HwTableWriter table(t.entrySize, t.entriesPerFap);
      for (const TableFapState& f : t.faps) {
         // The fap is announced before its entries, so one listed without entries still reaches
         // the writer.
         table.fapIs(f.fap);
         for (const TableEntryState& e : f.entries) table.entryIs(f.fap, e.index, e.bytes);
      }
      chunk.tableIs(t.name, table.data());
   }
   if (shadows.aradLif) {
      Hardware::VelkTunnel::AradIhpLifTableWriter lifs(shadows.aradLif->entriesPerBank);
      for (const AradLifState& e : shadows.aradLif->entries) lifs.lifEntryIs(e.lif, e.entry);
      chunk.tableIs(aradLifTableName, lifs.data());
   }
   if (shadows.ppmc) {
      Hardware::Velk::PpmcTableWriter ppmc(shadows.ppmc->entriesPerFap);
      for (const PpmcFapState& f : shadows.ppmc->faps) {
         ppmc.fapIs(f.fap);
         for (const PpmcEntryState& e : f.entries) ppmc.entryIs(f.fap, e.index, e.entry);
      }
      chunk.tableIs(Hardware::VelkTunnel::ppmcTableName, ppmc.data());
   }
   if (shadows.eedbAc) {
      Hardware::Velk::HwTableWriter eedb(Hardware::VelkTunnel::eedbAcEntrySize,
                                         shadows.eedbAc->entriesPerFap);
      // This list is flat, so the fap is announced again for each entry, even when several entries
      // share one.
      for (const EedbAcState& e : shadows.eedbAc->entries) {
         eedb.fapIs(e.fap);
         eedb.entryIs(e.fap, e.outAcIndex, std::as_bytes(std::span(e.format.words)));
      }
      chunk.tableIs(shadows.eedbAc->name, eedb.data());
   }

   layOutTcamShadows(shadows.tcam, chunk);

   std::vector<Hardware::Velk::EmEntry> slots;
   slots.reserve(shadows.glem.size());
   for (const GlemSlotState& g : shadows.glem) {
      slots.push_back(Hardware::Velk::glemEntry(g.fap, g.globalOutlif, g.localOutlif));
   }
   chunk.tableIs(Hardware::VelkTunnel::glemTableName, Hardware::Velk::emTableData(slots));

   // A key type listed in exactMatchTables is enough to get a region, even with no entries.
   if (!shadows.exactMatch.empty() || !shadows.exactMatchTables.empty()) {
      Hardware::VelkTunnel::SemRegionWriter region;
      for (auto keyType : shadows.exactMatchTables) region.tableIs(keyType);
      for (const SemEntryState& e : shadows.exactMatch) {
         // An entry for all faps goes in once and its faps list is not looked at. Otherwise faps
         // {1, 2} gives two entries with the same key and payload.
         if (e.allFaps) {
            region.allFapsEntryIs(e.keyType, e.key, e.payload);
            continue;
         }
         for (std::uint8_t fap : e.faps) {
            region.entryIs(e.keyType, e.key, TolmAccel::FapId(fap), e.payload);
         }
      }
      chunk.tableManagerRegionIs(region.bytes());
   }
   return chunk.chunk();
}

}  // namespace velkshow
