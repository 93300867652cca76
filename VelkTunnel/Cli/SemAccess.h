#pragma once
// How every view reads the exact-match (ISEM/ESEM) shadow: the table of a key
// type, a reader over it, keyed lookups on one FAP and the one walk over a
// table's entries with the FAP each entry is read on. Nothing is cached
// between operations: each fetches its table and makes its reader anew.

#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "Hardware/VelkTunnel/SemShadow.h"
#include "Hardware/VelkTunnel/SemShadowTable.h"
#include "Hardware/VelkTunnel/SemShadowTableReader.h"
#include "TolmAccel/FapId.h"
#include "TolmAccel/Fapmask.h"
#include "TolmShadowLib/EmTableIteratorConst.h"

namespace Hardware::VelkTunnel {

// The table of a key type; null without a shadow or without a table.
SemShadowTable::PtrConst semTable(const SemShadow::PtrConst& shadow, SemKeyType keyType);

// A reader over the table of a key type; without a table it holds no entries.
SemShadowTableReader::Ptr semReader(const SemShadow::PtrConst& shadow, SemKeyType keyType);

// The payload of key on fap; the default payload when the key is absent on
// that FAP or there is no reader.
inline SemPayload semLookup(const SemShadowTableReader::PtrConst& reader, TolmAccel::FapId fap,
                            const SemKey& key) noexcept {
   return reader ? reader->payload(fap, key) : SemPayload{};
}

// Whether a payload stands for an entry (the default payload does not).
constexpr bool semPresent(const SemPayload& payload) noexcept {
   return !SemPayload::isEq(payload, SemPayload{});
}

// The IPv6 VTEP and multicast keys use all four key words; every other key
// object takes w0 and w1 with w2 = w3 = 0.
constexpr bool semKeyUsesAllWords(SemKeyType keyType) noexcept {
   return keyType >= semKeyType::isemVxlanVtep6Msb && keyType <= semKeyType::isemVxlanMcastSgi;
}

// The key object of class Key made from a walked entry's 16 raw key bytes.
template <class Key = SemKey>
Key semKeyFromRaw(const char (&raw)[16], SemKeyType keyType) noexcept {
   std::uint32_t w[4];
   std::memcpy(w, raw, sizeof w);
   const bool all = semKeyUsesAllWords(keyType);
   return Key(w[0], w[1], all ? w[2] : 0, all ? w[3] : 0, keyType);
}

// The FAP a walk reads each entry on.
enum class SemWalkFap : std::uint8_t {
   // The first FAP of the entry's mask.
   firstFap,
   // The all-FAPs id 127 for an entry held by every FAP, else the first FAP.
   allFapsAware,
   // The all-FAPs id 127; entries not held by every FAP are skipped.
   allFapsOnly,
};

// What a walk reads: the FAP form, an optional key prefix (key bits 42 to
// 49) that every visited entry must carry, and whether entries whose payload
// on the chosen FAP is the default payload are visited too.
struct SemWalkOptions {
   SemWalkFap fap = SemWalkFap::firstFap;
   std::optional<std::uint8_t> prefix;
   bool withDefaultPayloads = false;
};

// Walks table in the table's order. For every entry that passes the options
// and whose payload on the chosen FAP is not the default payload (unless the
// options ask for those too), calls
// visit(const Key& key, TolmAccel::FapId fap, const SemPayload& payload,
// const TolmAccel::Fapmask& mask). A visit that returns bool ends the walk by
// returning false. The key object is of class Key with the table's key type.
// A null table visits nothing.
template <class Key = SemKey, class Visit>
void semWalk(const SemShadowTable::PtrConst& table, const SemWalkOptions& options, Visit&& visit) {
   if (!table) return;
   const SemKeyType keyType = table->keyType();
   constexpr TolmAccel::Fapmask all = TolmAccel::Fapmask::allFaps();
   const TolmAccel::FapId allFapsId = TolmAccel::FapId::allFaps();
   // Finds a key object whose words differ from its entry's (w2 or w3 set in
   // a table whose keys take two words): that key is read like any lookup.
   SemShadowTableReader::Ptr reader;
   const bool allWords = semKeyUsesAllWords(keyType);
   const SemWalkFap form = options.fap;
   const bool byPrefix = options.prefix.has_value();
   const std::uint8_t prefix = options.prefix.value_or(0);
   const bool skipDefault = !options.withDefaultPayloads;
   for (TolmShadowLib::EmTableIteratorConst it(table); !it.atEnd(); it.doInc()) {
      const TolmAccel::Fapmask mask = it.fapmask();
      const bool everyFap = TolmAccel::Fapmask::isEq(mask, all);
      if (form == SemWalkFap::allFapsOnly && !everyFap) continue;
      char raw[16] = {};
      it.key(raw);
      const Key key = semKeyFromRaw<Key>(raw, keyType);
      if (byPrefix && key.prefix() != prefix) continue;
      const TolmAccel::FapId fap = form != SemWalkFap::firstFap && everyFap
                                       ? allFapsId
                                       : mask.nextFapId(TolmAccel::FapId::null());
      // The walked entry's own payload is the reader's payload(fap, key) when
      // the key object has the entry's words: no need to find the key again.
      // Every form reads the mask's first FAP or the all-FAPs id on an entry
      // held by every FAP, both of which read the entry's inline payload.
      // The key has its entry's words unless a two-word key drops a set w2 or
      // w3. Test the raw words: comparing the key's words with the entry's
      // reloads them whole just after they were stored in pieces, a
      // store-forwarding stall on every entry.
      std::uint32_t high[2];
      std::memcpy(high, raw + 8, sizeof high);
      SemPayload payload;
      if (allWords || (high[0] | high[1]) == 0) [[likely]] {
         payload = it.firstFapPayload();
      } else {
         if (!reader) reader = semShadowTableReaderFactory(table);
         payload = reader->payload(fap, key);
      }
      if (skipDefault && !semPresent(payload)) continue;
      if constexpr (std::is_same_v<
                        std::invoke_result_t<Visit&, const Key&, TolmAccel::FapId,
                                             const SemPayload&, const TolmAccel::Fapmask&>,
                        bool>) {
         if (!visit(key, fap, payload, mask)) return;
      } else {
         visit(key, fap, payload, mask);
      }
   }
}

// The same over the table of a key type of the shadow.
template <class Key = SemKey, class Visit>
void semWalk(const SemShadow::PtrConst& shadow, SemKeyType keyType, const SemWalkOptions& options,
             Visit&& visit) {
   semWalk<Key>(semTable(shadow, keyType), options, std::forward<Visit>(visit));
}

}  // namespace Hardware::VelkTunnel
