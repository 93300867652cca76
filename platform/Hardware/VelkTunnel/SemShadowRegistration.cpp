/*
 * Checks the region header, then walks the directory and gives each accepted record's bytes, as a
 * view, to a new SemShadowTable, which checks its own table header. The manager goes along with
 * each table, since the views point into its region.
 */
#include "Hardware/VelkTunnel/SemShadowRegistration.h"

#include <cstring>

#include "Hardware/VelkTunnel/SemRegionFormat.h"

namespace Hardware::VelkTunnel {

namespace {

std::uint32_t wordAt(std::span<const std::byte> b, std::uint64_t at) noexcept {
   std::uint32_t v;
   std::memcpy(&v, b.data() + at, 4);
   return v;
}

}  // namespace

void registerSemShadowTables(const ShadowLib::TableManager::Ptr& tableManager,
                             const SemShadow::Ptr& semShadow, const Velk::Status::PtrConst&,
                             const FapRevProperties::PtrConst&) {
   using namespace semRegion;
   if (!semShadow) return;
   // Cleared before the region is checked, so a rejected region leaves an empty shadow instead of
   // the old tables.
   semShadow->tableDelAll();
   if (!tableManager) return;
   const auto area = tableManager->region();
   // The size test comes first because wordAt does no bounds check.
   if (area.size() < headerSize || wordAt(area, magicAt) != magic ||
       wordAt(area, versionAt) != version) {
      return;
   }
   const std::uint64_t regionSize = wordAt(area, regionSizeAt);
   if (regionSize < headerSize || regionSize > area.size()) return;
   const auto region = area.first(regionSize);
   const std::uint64_t count = wordAt(region, tableCountAt);
   // Keeps every record read below inside the region.
   if (count > (regionSize - headerSize) / dirRecordSize) return;

   for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint64_t rec = headerSize + i * dirRecordSize;
      const SemKeyType keyType = wordAt(region, rec + dirKeyTypeAt);
      const std::uint64_t offset = wordAt(region, rec + dirTableOffsetAt);
      const std::uint64_t size = wordAt(region, rec + dirTableSizeAt);
      // Testing the offset first keeps the subtraction from wrapping.
      if (offset > regionSize || size > regionSize - offset) continue;
      if (semShadow->tableHas(keyType)) continue;
      semShadow->tableIs(keyType, Pindle::make<SemShadowTable>(keyType, tableManager,
                                                               region.subspan(offset, size)));
   }
}

}  // namespace Hardware::VelkTunnel
