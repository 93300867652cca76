/*
 * Maps a published lab's chunk read-only, puts a shadow over its exact-match region and derives
 * reference entries and a lookup mix from the same lab spec. The constructor does this once, and
 * callers share the result through a function-local static. Cold walks call the mapping and shadow
 * steps again to get a fresh mapping.
 */
#include "SemChunk.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "Gantry/PosixShmManager.h"
#include "Hardware/VelkTunnel/SemShadowRegistration.h"
#include "LabEntries.h"
#include "PublishedLabs.h"
#include "ShadowLib/TableManager.h"

namespace velkbench {

using namespace Hardware::VelkTunnel;
using TolmAccel::FapId;

namespace {

// A key no entry has: key bit 41 is above every inner VID.
SemKeyWords absentKeyOf(const SemKeyWords& key) {
   SemKeyWords k = key;
   k[1] |= 0x200;
   return k;
}

}  // namespace

SemChunk::SemChunk() {
   const velklab::PublishedLab& lab = publishedLab(velklab::fullLab());
   const velklab::LabSpec& spec = lab.lab().spec;
   if (spec.semKeyType != semKeyType)
      throw std::runtime_error("the lab's table is another key type");
   name_ = lab.name();
   regionStart_ = lab.lab().semRegionStart;
   // Needs the two members set above: mapping reads name_, and the shadow starts at regionStart_.
   shadow_ = shadowOver(mapAfresh());

   std::vector<SemEntry> byPosition;
   for (std::uint32_t i = 0; i < spec.semEntries; ++i) {
      const velklab::SemLabEntry e = velklab::semEntry(spec, i);
      byPosition.push_back({e.key, e.fap, e.payload});
   }
   // Only this copy is sorted; byPosition is shuffled below to pick each lookup's kind.
   entries_ = byPosition;
   std::sort(entries_.begin(), entries_.end(),
             [](const SemEntry& a, const SemEntry& b) { return a.key < b.key; });

   // The fixed seed repeats the same lookups on every run.
   std::mt19937_64 rng(42);
   std::shuffle(byPosition.begin(), byPosition.end(), rng);
   const std::uint32_t fapCount = spec.fapCount;
   for (std::size_t n = 0; n < byPosition.size(); ++n) {
      const SemEntry& e = byPosition[n];
      if (n % 4 < 2) {
         lookups_.push_back({e.key, e.fap});
      } else if (n % 4 == 2) {
         // The added offset is 1 to fapCount - 1, so the result never equals the entry's own FAP:
         // with four FAPs, FAP 3 and a remainder of 2 give 6 % 4 = 2. Needs at least two FAPs.
         const auto other = (e.fap.value() + 1 + rng() % (fapCount - 1)) % fapCount;
         lookups_.push_back({e.key, FapId(static_cast<std::uint32_t>(other))});
      } else {
         lookups_.push_back({absentKeyOf(e.key), e.fap});
      }
   }
   // Without this second shuffle the kinds would repeat every four lookups.
   std::shuffle(lookups_.begin(), lookups_.end(), rng);
}

SemChunk::~SemChunk() = default;

Gantry::GantryChunk::Ptr SemChunk::mapAfresh() const {
   const auto manager = Pindle::make<Gantry::PosixShmGantryManager>();
   auto chunk =
       manager->createChunk(name_, 0, Gantry::ChunkMode::readOnly, Gantry::DmamemMode::none);
   if (!chunk) throw std::runtime_error("cannot map the chunk /" + name_);
   return chunk;
}

SemShadow::Ptr SemChunk::shadowOver(const Gantry::GantryChunk::Ptr& chunk) const {
   // The region runs to the chunk's end; its start and size must fit 32 bits.
   const auto size = static_cast<std::uint32_t>(chunk->size() - regionStart_);
   auto manager = ShadowLib::TableManager::TableManagerIs(
       "VelkTunnel", chunk, static_cast<std::uint32_t>(regionStart_), size);
   auto shadow = Pindle::make<SemShadow>("SemShadow");
   registerSemShadowTables(manager, shadow, nullptr, nullptr);
   if (!shadow->table(semKeyType)) throw std::runtime_error("the chunk has no table");
   return shadow;
}

const SemChunk& semChunk() {
   // If the constructor throws, the next call tries again.
   static const SemChunk chunk;
   return chunk;
}

}  // namespace velkbench
