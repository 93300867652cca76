#pragma once
// The type system's hash collection: keyed lookup by hash, iteration in
// insertion order (a replaced value keeps its place; an erased key's place is
// freed), and a 23-bit modification version that every change advances.
//
// Layout. Entries sit in insertion order in chunks of doubling size that are
// never reallocated, so a walk reads memory in sequence and a reference to a
// value survives later insertions. A slot is the entry alone, with no flag of
// its own beside it (which would pad a 32-byte entry to 40): an erased entry,
// its value moved out, stays behind as a hole marked in a bitmap that walks
// skip. Once holes outnumber entries, the next insertion of a new key packs
// the entries (the one step that moves values and invalidates references and
// iterators). The index is open-addressed with linear probing
// over the entries' positions; each bucket keeps the high half of its key's
// mixed hash, so most probes compare no key and erasure can shift buckets
// back without hashing again.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorn {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class HashMap2018 {
public:
   using key_type = K;
   using mapped_type = V;
   using value_type = std::pair<const K, V>;

private:
   using Slot = value_type;
   // One bit per slot, set for a hole; empty while there is none.
   using Holes = std::vector<std::uint64_t>;
   // Reserved to its full size when made, so it never reallocates.
   using Chunk = std::vector<Slot>;
   using Chunks = std::vector<Chunk>;

   template <bool Const>
   class Iter {
      using ChunksT = std::conditional_t<Const, const Chunks, Chunks>;
      using SlotT = std::conditional_t<Const, const Slot, Slot>;

   public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = HashMap2018::value_type;
      using difference_type = std::ptrdiff_t;
      using reference = std::conditional_t<Const, const value_type&, value_type&>;
      using pointer = std::conditional_t<Const, const value_type*, value_type*>;

      Iter() = default;
      // iterator to const_iterator; a template, so the copy constructor stays implicit.
      template <bool C, std::enable_if_t<Const && !C, int> = 0>
      Iter(const Iter<C>& o) noexcept
          : chunks_(o.chunks_), holes_(o.holes_), chunk_(o.chunk_), pos_(o.pos_), slot_(o.slot_) {}

      reference operator*() const { return *slot_; }
      pointer operator->() const { return slot_; }
      Iter& operator++() {
         ++slot_;
         ++pos_;
         settle();
         return *this;
      }
      Iter operator++(int) {
         Iter before = *this;
         ++*this;
         return before;
      }
      friend bool operator==(const Iter& a, const Iter& b) noexcept { return a.slot_ == b.slot_; }

   private:
      friend class HashMap2018;
      template <bool>
      friend class Iter;

      Iter(ChunksT* chunks, const Holes* holes, std::size_t chunk, std::size_t pos,
           SlotT* slot) noexcept
          : chunks_(chunks), holes_(holes), chunk_(chunk), pos_(pos), slot_(slot) {}

      // Moves onto the first entry at or after slot_; the end is a null slot.
      void settle() noexcept {
         while (slot_) {
            auto& chunk = (*chunks_)[chunk_];
            if (slot_ == chunk.data() + chunk.size()) {
               slot_ = ++chunk_ < chunks_->size() ? (*chunks_)[chunk_].data() : nullptr;
            } else if (!isHole(*holes_, pos_)) {
               return;
            } else {
               ++slot_;
               ++pos_;
            }
         }
      }

      ChunksT* chunks_ = nullptr;
      const Holes* holes_ = nullptr;
      std::size_t chunk_ = 0;
      std::size_t pos_ = 0;  // the slot's position in insertion order
      SlotT* slot_ = nullptr;
   };

public:
   using iterator = Iter<false>;
   using const_iterator = Iter<true>;

   static constexpr std::uint32_t versionMask = (1u << 23) - 1;

   HashMap2018() = default;
   HashMap2018(const HashMap2018& o) : hash_(o.hash_), eq_(o.eq_) { *this = o; }
   HashMap2018& operator=(const HashMap2018& o) {
      if (this != &o) {
         clear();
         reserveIndex(o.live_);
         for (const auto& [k, v] : o) insertOrAssign(k, v);
      }
      return *this;
   }
   HashMap2018(HashMap2018&& o) noexcept
       : chunks_(std::move(o.chunks_)),
         holes_(std::move(o.holes_)),
         buckets_(std::move(o.buckets_)),
         shift_(o.shift_),
         used_(o.used_),
         live_(o.live_),
         version_(o.version_),
         hash_(std::move(o.hash_)),
         eq_(std::move(o.eq_)) {
      o.reset();
   }
   HashMap2018& operator=(HashMap2018&& o) noexcept {
      if (this != &o) {
         chunks_ = std::move(o.chunks_);
         holes_ = std::move(o.holes_);
         buckets_ = std::move(o.buckets_);
         shift_ = o.shift_;
         used_ = o.used_;
         live_ = o.live_;
         version_ = o.version_;
         hash_ = std::move(o.hash_);
         eq_ = std::move(o.eq_);
         o.reset();
      }
      return *this;
   }

   std::size_t size() const noexcept { return live_; }
   bool empty() const noexcept { return live_ == 0; }
   std::uint32_t version() const noexcept { return version_; }

   iterator begin() noexcept { return at<iterator>(chunks_, holes_); }
   iterator end() noexcept { return {}; }
   const_iterator begin() const noexcept { return at<const_iterator>(chunks_, holes_); }
   const_iterator end() const noexcept { return {}; }

   iterator find(const K& k) {
      const std::size_t b = bucketOf(k);
      return b == npos ? end() : at<iterator>(chunks_, holes_, buckets_[b].pos);
   }
   const_iterator find(const K& k) const {
      const std::size_t b = bucketOf(k);
      return b == npos ? end() : at<const_iterator>(chunks_, holes_, buckets_[b].pos);
   }
   bool contains(const K& k) const { return bucketOf(k) != npos; }

   // Pointer to the stored value, null when absent.
   V* get(const K& k) {
      const std::size_t b = bucketOf(k);
      return b == npos ? nullptr : &slot(buckets_[b].pos).second;
   }
   const V* get(const K& k) const {
      const std::size_t b = bucketOf(k);
      return b == npos ? nullptr : &slot(buckets_[b].pos).second;
   }

   // Hints for a reader looking many keys up in a known order, a few keys
   // ahead: the line of k's home bucket; then, once that is at hand, the line
   // of the entry it holds when that entry may be k's. No effect on the map.
   void prefetchBucket(const K& k) const {
      if (!buckets_.empty()) __builtin_prefetch(&buckets_[home(tagOf(k))]);
   }
   void prefetchEntry(const K& k) const {
      if (buckets_.empty()) return;
      const std::uint32_t tag = tagOf(k);
      const Bucket& b = buckets_[home(tag)];
      if (b.pos != noEntry && b.tag == tag) __builtin_prefetch(&slot(b.pos));
   }

   // Adds the pair, or replaces the value in place when the key is present.
   V& insertOrAssign(const K& k, V v) {
      bump();
      const Probe p = probe(k);
      if (p.found) {
         V& stored = slot(buckets_[p.bucket].pos).second;
         stored = std::move(v);
         return stored;
      }
      return append(k, std::move(v), p.tag);
   }

   // The value under k, default-constructed and added when absent.
   V& operator[](const K& k) {
      if (V* v = get(k)) return *v;
      return insertOrAssign(k, V{});
   }

   // Removes k; returns the removed value, or nothing when k was absent.
   std::optional<V> erase(const K& k) {
      const std::size_t b = bucketOf(k);
      if (b == npos) return std::nullopt;
      bump();
      const std::uint32_t pos = buckets_[b].pos;
      unlink(b);
      std::optional<V> out(std::move(slot(pos).second));
      markHole(pos);
      if (--live_ == 0) {
         chunks_.clear();
         holes_.clear();
         used_ = 0;
      }
      return out;
   }

   void clear() {
      if (empty()) return;
      bump();
      reset();
   }

private:
   static constexpr std::size_t npos = static_cast<std::size_t>(-1);
   static constexpr std::uint32_t noEntry = static_cast<std::uint32_t>(-1);
   // The first chunk holds 1 << firstChunkBits entries; each next one twice the last.
   static constexpr unsigned firstChunkBits = 3;
   static constexpr std::size_t minBuckets = 16;

   struct Bucket {
      std::uint32_t pos = noEntry;  // the entry's position in insertion order
      std::uint32_t tag = 0;        // high half of the mixed hash; its top bits pick the home
   };
   struct Probe {
      std::size_t bucket;
      std::uint32_t tag;
      bool found;
   };

   static std::size_t chunkStart(std::size_t chunk) noexcept {
      return ((std::size_t{1} << chunk) - 1) << firstChunkBits;
   }
   static std::size_t chunkOf(std::size_t pos) noexcept {
      return static_cast<std::size_t>(std::bit_width((pos >> firstChunkBits) + 1)) - 1;
   }

   static bool isHole(const Holes& holes, std::size_t pos) noexcept {
      return pos / 64 < holes.size() && (holes[pos / 64] >> (pos % 64) & 1) != 0;
   }
   void markHole(std::size_t pos) {
      if (pos / 64 >= holes_.size()) holes_.resize(pos / 64 + 1);
      holes_[pos / 64] |= std::uint64_t{1} << (pos % 64);
   }

   template <class It, class C>
   static It at(C& chunks, const Holes& holes, std::size_t pos = 0) noexcept {
      if (chunks.empty()) return {};
      const std::size_t c = chunkOf(pos);
      It i(&chunks, &holes, c, pos, chunks[c].data() + (pos - chunkStart(c)));
      i.settle();
      return i;
   }

   Slot& slot(std::size_t pos) noexcept {
      const std::size_t c = chunkOf(pos);
      return chunks_[c][pos - chunkStart(c)];
   }
   const Slot& slot(std::size_t pos) const noexcept {
      const std::size_t c = chunkOf(pos);
      return chunks_[c][pos - chunkStart(c)];
   }

   std::size_t mask() const noexcept { return buckets_.size() - 1; }
   std::size_t home(std::uint32_t tag) const noexcept { return tag >> shift_; }
   std::uint32_t tagOf(const K& k) const {
      // Multiplying by 2^64 / phi carries every bit of the hash into the high
      // half, which identity hashes of small integers would leave empty.
      const std::uint64_t mixed = static_cast<std::uint64_t>(hash_(k)) * 0x9E3779B97F4A7C15ull;
      return static_cast<std::uint32_t>(mixed >> 32);
   }

   // Where k is, or the empty bucket that ends its probe.
   Probe probe(const K& k) const {
      const std::uint32_t tag = tagOf(k);
      if (buckets_.empty()) return {npos, tag, false};
      for (std::size_t i = home(tag);; i = (i + 1) & mask()) {
         const Bucket& b = buckets_[i];
         if (b.pos == noEntry) return {i, tag, false};
         if (b.tag == tag && eq_(slot(b.pos).first, k)) return {i, tag, true};
      }
   }
   std::size_t bucketOf(const K& k) const {
      if (live_ == 0) return npos;
      const Probe p = probe(k);
      return p.found ? p.bucket : npos;
   }

   V& append(const K& k, V v, std::uint32_t tag) {
      if (used_ - live_ > live_) pack();
      if ((live_ + 1) * 4 > buckets_.size() * 3) reserveIndex(live_ + 1);
      if (used_ == chunkStart(chunks_.size())) {
         chunks_.emplace_back().reserve(std::size_t{1} << (firstChunkBits + chunks_.size()));
      }
      Slot& s = chunks_.back().emplace_back(k, std::move(v));
      place(static_cast<std::uint32_t>(used_), tag);
      ++used_;
      ++live_;
      return s.second;
   }

   void place(std::uint32_t pos, std::uint32_t tag) noexcept {
      std::size_t i = home(tag);
      while (buckets_[i].pos != noEntry) i = (i + 1) & mask();
      buckets_[i] = {pos, tag};
   }

   // Empties bucket b, shifting back the buckets after it that may move.
   void unlink(std::size_t b) noexcept {
      for (std::size_t j = b;;) {
         j = (j + 1) & mask();
         const Bucket next = buckets_[j];
         if (next.pos == noEntry) break;
         if (((j - home(next.tag)) & mask()) >= ((j - b) & mask())) {
            buckets_[b] = next;
            b = j;
         }
      }
      buckets_[b] = {};
   }

   // An index of at least minBuckets buckets, at most three quarters full with n entries.
   void reserveIndex(std::size_t n) {
      std::size_t size = buckets_.empty() ? minBuckets : buckets_.size();
      while (n * 4 > size * 3) size *= 2;
      if (size == buckets_.size()) return;
      const std::vector<Bucket> old = std::exchange(buckets_, std::vector<Bucket>(size));
      shift_ = 32 - static_cast<unsigned>(std::countr_zero(size));
      // The buckets hold every entry with its tag: they move over in the old
      // index's order, each near twice its old place, so both indexes are
      // walked in sequence and no key is hashed or read again.
      for (const Bucket& b : old) {
         if (b.pos != noEntry) place(b.pos, b.tag);
      }
   }

   void reindex() noexcept {
      for (Bucket& b : buckets_) b = {};
      for (std::size_t pos = 0; pos < used_; ++pos) {
         if (!isHole(holes_, pos)) place(static_cast<std::uint32_t>(pos), tagOf(slot(pos).first));
      }
   }

   // Moves the entries, in order, into fresh chunks without empty slots.
   void pack() {
      Chunks packed;
      std::size_t n = 0;
      std::size_t pos = 0;
      for (Chunk& chunk : chunks_) {
         for (Slot& s : chunk) {
            if (isHole(holes_, pos++)) continue;
            if (n == chunkStart(packed.size())) {
               packed.emplace_back().reserve(std::size_t{1} << (firstChunkBits + packed.size()));
            }
            packed.back().emplace_back(std::move(s));
            ++n;
         }
      }
      chunks_ = std::move(packed);
      holes_.clear();
      used_ = n;
      reindex();
   }

   void reset() noexcept {
      chunks_.clear();
      holes_.clear();
      buckets_.clear();
      shift_ = 0;
      used_ = 0;
      live_ = 0;
   }

   void bump() noexcept { version_ = (version_ + 1) & versionMask; }

   Chunks chunks_;
   Holes holes_;
   std::vector<Bucket> buckets_;
   unsigned shift_ = 0;    // 32 less the index's size in bits
   std::size_t used_ = 0;  // slots taken in the chunks, empty ones included
   std::size_t live_ = 0;  // entries
   std::uint32_t version_ = 0;
   [[no_unique_address]] Hash hash_;
   [[no_unique_address]] Eq eq_;
};

}  // namespace Vorn
