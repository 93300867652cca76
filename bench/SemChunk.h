#pragma once
// The exact-match table the SEM benchmarks read: the full lab's 262,144
// attachment-circuit entries, each on one of four FAPs, in the lab's chunk
// published as a POSIX shared-memory object and mapped as the switch maps it.

#include <cstdint>
#include <string>
#include <vector>

#include "Gantry/Gantry.h"
#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "Hardware/VelkTunnel/SemShadow.h"
#include "Hardware/VelkTunnel/SemShadowTable.h"
#include "TolmAccel/FapId.h"
#include "TolmAccel/Fapmask.h"

namespace velkbench {

inline constexpr Hardware::VelkTunnel::SemKeyType semKeyType = 4;

// What a walk gives, for the check of walks against their baselines: the
// entries visited and a sum of their first key words and first payload words.
struct WalkSum {
   std::uint64_t count = 0;
   std::uint64_t checksum = 0;

   void add(std::uint32_t w0, const Hardware::VelkTunnel::SemPayload& p) noexcept {
      ++count;
      checksum += std::uint64_t{w0} + p.p0;
   }
   friend bool operator==(const WalkSum&, const WalkSum&) = default;
};

struct SemLookup {
   Hardware::VelkTunnel::SemKeyWords key;
   TolmAccel::FapId fap;
};

struct SemEntry {
   Hardware::VelkTunnel::SemKeyWords key;
   TolmAccel::FapId fap;
   Hardware::VelkTunnel::SemPayload payload;
};

class SemChunk {
public:
   SemChunk();
   ~SemChunk();
   SemChunk(const SemChunk&) = delete;
   SemChunk& operator=(const SemChunk&) = delete;

   // The published object mapped anew: no page of it touched yet.
   Gantry::GantryChunk::Ptr mapAfresh() const;
   // A shadow over a mapping's exact-match region; its key type 4 table is
   // what the walks read.
   Hardware::VelkTunnel::SemShadow::Ptr shadowOver(const Gantry::GantryChunk::Ptr& chunk) const;
   // Where the exact-match region starts in the chunk.
   std::uint64_t regionStart() const noexcept { return regionStart_; }

   // The entries in the table's order.
   const std::vector<SemEntry>& entries() const noexcept { return entries_; }
   // One lookup per entry in random order: half ask a key on its FAP, a
   // quarter a key on another FAP only, a quarter a key not in the table.
   const std::vector<SemLookup>& lookups() const noexcept { return lookups_; }
   // The shadow over one mapping that stays: the hot walks and the lookups.
   const Hardware::VelkTunnel::SemShadow::Ptr& shadow() const noexcept { return shadow_; }
   Hardware::VelkTunnel::SemShadowTable::PtrConst table() const {
      return shadow_->table(semKeyType);
   }

private:
   std::string name_;
   std::uint64_t regionStart_;
   std::vector<SemEntry> entries_;
   std::vector<SemLookup> lookups_;
   Hardware::VelkTunnel::SemShadow::Ptr shadow_;
};

// Made on first use, removed at exit.
const SemChunk& semChunk();

// The walk as a view makes it, in a file of its own (SemWalkView.cpp): the
// shared walk inlined among other code, over the shadow, with the key class
// of the table's key type.
WalkSum walkAsAView(const Hardware::VelkTunnel::SemShadow::PtrConst& shadow);

}  // namespace velkbench
