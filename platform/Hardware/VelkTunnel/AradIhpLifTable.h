#pragma once
// The ingress LIF table shadow ("arad-lif"). It uses the generic table layout
// (HwTableBase.h) with one entry array per LIF bank: the directory word of an
// array is its bank, not a FAP. The agent programs the in-LIF table alike on
// every FAP, so the shadow keeps one copy and lifEntry takes no FAP.

#include <array>
#include <cstddef>
#include <cstring>
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/VelkTunnel/AradLifEntry.h"
#include "Hardware/VelkTunnel/InLifCapacity.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"
#include "Hardware/VelkTunnel/VelkLifIndex.h"

namespace Hardware::VelkTunnel {

// An entry's bytes in the shadow: the type, a word not read, then the five
// data words as word pairs, low word first.
inline AradLifEntry decodedLifEntry(const std::array<std::byte, aradLifEntrySize>& raw) noexcept {
   std::array<std::uint32_t, aradLifEntrySize / 4> w;
   std::memcpy(w.data(), raw.data(), raw.size());
   AradLifEntry::Dwords dwords;
   for (std::size_t i = 0; i < dwords.size(); ++i)
      dwords[i] = std::uint64_t{w[2 + 2 * i]} | std::uint64_t{w[3 + 2 * i]} << 32;
   return AradLifEntry(w[0], dwords);
}

class AradIhpLifTable : public RevisionedTable {
   PINDLE_HANDLES(AradIhpLifTable)

   AradIhpLifTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                   const FapRevProperties::PtrConst& fapRevProperties,
                   const InLifCapacity::PtrConst& inLifCapacity)
       : RevisionedTable(name, velkStatus, fapRevProperties), inLifCapacity_(inLifCapacity) {}

   const InLifCapacity::PtrConst& inLifCapacity() const noexcept { return inLifCapacity_; }
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus(), fapRevProperties(), inLifCapacity_);
   }

   // The entry at the index in its bank; the empty entry (type 0) for a bank or
   // index the table lacks, or an unbound or malformed table. A table whose
   // entries are shorter than aradLifEntrySize reads zero past their end.
   AradLifEntry lifEntry(const VelkLifIndex& lif) const noexcept;
   // A hint: the line lifEntry(lif) would read.
   void prefetchLifEntry(const VelkLifIndex& lif) const noexcept {
      prefetchEntry(lif.bank().value, lif.index());
   }

   // One bank's entries, their place in the chunk checked once: what a walk
   // over a bank reads through. Lives no longer than the call that made it.
   class Bank {
   public:
      // 0 where lifEntry finds nothing; entries past it read as the empty entry.
      std::uint32_t entries() const noexcept { return array_.entries; }
      // As lifEntry at {index, the bank}; inline, as a walk over a bank reads
      // entry after entry.
      AradLifEntry lifEntry(std::uint32_t index) const noexcept {
         std::array<std::byte, aradLifEntrySize> raw;
         array_.read(index, raw);
         return decodedLifEntry(raw);
      }
      // A hint: the line lifEntry(index) would read.
      void prefetchLifEntry(std::uint32_t index) const noexcept { array_.prefetch(index); }

   private:
      friend class AradIhpLifTable;
      explicit Bank(Velk::HwEntryArray array) noexcept : array_(array) {}
      Velk::HwEntryArray array_;
   };
   Bank bank(AradLifBank bank) const noexcept { return Bank(entryArray(bank.value)); }

private:
   InLifCapacity::PtrConst inLifCapacity_;
};

}  // namespace Hardware::VelkTunnel
