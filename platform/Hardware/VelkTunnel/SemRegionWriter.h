#pragma once
// Agent side: lays out the exact-match tables of the table-manager region
// from (key type, key words, per-FAP payloads) entries. The shadow-chunk
// writer places the bytes in a chunk; tests and benchmarks build regions here.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "TolmAccel/FapId.h"

namespace Hardware::VelkTunnel {

class SemRegionWriter {
public:
   // A table of that key type, possibly left empty.
   void tableIs(SemKeyType keyType);
   // Adds or replaces the key's payload on one FAP; an all-FAPs entry of the
   // key becomes a per-FAP entry holding this FAP only. The all-FAPs id 127
   // makes an all-FAPs entry; the null FAP is ignored.
   void entryIs(SemKeyType keyType, const SemKeyWords& key, TolmAccel::FapId fap,
                const SemPayload& payload);
   // The key's entry is the same on every FAP (full mask, read on FAP 127).
   void allFapsEntryIs(SemKeyType keyType, const SemKeyWords& key, const SemPayload& payload);

   // The region: header, directory in ascending key type, tables with entries
   // in ascending key words. Throws std::length_error past 4 GiB, or for a
   // table of semRegion::entryCountLimit entries or more.
   std::vector<std::byte> bytes() const;

private:
   struct Entry {
      bool allFaps = false;
      SemPayload shared;
      std::map<std::uint8_t, SemPayload> perFap;
   };
   using Table = std::map<SemKeyWords, Entry>;
   std::map<SemKeyType, Table> tables_;
};

}  // namespace Hardware::VelkTunnel
