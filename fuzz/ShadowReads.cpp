#include "ShadowReads.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "Hardware/Velk/GlemTable.h"
#include "VelkTunnel/Cli/SemAccess.h"

namespace velkfuzz {

namespace {

using namespace Hardware;
using VelkTunnel::SemKey;
using VelkTunnel::SemWalkFap;

void readTable(const Velk::HwTableBase& table) {
   std::vector<std::byte> entry(std::min<std::uint32_t>(table.entrySize(), 256) + 8);
   for (Velk::FapId fap : table.faps()) {
      for (std::uint32_t i = 0; i < table.maxEntries(); ++i) table.readEntry(fap, i, entry);
      table.readEntry(fap, table.maxEntries(), entry);  // one past the end
   }
   table.readEntry(Velk::fapIdNull, 0, entry);
}

// The key with its words changed so that it is most likely absent: a
// neighbour of a walked key, and one with the words a two-word table ignores.
void lookupNear(const VelkTunnel::SemShadowTableReader::PtrConst& reader, TolmAccel::FapId fap,
                const SemKey& key) {
   VelkTunnel::SemKeyWords w = key.words();
   w[0] ^= 1;
   (void)VelkTunnel::semLookup(reader, fap, SemKey(w, key.keyType()));
   w = key.words();
   w[2] = ~w[2];
   w[3] = ~w[3];
   (void)VelkTunnel::semLookup(reader, fap, SemKey(w, key.keyType()));
}

void walkTable(const VelkTunnel::SemShadow::PtrConst& sem, VelkTunnel::SemKeyType keyType) {
   const VelkTunnel::SemShadowTable::PtrConst table = VelkTunnel::semTable(sem, keyType);
   const VelkTunnel::SemShadowTableReader::PtrConst reader = VelkTunnel::semReader(sem, keyType);

   // Every FAP form, without and then with a prefix filter (the first prefix
   // met). The first walk, first FAP without a filter, also looks each walked
   // key up on every FAP of its mask, on the all-FAPs id, on the null id and
   // near the key.
   std::optional<std::uint8_t> firstPrefix;
   bool first = true;
   const auto visit = [&](const SemKey& key, TolmAccel::FapId fap, const VelkTunnel::SemPayload&,
                          const TolmAccel::Fapmask& mask) {
      (void)VelkTunnel::semLookup(reader, fap, key);
      if (!first) return;
      if (!firstPrefix) firstPrefix = key.prefix();
      for (auto f = mask.nextFapId(TolmAccel::FapId::null()); !f.isNull(); f = mask.nextFapId(f))
         (void)VelkTunnel::semLookup(reader, f, key);
      (void)VelkTunnel::semLookup(reader, TolmAccel::FapId::allFaps(), key);
      (void)VelkTunnel::semLookup(reader, TolmAccel::FapId::null(), key);
      lookupNear(reader, fap, key);
   };
   for (SemWalkFap form :
        {SemWalkFap::firstFap, SemWalkFap::allFapsAware, SemWalkFap::allFapsOnly}) {
      for (bool filtered : {false, true}) {
         const std::optional<std::uint8_t> prefix =
             filtered ? std::optional<std::uint8_t>(firstPrefix.value_or(0)) : std::nullopt;
         VelkTunnel::semWalk(table, {form, prefix}, visit);
         first = false;
      }
   }
}

// Keys made from the input's bytes, on every key type a view might ask for,
// tables or not.
void lookupMadeUp(const VelkTunnel::SemShadow::PtrConst& sem, std::span<const std::uint8_t> extra) {
   VelkTunnel::SemKeyWords w{};
   std::memcpy(w.data(), extra.data(), std::min(extra.size(), sizeof w));
   const TolmAccel::FapId faps[] = {TolmAccel::FapId(0), TolmAccel::FapId(1),
                                    TolmAccel::FapId::allFaps(), TolmAccel::FapId::null()};
   for (VelkTunnel::SemKeyType keyType = 0; keyType < 32; ++keyType) {
      const auto reader = VelkTunnel::semReader(sem, keyType);
      for (TolmAccel::FapId fap : faps)
         (void)VelkTunnel::semLookup(reader, fap, SemKey(w, keyType));
   }
   (void)VelkTunnel::semLookup({}, TolmAccel::FapId(0), SemKey(w, 0));  // no reader
}

}  // namespace

void readHwTables(const VelkTunnel::CliHelper& entity) {
   for (const auto& [tableName, table] : entity.hwShadow()->tables()) {
      if (auto t = Pindle::dynamicCast<Velk::HwTableBase>(table)) readTable(*t);
   }
}

void readGlem(VelkTunnel::CliHelper& entity) {
   entity.populateGlemTables();
   if (const auto glem = entity.glemShadow()) {
      Velk::EmIndex index{Velk::glemTableKind, 0, glem->maxEntries()};
      index.handleInitialized();
      (void)glem->shadowEntryRead(index);
   }
}

void readSem(const VelkTunnel::CliHelper& entity, std::span<const std::uint8_t> extra) {
   const VelkTunnel::SemShadow::PtrConst sem = entity.semShadow();
   if (!sem) return;
   for (const auto& [keyType, table] : sem->tables()) walkTable(sem, keyType);
   lookupMadeUp(sem, extra);
}

}  // namespace velkfuzz
