#include "SemChunk.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>

#include "Gantry/PosixShmManager.h"
#include "Gantry/ShmPublisher.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/SemShadowRegistration.h"
#include "ShadowLib/TableManager.h"

namespace velkbench {

using namespace Hardware::VelkTunnel;
using TolmAccel::FapId;

namespace {

constexpr unsigned fapCount = 8;

// Attachment-circuit keys: VLAN domain, tag format, outer and inner VID.
SemKeyWords keyOf(std::uint32_t i) {
   const std::uint64_t v = (i & 0x1ff) | (3u << 9) | (std::uint64_t{(i >> 9) & 0xfff} << 11) |
                           (std::uint64_t{(i >> 21) & 0xfff} << 23);
   return {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32), 0, 0};
}

// A key no entry has: key bit 41 is above every inner VID.
SemKeyWords absentKeyOf(std::uint32_t i) {
   SemKeyWords k = keyOf(i);
   k[1] |= 0x200;
   return k;
}

}  // namespace

SemChunk::SemChunk() : name_("velk-bench-sem-" + std::to_string(getpid())) {
   std::mt19937_64 rng(42);
   SemRegionWriter writer;
   std::map<SemKeyWords, SemEntry> byKey;
   for (std::uint32_t i = 0; i < semEntryCount; ++i) {
      const SemEntry e{keyOf(i), FapId(static_cast<std::uint32_t>(rng() % fapCount)),
                       SemPayload{i << 4 | 1, i, 0}};
      writer.entryIs(semKeyType, e.key, e.fap, e.payload);
      byKey.emplace(e.key, e);
   }
   if (!Gantry::shmPublish(name_, writer.bytes()))
      throw std::runtime_error("cannot publish the chunk /" + name_);
   shadow_ = shadowOver(mapAfresh());

   for (const auto& [key, e] : byKey) entries_.push_back(e);
   std::vector<std::uint32_t> order(semEntryCount);
   for (std::uint32_t i = 0; i < semEntryCount; ++i) order[i] = i;
   std::shuffle(order.begin(), order.end(), rng);
   for (std::uint32_t n = 0; n < semEntryCount; ++n) {
      const std::uint32_t i = order[n];
      const SemEntry& e = byKey.at(keyOf(i));
      if (n % 4 < 2) {
         lookups_.push_back({e.key, e.fap});
      } else if (n % 4 == 2) {
         const auto other = (e.fap.value() + 1 + rng() % (fapCount - 1)) % fapCount;
         lookups_.push_back({e.key, FapId(static_cast<std::uint32_t>(other))});
      } else {
         lookups_.push_back({absentKeyOf(i), e.fap});
      }
   }
   std::shuffle(lookups_.begin(), lookups_.end(), rng);
}

SemChunk::~SemChunk() {
   Gantry::shmUnlink(name_);
}

Gantry::GantryChunk::Ptr SemChunk::mapAfresh() const {
   const auto manager = Pindle::make<Gantry::PosixShmGantryManager>();
   auto chunk =
       manager->createChunk(name_, 0, Gantry::ChunkMode::readOnly, Gantry::DmamemMode::none);
   if (!chunk) throw std::runtime_error("cannot map the chunk /" + name_);
   return chunk;
}

SemShadow::Ptr SemChunk::shadowOver(const Gantry::GantryChunk::Ptr& chunk) {
   const auto size = static_cast<std::uint32_t>(chunk->size());
   auto manager = ShadowLib::TableManager::TableManagerIs("VelkTunnel", chunk, 0, size);
   auto shadow = Pindle::make<SemShadow>("SemShadow");
   registerSemShadowTables(manager, shadow, nullptr, nullptr);
   if (!shadow->table(semKeyType)) throw std::runtime_error("the chunk has no table");
   return shadow;
}

const SemChunk& semChunk() {
   static const SemChunk chunk;
   return chunk;
}

}  // namespace velkbench
