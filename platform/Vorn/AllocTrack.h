#pragma once
// Per-type allocation accounting: every counted object made through
// Pindle::make is recorded here, and its destruction too.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vorn {

class AllocTrackTypeInfo {
public:
   explicit AllocTrackTypeInfo(std::string name) : name_(std::move(name)) {}

   // The tracker of a type, created on first use; lives for the process.
   static AllocTrackTypeInfo& forType(const std::type_info& type);
   static std::vector<const AllocTrackTypeInfo*> all();

   void trackAllocation(std::size_t bytes) noexcept {
      allocations_.fetch_add(1, std::memory_order_relaxed);
      bytes_.fetch_add(bytes, std::memory_order_relaxed);
   }
   void trackDeallocation() noexcept { deallocations_.fetch_add(1, std::memory_order_relaxed); }

   const std::string& name() const noexcept { return name_; }
   std::uint64_t allocations() const noexcept { return allocations_.load(); }
   std::uint64_t deallocations() const noexcept { return deallocations_.load(); }
   std::uint64_t live() const noexcept { return allocations() - deallocations(); }
   std::uint64_t bytes() const noexcept { return bytes_.load(); }

private:
   std::string name_;
   std::atomic<std::uint64_t> allocations_{0};
   std::atomic<std::uint64_t> deallocations_{0};
   std::atomic<std::uint64_t> bytes_{0};
};

}  // namespace Vorn
