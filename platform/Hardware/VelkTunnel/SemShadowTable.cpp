#include "Hardware/VelkTunnel/SemShadowTable.h"

#include <bit>
#include <cstring>

#include "Hardware/VelkTunnel/SemRegionFormat.h"

namespace Hardware::VelkTunnel {

static_assert(std::endian::native == std::endian::little,
              "the shadow chunk is read in the processor's own byte order");

namespace {

std::uint32_t wordAt(std::span<const std::byte> b, std::uint64_t at) noexcept {
   std::uint32_t v;
   std::memcpy(&v, b.data() + at, 4);
   return v;
}

// [offset, offset + size) lies inside a span of length total.
bool fits(std::uint64_t offset, std::uint64_t size, std::uint64_t total) noexcept {
   return offset <= total && size <= total - offset;
}

}  // namespace

SemShadowTable::SemShadowTable(SemKeyType keyType, ShadowLib::TableManager::PtrConst manager,
                               std::span<const std::byte> tableBytes)
    : keyType_(keyType), manager_(std::move(manager)) {
   using namespace semRegion;
   const std::uint64_t size = tableBytes.size();
   if (size < tableHeaderSize) return;
   if (wordAt(tableBytes, tableKeyTypeAt) != keyType) return;
   const std::uint64_t count = wordAt(tableBytes, tableEntryCountAt);
   const std::uint64_t slotCount = wordAt(tableBytes, tableSlotCountAt);
   const std::uint64_t maxProbe = wordAt(tableBytes, tableMaxProbeAt);
   const std::uint64_t slotsOffset = wordAt(tableBytes, tableSlotsOffsetAt);
   const std::uint64_t entriesOffset = wordAt(tableBytes, tableEntriesOffsetAt);
   const std::uint64_t entriesSize = wordAt(tableBytes, tableEntriesSizeAt);
   if (slotCount && !std::has_single_bit(slotCount)) return;
   if (!fits(slotsOffset, 4 * slotCount, size) || !fits(entriesOffset, entriesSize, size)) return;
   slots_ = tableBytes.subspan(slotsOffset, 4 * slotCount);
   entries_ = tableBytes.subspan(entriesOffset, entriesSize);
   slotCount_ = slotCount;
   maxProbe_ = maxProbe < slotCount ? maxProbe : slotCount;
   entryCount_ = static_cast<std::uint32_t>(count);
   valid_ = true;
}

bool SemShadowTable::entryHead(std::uint64_t at, EntryHead& head) const noexcept {
   using namespace semRegion;
   const std::uint64_t total = entries_.size();
   if (!fits(at, entryFixedSize, total)) {
      head = EntryHead{};
      return false;
   }
   const std::byte* p = entries_.data() + at;
   std::memcpy(head.key.data(), p + entryKeyAt, 16);
   std::memcpy(head.mask.data(), p + entryMaskAt, 16);
   std::memcpy(&head.payloadCount, p + entryCountAt, 4);
   if ((total - at - entryFixedSize) / payloadSize < head.payloadCount) {
      head = EntryHead{};
      return false;
   }
   return true;
}

std::uint64_t SemShadowTable::nextEntry(std::uint64_t at, const EntryHead& head) const noexcept {
   const std::uint64_t next =
       at + semRegion::entryFixedSize + semRegion::payloadSize * std::uint64_t{head.payloadCount};
   return next < entries_.size() ? next : npos;
}

std::uint32_t SemShadowTable::slot(std::uint64_t i) const noexcept {
   return wordAt(slots_, 4 * i);
}

std::uint64_t SemShadowTable::find(const SemKeyWords& key) const noexcept {
   if (!slotCount_) return npos;
   const std::uint64_t mask = slotCount_ - 1;
   std::uint64_t s = semRegion::keyHash(key) & mask;
   for (std::uint64_t probe = 0; probe < maxProbe_; ++probe, s = (s + 1) & mask) {
      const std::uint32_t at = slot(s);
      if (at == semRegion::emptySlot) return npos;
      if (fits(at, 16, entries_.size()) && std::memcmp(entries_.data() + at, key.data(), 16) == 0) {
         return at;
      }
   }
   return npos;
}

SemPayload SemShadowTable::payloadAt(std::uint64_t at, const EntryHead& head,
                                     TolmAccel::FapId fap) const noexcept {
   if (fap.isNull()) return {};
   const TolmAccel::Fapmask mask = head.fapmask();
   if (!mask.fapId(fap)) return {};
   std::uint64_t rank = 0;
   if (mask == TolmAccel::Fapmask::allFaps() && head.payloadCount == 1) {
      rank = 0;
   } else if (head.payloadCount == mask.fapIds()) {
      const unsigned v = fap.value();
      rank = v < 64 ? std::popcount(mask.low() & ((1ull << v) - 1))
                    : std::popcount(mask.low()) +
                          std::popcount(mask.high() & ((1ull << (v - 64)) - 1));
   } else {
      return {};
   }
   // entryHead has checked that every payload of the entry lies in the area.
   const std::uint64_t p = at + semRegion::entryFixedSize + semRegion::payloadSize * rank;
   if (!fits(p, semRegion::payloadSize, entries_.size())) return {};
   return {wordAt(entries_, p), wordAt(entries_, p + 4), wordAt(entries_, p + 8)};
}

}  // namespace Hardware::VelkTunnel
