#include "Hardware/VelkTunnel/SemShadowTable.h"

namespace Hardware::VelkTunnel {

namespace {

// [offset, offset + size) lies inside a span of length total.
bool fits(std::uint64_t offset, std::uint64_t size, std::uint64_t total) noexcept {
   return offset <= total && size <= total - offset;
}

// How many records of a size, of at most count, lie between offset and total.
std::uint64_t recordsInside(std::uint64_t offset, std::uint64_t count, std::uint64_t size,
                            std::uint64_t total) noexcept {
   if (offset > total) return 0;
   const std::uint64_t room = (total - offset) / size;
   return count < room ? count : room;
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
   const std::uint64_t payloadsOffset = wordAt(tableBytes, tablePayloadsOffsetAt);
   const std::uint64_t payloadCount = wordAt(tableBytes, tablePayloadCountAt);
   if (slotCount && !std::has_single_bit(slotCount)) return;
   if (!fits(slotsOffset, 4 * slotCount, size)) return;
   if (entriesOffset > size || payloadsOffset > size) return;
   // Records cut off by the table's end read as absent, like entries beyond the count.
   entryCount_ = recordsInside(entriesOffset, count, entrySize, size);
   payloadCount_ = recordsInside(payloadsOffset, payloadCount, payloadSize, size);
   slots_ = tableBytes.subspan(slotsOffset, 4 * slotCount);
   entries_ = tableBytes.subspan(entriesOffset, entryCount_ * entrySize);
   payloads_ = tableBytes.subspan(payloadsOffset, payloadCount_ * payloadSize);
   slotCount_ = slotCount;
   maxProbe_ = maxProbe < slotCount ? maxProbe : slotCount;
   valid_ = true;
}

}  // namespace Hardware::VelkTunnel
