#pragma once
// One exact-match table of the SEM shadow, read in place from the
// table-manager region. Making one checks the table header against the table's
// extent; every entry read is bounds-checked against it, so a table or an
// entry out of bounds reads as absent. The entry reads are inline: lookups
// and walks call them once per entry.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "Hardware/VelkTunnel/SemRegionFormat.h"
#include "Pindle/Ptr.h"
#include "ShadowLib/TableManager.h"
#include "TolmAccel/FapId.h"
#include "TolmAccel/Fapmask.h"

namespace Hardware::VelkTunnel {

static_assert(std::endian::native == std::endian::little,
              "the shadow chunk is read in the processor's own byte order");

class SemShadowTable : public Pindle::Node {
   PINDLE_HANDLES(SemShadowTable)

   // tableBytes lies inside the region of manager, which keeps the chunk mapped.
   SemShadowTable(SemKeyType keyType, ShadowLib::TableManager::PtrConst manager,
                  std::span<const std::byte> tableBytes);

   SemKeyType keyType() const noexcept { return keyType_; }
   // False when the table header does not fit its extent: the table is empty.
   bool valid() const noexcept { return valid_; }
   // Entries a walk visits: the header's count, cut to the records that lie
   // inside the table (0 for an invalid table).
   std::uint64_t entryCount() const noexcept { return entryCount_; }

   // Entry access for the reader and the walk, by entry index.
   static constexpr std::uint64_t npos = ~std::uint64_t{0};
   // Held in 64-bit words: copying the record with vector moves and reading
   // it back in halves stalls the loads.
   struct EntryHead {
      std::uint64_t key01 = 0;  // w0 | w1 << 32
      std::uint64_t key23 = 0;  // w2 | w3 << 32
      std::uint64_t maskLow = 0;
      std::uint64_t maskHigh = 0;
      SemPayload first;  // the payload of the mask's first FAP
      std::uint32_t moreIndex = 0;

      SemKeyWords key() const noexcept {
         return {static_cast<std::uint32_t>(key01), static_cast<std::uint32_t>(key01 >> 32),
                 static_cast<std::uint32_t>(key23), static_cast<std::uint32_t>(key23 >> 32)};
      }
      bool hasKey(const SemKeyWords& k) const noexcept {
         return ((key01 ^ (k[0] | (std::uint64_t{k[1]} << 32))) |
                 (key23 ^ (k[2] | (std::uint64_t{k[3]} << 32)))) == 0;
      }
      TolmAccel::Fapmask fapmask() const noexcept { return TolmAccel::Fapmask(maskLow, maskHigh); }
   };

   // The head of entry i; false (head zeroed) past the last entry.
   bool entryHead(std::uint64_t i, EntryHead& head) const noexcept {
      if (i >= entryCount_) {
         head = EntryHead{};
         return false;
      }
      const std::byte* p = entries_.data() + i * semRegion::entrySize;
      head.key01 = u64At(p + semRegion::entryKeyAt);
      head.key23 = u64At(p + semRegion::entryKeyAt + 8);
      head.maskLow = u64At(p + semRegion::entryMaskAt);
      head.maskHigh = u64At(p + semRegion::entryMaskAt + 8);
      std::memcpy(&head.first, p + semRegion::entryPayloadAt, sizeof head.first);
      std::memcpy(&head.moreIndex, p + semRegion::entryMoreIndexAt, 4);
      return true;
   }

   // Whether entry i holds exactly these key words (false past the last entry).
   bool entryHasKey(std::uint64_t i, const SemKeyWords& key) const noexcept {
      if (i >= entryCount_) return false;
      const std::byte* p = entries_.data() + i * semRegion::entrySize;
      return ((u64At(p) ^ (key[0] | (std::uint64_t{key[1]} << 32))) |
              (u64At(p + 8) ^ (key[2] | (std::uint64_t{key[3]} << 32)))) == 0;
   }

   // The index of the entry holding exactly these key words, npos when none.
   std::uint64_t find(const SemKeyWords& key) const noexcept {
      if (!slotCount_) return npos;
      const std::uint64_t mask = slotCount_ - 1;
      const std::uint64_t hash = semRegion::keyHash(key);
      const std::uint32_t tag = semRegion::slotTag(hash);
      std::uint64_t s = hash & mask;
      for (std::uint64_t probe = 0; probe < maxProbe_; ++probe, s = (s + 1) & mask) {
         const std::uint32_t w = wordAt(slots_, 4 * s);
         if (w == semRegion::emptySlot) return npos;
         if (w >> semRegion::slotTagShift != tag) continue;
         // entryHasKey is false for an index past the last entry.
         const std::uint32_t i = w & semRegion::slotIndexMask;
         if (entryHasKey(i, key)) return i;
      }
      return npos;
   }

   // Hints for a reader looking many keys up in a known order, a few keys
   // ahead: the line of the key's home slot; then, once that is at hand, the
   // line of the entry it names when that entry may hold the key. No effect
   // on what is read.
   void prefetchSlot(const SemKeyWords& key) const noexcept {
      if (!slotCount_) return;
      const std::uint64_t s = semRegion::keyHash(key) & (slotCount_ - 1);
      __builtin_prefetch(slots_.data() + 4 * s);
   }
   void prefetchEntry(const SemKeyWords& key) const noexcept {
      if (!slotCount_) return;
      const std::uint64_t hash = semRegion::keyHash(key);
      const std::uint32_t w = wordAt(slots_, 4 * (hash & (slotCount_ - 1)));
      if (w == semRegion::emptySlot || w >> semRegion::slotTagShift != semRegion::slotTag(hash))
         return;
      const std::uint32_t i = w & semRegion::slotIndexMask;
      if (i < entryCount_) __builtin_prefetch(entries_.data() + i * semRegion::entrySize);
   }

   // The payload of entry i on fap; the default payload past the last entry,
   // when the entry does not hold fap or that FAP's payload lies outside the
   // payload array. Reads only the mask and the payload.
   SemPayload payloadOf(std::uint64_t i, TolmAccel::FapId fap) const noexcept {
      return i < entryCount_ ? payloadOfChecked(i, fap) : SemPayload{};
   }
   // The same for an index known to be below entryCount().
   SemPayload payloadOfChecked(std::uint64_t i, TolmAccel::FapId fap) const noexcept {
      return payloadOfEntry(entries_.data() + i * semRegion::entrySize, fap);
   }

   // Walks read the entries in place: the record of entry i, null past the
   // last entry. Records follow one another entrySize bytes apart up to
   // entriesEnd().
   const std::byte* entryAt(std::uint64_t i) const noexcept {
      return i < entryCount_ ? entries_.data() + i * semRegion::entrySize : nullptr;
   }
   const std::byte* entriesEnd() const noexcept {
      return entries_.data() + entryCount_ * semRegion::entrySize;
   }
   static SemKeyWords entryKey(const std::byte* e) noexcept {
      SemKeyWords k;
      std::memcpy(k.data(), e + semRegion::entryKeyAt, sizeof k);
      return k;
   }
   static TolmAccel::Fapmask entryMask(const std::byte* e) noexcept {
      return TolmAccel::Fapmask(u64At(e + semRegion::entryMaskAt),
                                u64At(e + semRegion::entryMaskAt + 8));
   }
   // The inline payload of a record that entryAt gave: the payload of its
   // mask's first FAP, and of every FAP for an all-FAPs entry.
   static SemPayload entryFirstPayload(const std::byte* e) noexcept {
      SemPayload out;
      std::memcpy(&out, e + semRegion::entryPayloadAt, sizeof out);
      return out;
   }
   // The payload on fap of a record that entryAt gave.
   SemPayload payloadOfEntry(const std::byte* e, TolmAccel::FapId fap) const noexcept {
      const TolmAccel::Fapmask mask = entryMask(e);
      if (!mask.fapId(fap)) return {};
      // One copy of the three words: assembling them one by one makes the
      // compiler rebuild the returned value through the stack.
      static_assert(sizeof(SemPayload) == semRegion::payloadSize);
      SemPayload out;
      const unsigned below = membersBelow(mask, fap);
      if (below == 0 || mask == TolmAccel::Fapmask::allFaps()) {
         std::memcpy(&out, e + semRegion::entryPayloadAt, sizeof out);
         return out;
      }
      std::uint32_t moreIndex;
      std::memcpy(&moreIndex, e + semRegion::entryMoreIndexAt, 4);
      const std::uint64_t p = std::uint64_t{moreIndex} + below - 1;
      if (p >= payloadCount_) return {};
      std::memcpy(&out, payloads_.data() + p * semRegion::payloadSize, sizeof out);
      return out;
   }

private:
   // Members of mask below fap, a member: none for the first member, which
   // reads inline like the one payload of an all-FAPs entry.
   static unsigned membersBelow(const TolmAccel::Fapmask& mask, TolmAccel::FapId fap) noexcept {
      const unsigned v = fap.value();
      const std::uint64_t belowHigh = v < 64 ? 0 : mask.high() & ((1ull << (v - 64)) - 1);
      const std::uint64_t belowLow = v < 64 ? mask.low() & ((1ull << v) - 1) : mask.low();
      return static_cast<unsigned>(std::popcount(belowLow) + std::popcount(belowHigh));
   }
   static std::uint32_t wordAt(std::span<const std::byte> b, std::uint64_t at) noexcept {
      std::uint32_t v;
      std::memcpy(&v, b.data() + at, 4);
      return v;
   }
   static std::uint64_t u64At(const std::byte* p) noexcept {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      return v;
   }

   SemKeyType keyType_;
   ShadowLib::TableManager::PtrConst manager_;
   bool valid_ = false;
   std::uint64_t entryCount_ = 0;
   std::uint64_t payloadCount_ = 0;
   std::uint64_t slotCount_ = 0;
   std::uint64_t maxProbe_ = 0;
   std::span<const std::byte> slots_;
   std::span<const std::byte> entries_;
   std::span<const std::byte> payloads_;
};

}  // namespace Hardware::VelkTunnel
