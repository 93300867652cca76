#pragma once
// Lookups in a keyed collection for keys that mostly come in the collection's
// own order (collections written by one agent in one sweep, read back in the
// order of another written alike). The entry after the last one found is
// tried first: when it holds the key, no hash is probed and the collection is
// read in sequence rather than one jump per key. Any other key is looked up
// as usual, and the walk goes on from where it was found.

namespace Hardware::VelkTunnel {

template <class Coll>
class InOrderLookup {
public:
   // A null collection finds nothing.
   explicit InOrderLookup(const Coll* coll) : coll_(coll) {
      if (coll_) next_ = coll_->begin();
   }

   // The value under key, null when absent.
   const typename Coll::mapped_type* get(const typename Coll::key_type& key) {
      if (!coll_) return nullptr;
      if (next_ == coll_->end() || !(next_->first == key)) {
         const auto found = coll_->find(key);
         if (found == coll_->end()) return nullptr;
         next_ = found;
      }
      const auto* value = &next_->second;
      ++next_;
      return value;
   }

private:
   const Coll* coll_;
   typename Coll::const_iterator next_{};
};

}  // namespace Hardware::VelkTunnel
