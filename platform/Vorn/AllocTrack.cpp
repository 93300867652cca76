/*
 * Keeps one allocation tracker per C++ type in a process-wide registry. The mutex guards the map
 * during lookup, creation and listing; the counters in each tracker are atomic and are updated
 * without it.
 */
#include "Vorn/AllocTrack.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

namespace Vorn {

namespace {

struct Registry {
   std::mutex mutex;
   std::map<std::type_index, std::unique_ptr<AllocTrackTypeInfo>> trackers;
};

Registry& registry() {
   static Registry* r = new Registry;  // never destroyed: objects may die after main
   return *r;
}

std::string demangle(const char* name) {
   int status = 0;
   std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                              std::free);
   // Falls back to the raw type name when demangling fails.
   return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

AllocTrackTypeInfo& AllocTrackTypeInfo::forType(const std::type_info& type) {
   Registry& r = registry();
   std::lock_guard lock(r.mutex);
   auto& slot = r.trackers[std::type_index(type)];
   if (!slot) slot = std::make_unique<AllocTrackTypeInfo>(demangle(type.name()));
   // The reference outlives the lock: the map holds the tracker by pointer, and no entry is ever
   // removed.
   return *slot;
}

std::vector<const AllocTrackTypeInfo*> AllocTrackTypeInfo::all() {
   Registry& r = registry();
   std::lock_guard lock(r.mutex);
   std::vector<const AllocTrackTypeInfo*> out;
   // The order follows type_index, not the printed name.
   for (auto& [type, info] : r.trackers) out.push_back(info.get());
   return out;
}

}  // namespace Vorn
