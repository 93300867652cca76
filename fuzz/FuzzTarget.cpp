#include "FuzzTarget.h"

#include <algorithm>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/Velk/MdbStatus.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/SemShadowTableReader.h"
#include "TolmShadowLib/EmTableIteratorConst.h"
#include "VelkTunnel/Cli/CliHelper.h"

namespace velkfuzz {

namespace {

using namespace Hardware;

// Bounded so that one input stays fast whatever its counts claim.
constexpr std::uint32_t maxReads = 4096;

void readTable(const Velk::HwTableBase& table) {
   const std::uint32_t entries = std::min(table.maxEntries(), maxReads);
   std::vector<std::byte> entry(std::min<std::uint32_t>(table.entrySize(), 256) + 8);
   for (Velk::FapId fap : table.faps()) {
      for (std::uint32_t i = 0; i < entries; ++i) table.readEntry(fap, i, entry);
      table.readEntry(fap, table.maxEntries(), entry);  // one past the end
   }
   table.readEntry(Velk::fapIdNull, 0, entry);
}

void readGlem(const Velk::GlemTable& glem) {
   const std::uint32_t slots = std::min(glem.maxEntries(), maxReads);
   for (std::uint32_t i = 0; i <= slots; ++i) {
      Velk::EmIndex index{Velk::glemTableKind, 0, i};
      index.handleInitialized();
      (void)glem.shadowEntryRead(index);
   }
}

void readSem(const VelkTunnel::SemShadow& sem) {
   for (const auto& [type, table] : sem.tables()) {
      auto reader = VelkTunnel::semShadowTableReaderFactory(table);
      std::uint32_t n = 0;
      for (TolmShadowLib::EmTableIteratorConst it(table); !it.atEnd() && n < maxReads;
           it.doInc(), ++n) {
         char raw[16] = {};
         it.key(raw);
         VelkTunnel::SemKey key(it.keyWords(), type);
         const TolmAccel::Fapmask mask = it.fapmask();
         for (auto fap = mask.nextFapId(TolmAccel::FapId()); !fap.isNull();
              fap = mask.nextFapId(fap))
            (void)reader->payload(fap, key);
         (void)reader->payload(TolmAccel::FapId(127), key);
      }
   }
}

}  // namespace

void runChunk(std::span<const std::uint8_t> input) {
   if (input.empty()) return;
   static const Pindle::String name = "fuzz-chunk";
   auto gantry = Pindle::make<Gantry::MemoryGantryManager>(Gantry::PlatformType::simulation);
   const std::uint8_t* body = input.data() + 1;
   gantry->chunkIs(
       name, std::vector<std::byte>(reinterpret_cast<const std::byte*>(body),
                                    reinterpret_cast<const std::byte*>(body) + input.size() - 1));
   auto status = Pindle::make<Velk::Status>();
   status->fapTypeIs((input[0] & 1) ? Velk::fapTypeJericho2 : Velk::fapTypeJericho);
   for (Velk::FapId f = 0; f < (input[0] >> 1 & 7); ++f) status->fapIs(f, "Fap");
   auto mdb = Pindle::make<Velk::MdbStatus>();

   std::vector<void*> args(50, nullptr);
   Pindle::String entityName = name;
   int fd = -1;
   auto parser = VelkTunnel::LabelSharing::InLifParser::inLifParser();
   args[0] = &entityName;
   args[1] = gantry.ptr();
   args[7] = status.ptr();
   args[8] = mdb.ptr();
   args[37] = &fd;
   args[39] = &parser;
   VelkTunnel::CliHelper* raw = nullptr;
   VelkTunnel::CliHelper::genericIfConstructFromCtorArgs(&raw, args);
   auto entity = VelkTunnel::CliHelper::Ptr::adopt(raw);
   if (!entity->doInit()) return;

   for (const auto& [tableName, table] : entity->hwShadow()->tables()) {
      if (auto t = Pindle::dynamicCast<Velk::HwTableBase>(table)) readTable(*t);
   }
   if (entity->glemShadow()) readGlem(*entity->glemShadow());
   if (entity->semShadow()) readSem(*entity->semShadow());
}

}  // namespace velkfuzz
