/*
 * Collects one entry array per FAP and serializes them behind a header and a directory. The FAP
 * list and the array list grow in step, so one position names a FAP in the first and its data in
 * the second.
 */
#include "Hardware/Velk/HwTableWriter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Hardware::Velk {

HwTableWriter::HwTableWriter(std::uint32_t entrySize, std::uint32_t entriesPerFap)
    : entrySize_(entrySize), entriesPerFap_(entriesPerFap) {
   if (entrySize == 0) throw std::invalid_argument("HwTableWriter: entry size 0");
}

void HwTableWriter::fapIs(FapId fap) {
   if (std::find(faps_.begin(), faps_.end(), fap) != faps_.end()) return;
   if (faps_.size() >= hwTableMaxFaps) throw std::out_of_range("HwTableWriter: too many FAPs");
   faps_.push_back(fap);
   // Sized construction zeroes the bytes, so entries never set read as zero.
   arrays_.emplace_back(std::size_t{entrySize_} * entriesPerFap_);
}

void HwTableWriter::entryIs(FapId fap, std::uint32_t index, std::span<const std::byte> bytes) {
   if (index >= entriesPerFap_) throw std::out_of_range("HwTableWriter: entry index");
   if (bytes.size() > entrySize_) throw std::out_of_range("HwTableWriter: entry too long");
   // Comes after both checks, so a rejected entry adds no array.
   fapIs(fap);
   auto k = std::find(faps_.begin(), faps_.end(), fap) - faps_.begin();
   std::byte* at = arrays_[k].data() + std::size_t{index} * entrySize_;
   // Clears what an earlier, longer entry may have left past the new bytes.
   std::memset(at, 0, entrySize_);
   if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
}

HwTableHeader HwTableWriter::header() const noexcept {
   HwTableHeader h;
   h.entrySize = entrySize_;
   h.entriesPerFap = entriesPerFap_;
   h.fapCount = static_cast<std::uint32_t>(faps_.size());
   return h;
}

std::vector<std::byte> HwTableWriter::data(const HwTableHeader& header) const {
   // Room for header and directory only: with two FAPs the arrays start at 24 + 4 * 2 = 32.
   std::vector<std::byte> out(hwTableHeaderSize + 4 * faps_.size());
   std::memcpy(out.data(), &header, hwTableHeaderSize);
   for (std::size_t k = 0; k < faps_.size(); ++k) {
      // Widens the id to the four bytes of a directory word.
      std::uint32_t w = faps_[k];
      std::memcpy(out.data() + hwTableHeaderSize + 4 * k, &w, 4);
   }
   for (const auto& a : arrays_) out.insert(out.end(), a.begin(), a.end());
   return out;
}

}  // namespace Hardware::Velk
