#pragma once
// The lookup baseline: a flat open-addressing array of the shadow's own
// 48-byte entry records at the shadow's load factor of one half, probed
// linearly from the shadow's slot hash. It lives in shared memory like the
// chunk, so both are read through pages of one size.

#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>

#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "Hardware/VelkTunnel/SemRegionFormat.h"
#include "TolmAccel/FapId.h"
#include "TolmAccel/Fapmask.h"

namespace velkbench {

class FlatEntryArray {
public:
   // The record of the shadow's entries: key words, FAP mask, inline payload.
   struct Record {
      std::uint64_t key01;
      std::uint64_t key23;
      std::uint64_t maskLow;
      std::uint64_t maskHigh;
      Hardware::VelkTunnel::SemPayload payload;
      std::uint32_t unused;
   };
   static_assert(sizeof(Record) == Hardware::VelkTunnel::semRegion::entrySize);

   explicit FlatEntryArray(std::size_t entries) : slots_(std::bit_ceil(2 * entries)) {
      bytes_ = slots_ * sizeof(Record);
      const int fd = memfd_create("velk-bench-flat", MFD_CLOEXEC);
      if (fd < 0) throw std::runtime_error("memfd_create failed");
      void* base = MAP_FAILED;
      if (ftruncate(fd, static_cast<off_t>(bytes_)) == 0)
         base = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      close(fd);
      if (base == MAP_FAILED) throw std::runtime_error("cannot map the flat array");
      records_ = static_cast<Record*>(base);
   }
   ~FlatEntryArray() { munmap(records_, bytes_); }
   FlatEntryArray(const FlatEntryArray&) = delete;
   FlatEntryArray& operator=(const FlatEntryArray&) = delete;

   // Inserts a key held by one FAP (the benchmark's keys are distinct).
   void insert(const Hardware::VelkTunnel::SemKeyWords& key, TolmAccel::FapId fap,
               const Hardware::VelkTunnel::SemPayload& payload) {
      TolmAccel::Fapmask mask;
      mask.fapIdIs(fap, true);
      std::size_t s = Hardware::VelkTunnel::semRegion::keyHash(key) & (slots_ - 1);
      while (records_[s].maskLow | records_[s].maskHigh) s = (s + 1) & (slots_ - 1);
      records_[s] = {word01(key), word23(key), mask.low(), mask.high(), payload, 0};
   }

   // The payload of key on fap; the default payload when absent there.
   Hardware::VelkTunnel::SemPayload payload(
       TolmAccel::FapId fap, const Hardware::VelkTunnel::SemKeyWords& key) const noexcept {
      const std::uint64_t k01 = word01(key), k23 = word23(key);
      for (std::size_t s = Hardware::VelkTunnel::semRegion::keyHash(key) & (slots_ - 1);;
           s = (s + 1) & (slots_ - 1)) {
         const Record& r = records_[s];
         if ((r.maskLow | r.maskHigh) == 0) return {};
         if (((r.key01 ^ k01) | (r.key23 ^ k23)) == 0)
            return TolmAccel::Fapmask(r.maskLow, r.maskHigh).fapId(fap)
                       ? r.payload
                       : Hardware::VelkTunnel::SemPayload{};
      }
   }

private:
   static std::uint64_t word01(const Hardware::VelkTunnel::SemKeyWords& k) noexcept {
      return k[0] | (std::uint64_t{k[1]} << 32);
   }
   static std::uint64_t word23(const Hardware::VelkTunnel::SemKeyWords& k) noexcept {
      return k[2] | (std::uint64_t{k[3]} << 32);
   }

   std::size_t slots_;
   std::size_t bytes_ = 0;
   Record* records_ = nullptr;
};

}  // namespace velkbench
