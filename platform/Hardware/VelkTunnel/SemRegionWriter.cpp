/*
 * Collects entries in ordered maps, then lays them out as one region of little-endian words. The
 * setters only change the maps; bytes() leaves them as they are and builds the whole region anew
 * on each call. Sizes and offsets are known only once the tables are written, so the region size
 * and the directory are zero-filled first and patched afterwards.
 */
#include "Hardware/VelkTunnel/SemRegionWriter.h"

#include <bit>
#include <limits>
#include <stdexcept>

#include "Hardware/VelkTunnel/SemRegionFormat.h"

namespace Hardware::VelkTunnel {

void SemRegionWriter::tableIs(SemKeyType keyType) {
   // The lookup itself creates the table when absent and keeps the entries of an existing one.
   tables_[keyType];
}

void SemRegionWriter::entryIs(SemKeyType keyType, const SemKeyWords& key, TolmAccel::FapId fap,
                              const SemPayload& payload) {
   if (fap.isNull()) return;
   if (fap == TolmAccel::FapId::allFaps()) return allFapsEntryIs(keyType, key, payload);
   Entry& e = tables_[keyType][key];
   // Without this reset the entry would stay marked all-FAPs, and bytes() would write the shared
   // payload and ignore perFap.
   if (e.allFaps) e = Entry{};
   e.perFap[fap.value()] = payload;
}

void SemRegionWriter::allFapsEntryIs(SemKeyType keyType, const SemKeyWords& key,
                                     const SemPayload& payload) {
   Entry& e = tables_[keyType][key];
   e = Entry{};
   e.allFaps = true;
   e.shared = payload;
}

namespace {

class Out {
public:
   std::uint64_t size() const noexcept { return bytes_.size(); }
   void word(std::uint32_t v) {
      std::byte b[4];
      for (int i = 0; i < 4; ++i) b[i] = static_cast<std::byte>((v >> (8 * i)) & 0xff);
      bytes_.insert(bytes_.end(), b, b + 4);
   }
   void wordAt(std::uint64_t at, std::uint32_t v) {
      for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::byte>((v >> (8 * i)) & 0xff);
   }
   void zeros(std::uint64_t n) { bytes_.resize(bytes_.size() + n); }
   void append(const std::vector<std::byte>& more) {
      bytes_.insert(bytes_.end(), more.begin(), more.end());
   }
   std::vector<std::byte> take() { return std::move(bytes_); }

private:
   std::vector<std::byte> bytes_;
};

std::uint32_t narrow(std::uint64_t v) {
   if (v > std::numeric_limits<std::uint32_t>::max())
      throw std::length_error("exact-match region larger than 4 GiB");
   return static_cast<std::uint32_t>(v);
}

}  // namespace

std::vector<std::byte> SemRegionWriter::bytes() const {
   using namespace semRegion;
   Out out;
   out.word(magic);
   out.word(version);
   out.word(0);  // region size, patched at the end
   out.word(narrow(tables_.size()));
   out.zeros(headerSize - 16);
   const std::uint64_t dir = out.size();
   out.zeros(dirRecordSize * tables_.size());

   std::uint64_t dirAt = dir;
   for (const auto& [keyType, table] : tables_) {
      const std::uint64_t tableAt = out.size();
      const std::uint64_t count = table.size();
      // An entry's index shares its slot word with a hash tag, so it has to fit the index bits.
      if (count >= entryCountLimit)
         throw std::length_error("exact-match table with too many entries for a slot word");
      // At least twice the count, so probing always meets an empty slot, and a power of two, so a
      // mask can wrap it: 3 entries give bit_ceil(6) = 8 slots.
      const std::uint64_t slotCount = count ? std::bit_ceil(2 * count) : 0;

      Out entries, payloads;
      std::uint64_t payloadCount = 0;
      auto payload = [](Out& to, const SemPayload& p) {
         to.word(p.p0);
         to.word(p.p1);
         to.word(p.p2);
      };
      for (const auto& [key, e] : table) {
         for (std::uint32_t w : key) entries.word(w);
         std::uint32_t mask[4] = {};
         if (e.allFaps) {
            for (auto& m : mask) m = 0xffffffff;
         } else {
            // FAP 37 sets bit 5 of mask[1].
            for (const auto& [fap, p] : e.perFap) mask[fap / 32] |= 1u << (fap % 32);
         }
         for (std::uint32_t m : mask) entries.word(m);
         if (e.allFaps || e.perFap.empty()) {
            payload(entries, e.shared);
            entries.word(0);
            continue;
         }
         // The lowest FAP's payload sits in the record; the others go to the payload array in
         // ascending order. With FAPs 3, 5 and 9 and index 10, a reader finds FAP 9, with two
         // members below it, at 10 + 2 - 1 = 11.
         payload(entries, e.perFap.begin()->second);
         entries.word(narrow(payloadCount));
         for (auto p = std::next(e.perFap.begin()); p != e.perFap.end(); ++p) {
            payload(payloads, p->second);
            ++payloadCount;
         }
      }

      std::vector<std::uint32_t> slots(slotCount, emptySlot);
      std::uint64_t maxProbe = 0;
      std::uint32_t index = 0;
      // Same map order as the entry loop above, so index is the record's position.
      for (const auto& [key, e] : table) {
         const std::uint64_t hash = keyHash(key);
         std::uint64_t s = hash & (slotCount - 1);
         std::uint64_t probes = 1;
         while (slots[s] != emptySlot) {
            s = (s + 1) & (slotCount - 1);
            ++probes;
         }
         slots[s] = slotWord(hash, index++);
         // Readers give up after this many slots, so it has to cover the longest probe of any key.
         if (probes > maxProbe) maxProbe = probes;
      }

      // Offsets within a table count from its own header, those in the directory from the region's
      // start.
      const std::uint64_t slotsOffset = tableHeaderSize;
      const std::uint64_t entriesOffset = slotsOffset + 4 * slotCount;
      const std::uint64_t payloadsOffset = entriesOffset + entries.size();
      out.word(keyType);
      out.word(narrow(count));
      out.word(narrow(slotCount));
      out.word(narrow(maxProbe));
      out.word(narrow(slotsOffset));
      out.word(narrow(entriesOffset));
      out.word(narrow(payloadsOffset));
      out.word(narrow(payloadCount));
      for (std::uint32_t s : slots) out.word(s);
      out.append(entries.take());
      out.append(payloads.take());

      out.wordAt(dirAt + dirKeyTypeAt, keyType);
      out.wordAt(dirAt + dirTableOffsetAt, narrow(tableAt));
      out.wordAt(dirAt + dirTableSizeAt, narrow(out.size() - tableAt));
      dirAt += dirRecordSize;
   }
   out.wordAt(regionSizeAt, narrow(out.size()));
   return out.take();
}

}  // namespace Hardware::VelkTunnel
