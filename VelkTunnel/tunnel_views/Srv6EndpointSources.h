#pragma once
// The three sources of the SRv6 endpoint views, each filling one collection
// of records ordered by key for one call of a view: the configured SIDs, the tunnel-termination
// TCAM entries of their uSID blocks and the uSID exact-match entries of their node ids. The views
// fill all three before they write anything. With singleSid each keeps only the record the views
// look up for sid. A later record under a key already present replaces it.
//
// A missing table or status gives no records.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/AradIhpLifTable.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/SemShadowTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationActionTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTable.h"
#include "Krell/Oxa/OxaPdSrv6EndpointConfig.h"
#include "VelkTcam/GrantStatus.h"
#include "VelkTunnel/Cli/Srv6EndpointEntries.h"
#include "Zonet/Ip6Prefix.h"

namespace Hardware::VelkTunnel {

// Records by key, added in any order and put in key order once, when all are
// there: the views need the order once, after the walks, and a sorted vector
// costs no node per record.
template <class K, class V>
class Srv6Records {
public:
   using value_type = std::pair<K, V>;
   using const_iterator = typename std::vector<value_type>::const_iterator;

   void reserve(std::size_t n) { items_.reserve(n); }
   void add(const K& key, V value) { items_.emplace_back(key, std::move(value)); }
   // Sorts by key; of records under one key the last added stays.
   void finish() {
      const auto byKey = [](const value_type& a, const value_type& b) { return a.first < b.first; };
      if (!std::is_sorted(items_.begin(), items_.end(), byKey)) {
         if constexpr (std::is_same_v<K, std::uint16_t>)
            sortByNode();
         else
            std::stable_sort(items_.begin(), items_.end(), byKey);
      }
      std::size_t kept = 0;
      for (std::size_t i = 0; i < items_.size(); ++i) {
         if (i + 1 < items_.size() && items_[i + 1].first == items_[i].first) continue;
         if (kept != i) items_[kept] = std::move(items_[i]);
         ++kept;
      }
      items_.resize(kept);
   }

   // After finish: null when key has no record.
   const V* find(const K& key) const {
      const auto at = std::lower_bound(items_.begin(), items_.end(), key,
                                       [](const value_type& a, const K& k) { return a.first < k; });
      return at == items_.end() || at->first != key ? nullptr : &at->second;
   }
   // After finish: the same, trying the record of the last key found and the
   // one after it before it searches. SIDs taken in order mostly ask for one
   // of these.
   const V* find(const K& key, const_iterator& hint) const {
      if (hint != items_.end()) {
         if (hint->first == key) return &hint->second;
         const auto next = std::next(hint);
         if (next != items_.end() && next->first == key) {
            hint = next;
            return &next->second;
         }
      }
      const auto at = std::lower_bound(items_.begin(), items_.end(), key,
                                       [](const value_type& a, const K& k) { return a.first < k; });
      if (at == items_.end() || at->first != key) return nullptr;
      hint = at;
      return &at->second;
   }
   const_iterator hint() const noexcept { return items_.end(); }
   // Sets each record's value fields; the keys stay.
   template <class F>
   void forEachValue(F f) {
      for (value_type& item : items_) f(item.second);
   }
   const_iterator begin() const noexcept { return items_.begin(); }
   const_iterator end() const noexcept { return items_.end(); }
   std::size_t size() const noexcept { return items_.size(); }
   bool empty() const noexcept { return items_.empty(); }

private:
   // Two stable counting passes, low byte then high byte: linear in the
   // records, where a comparison sort of a walk in hash order is not.
   void sortByNode() {
      std::vector<value_type> other(items_.size());
      for (const unsigned shift : {0u, 8u}) {
         std::array<std::size_t, 257> at{};
         for (const value_type& item : items_) ++at[((item.first >> shift) & 0xff) + 1];
         for (std::size_t b = 1; b < at.size(); ++b) at[b] += at[b - 1];
         for (value_type& item : items_)
            other[at[(item.first >> shift) & 0xff]++] = std::move(item);
         items_.swap(other);
      }
   }

   std::vector<value_type> items_;
};

using Srv6EndpointMap = Srv6Records<Zonet::Ip6Prefix, Srv6EndpointUsidEntry>;
using Srv6EndpointTcamMap = Srv6Records<Zonet::Ip6Prefix, Srv6EndpointUsidTcamEntry>;
using Srv6EndpointIsemMap = Srv6Records<std::uint16_t, Srv6EndpointUsidIsemEntry>;

// The SID's uSID block: its first 32 bits as a /32 prefix.
Zonet::Ip6Prefix srv6UsidBlock(const Zonet::Ip6Prefix& sid);
// The SID's node id (CSID): address bytes 4 and 5, big-endian.
std::uint16_t srv6UsidNode(const Zonet::Ip6Prefix& sid) noexcept;

// Finds records for keys asked in about ascending order (Srv6Records::find
// with a hint of its own).
template <class Map>
class Srv6HintedRecords {
public:
   explicit Srv6HintedRecords(const Map& map) : map_(map), hint_(map.hint()) {}
   // Null when the key has no record.
   template <class K>
   auto find(const K& key) {
      return map_.find(key, hint_);
   }

private:
   const Map& map_;
   typename Map::const_iterator hint_;
};

// The TCAM records of the SIDs' blocks and the exact-match records of their
// node ids.
using Srv6BlockRecords = Srv6HintedRecords<Srv6EndpointTcamMap>;
using Srv6NodeRecords = Srv6HintedRecords<Srv6EndpointIsemMap>;

// The records of the three sources for one call of a view.
struct Srv6EndpointSources {
   Srv6EndpointMap endpoints;
   Srv6EndpointTcamMap tcam;
   Srv6EndpointIsemMap isem;
};

// The three finders below, in order, on what they read; isemTable is the
// exact-match table of key type 26.
Srv6EndpointSources gatherSrv6EndpointSources(
    const Zonet::Ip6Prefix& sid, bool singleSid, const Krell::Oxa::OxaPdSrv6EndpointConfig* config,
    const VelkTcam::GrantStatus* grants, const TunnelTerminationTcamTable* tcam,
    const TunnelTerminationActionTable* actions, const AradIhpLifTable* lifs, Velk::FapType fapType,
    const FapRevProperties::PtrConst& fapRevProperties, const SemShadowTable::PtrConst& isemTable);

// The SID table of the endpoint configuration, with the behaviour and FEC or
// VRF texts of each SID. Corruption: an inconsistent first entry leaves the
// map empty, an inconsistent step ends the walk, an inconsistent value reads
// as the default configuration; each is reported once on the table.
void findSrv6EndpointInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                          const Krell::Oxa::OxaPdSrv6EndpointConfig* config,
                          Srv6EndpointMap& endpoints);

// The valid type-8 entries with policy label 0 of the grant of database 140
// whose action is of kind 2, with the in-LIF the action selects and that
// LIF's profile. An action below the offset gives the invalid LIF index
// (0x20000, profile 0); one past it raises the LIF index range exception.
void findSrv6EndpointTcamInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                              Srv6EndpointTcamMap& entries, const VelkTcam::GrantStatus* grants,
                              const TunnelTerminationTcamTable* tcam,
                              const TunnelTerminationActionTable* actions,
                              const AradIhpLifTable* lifs, Velk::FapType fapType,
                              const FapRevProperties::PtrConst& fapRevProperties);

// The entries of the exact-match table of key type 26 present on their
// mask's first FAP, by node id, with their in-LIF and its profile.
void findSrv6EndpointIsemInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                              Srv6EndpointIsemMap& entries, const SemShadowTable::PtrConst& table,
                              const AradIhpLifTable* lifs);

}  // namespace Hardware::VelkTunnel
