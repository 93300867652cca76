// The first walk after attaching: the chunk freshly mapped, its page faults
// part of the walk, against a plain loop over a fresh mapping of the same
// object.
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "Hardware/VelkTunnel/SemRegionFormat.h"
#include "Ratio.h"
#include "SemChunk.h"
#include "VelkTunnel/Cli/SemAccess.h"

namespace velkbench {

namespace {

using namespace Hardware::VelkTunnel;
namespace sr = semRegion;

std::uint32_t wordAt(const std::byte* p) {
   std::uint32_t v;
   std::memcpy(&v, p, 4);
   return v;
}

WalkSum coldShadowWalk() {
   const auto shadow = semChunk().shadowOver(semChunk().mapAfresh());
   WalkSum sum;
   semWalk(shadow->table(semKeyType), {},
           [&](const SemKey& key, TolmAccel::FapId, const SemPayload& p,
               const TolmAccel::Fapmask&) { sum.add(key.word(0), p); });
   return sum;
}

// The chunk's one table read by hand: its entry records from the table header,
// each counted when its mask holds a FAP.
WalkSum coldPlainLoop() {
   const auto chunk = semChunk().mapAfresh();
   const auto all = chunk->bytes();
   if (all.size() < semChunk().regionStart()) throw std::runtime_error("short chunk");
   const auto bytes = all.subspan(semChunk().regionStart());
   const std::byte* region = bytes.data();
   if (bytes.size() < sr::headerSize + sr::dirRecordSize) throw std::runtime_error("short chunk");
   const std::uint64_t table = wordAt(region + sr::headerSize + sr::dirTableOffsetAt);
   if (table + sr::tableHeaderSize > bytes.size()) throw std::runtime_error("short chunk");
   const std::uint64_t entries = table + wordAt(region + table + sr::tableEntriesOffsetAt);
   const std::uint64_t room = entries < bytes.size() ? (bytes.size() - entries) / sr::entrySize : 0;
   const std::uint64_t count =
       std::min<std::uint64_t>(wordAt(region + table + sr::tableEntryCountAt), room);
   WalkSum sum;
   for (const std::byte* e = region + entries; e != region + entries + count * sr::entrySize;
        e += sr::entrySize) {
      std::uint64_t mask[2];
      std::memcpy(mask, e + sr::entryMaskAt, sizeof mask);
      if ((mask[0] | mask[1]) == 0) continue;
      SemPayload p;
      std::memcpy(&p, e + sr::entryPayloadAt, sizeof p);
      if (!p.isDefault()) sum.add(wordAt(e + sr::entryKeyAt), p);
   }
   return sum;
}

const bool coldWalk = requireRatio("sem_walk_cold_vs_plain", coldShadowWalk, coldPlainLoop, 1.5);

}  // namespace

}  // namespace velkbench
