/*
 * Converts between a FAP core and its system TCAM id, in both directions. Each conversion accepts
 * only a core that the status lists, so the answer for the same id can change as FAPs and core
 * counts come and go.
 */
#include "Hardware/Velk/SystemTcamId.h"

#include "Hardware/Velk/Status.h"

namespace Hardware::Velk {

namespace {

constexpr unsigned coresPerId = 8;

// A null status, an unlisted FAP or a FAP without a core count has no real core.
bool realCore(const Status* status, FapId fapId, LocalCoreId core) noexcept {
   if (!status || core >= localCoreIdNone || !status->fap().count(fapId)) return false;
   const std::uint16_t* count = status->coreCount(fapId);
   return count && core < *count;
}

}  // namespace

SystemTcamId fapLocalCoreIdToSystemTcamId(const Status* status, FapId fapId,
                                          LocalCoreId localCoreId) noexcept {
   if (!realCore(status, fapId, localCoreId)) return systemTcamIdNull;
   // FAP 2 core 3 gives 19. FAP 256 reaches 2048, the null id, so the range is checked before
   // narrowing; FAP 8192 would otherwise wrap to 0.
   const unsigned id = unsigned{fapId} * coresPerId + localCoreId;
   return id < systemTcamIdNull ? static_cast<SystemTcamId>(id) : systemTcamIdNull;
}

FapId systemTcamIdToFapId(const Status* status, SystemTcamId systemTcamId) noexcept {
   if (systemTcamId >= systemTcamIdNull) return fapIdNull;
   const auto fap = static_cast<FapId>(systemTcamId / coresPerId);
   // Id 19 splits into FAP 2 and core 3.
   const auto core = static_cast<LocalCoreId>(systemTcamId % coresPerId);
   return realCore(status, fap, core) ? fap : fapIdNull;
}

LocalCoreId systemTcamIdToLocalCoreId(const Status* status, SystemTcamId systemTcamId) noexcept {
   if (systemTcamId >= systemTcamIdNull) return localCoreIdNone;
   const auto fap = static_cast<FapId>(systemTcamId / coresPerId);
   const auto core = static_cast<LocalCoreId>(systemTcamId % coresPerId);
   return realCore(status, fap, core) ? core : localCoreIdNone;
}

}  // namespace Hardware::Velk
