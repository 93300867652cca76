#include "VelkTunnel/Cli/CliHelper.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "VelkTunnel/Cli/CliModule.h"
#include "VelkTunnel/Cli/Instantiate.h"
#include "VelkTunnel/Cli/MemberHandlers.h"

namespace Hardware::VelkTunnel {

namespace {

// Node flag the runtime sets on a live entity; cleared before anything is released.
constexpr std::uint32_t liveEntityFlag = 0x20000000;

// Empties the slot before its reference is dropped.
template <class T>
void drop(Pindle::Ptr<T>& slot) {
   Pindle::Ptr<T> old = std::exchange(slot, Pindle::Ptr<T>());
}

template <class T>
Pindle::Ptr<T> take(Pindle::Ptr<T>& slot) {
   return std::exchange(slot, Pindle::Ptr<T>());
}

}  // namespace

#define VELK_CLIHELPER_INIT(name, Type, field) , name##_(name)

CliHelper::CliHelper(VELK_CLIHELPER_CTOR_PARAMS)
    : name_(name),
      gantry_(gantry) VELK_CLIHELPER_PARAMS(VELK_CLIHELPER_INIT, VELK_CLIHELPER_INIT) {}

#undef VELK_CLIHELPER_INIT

CliHelper::~CliHelper() {
   nodeFlagSet(liveEntityFlag, false);
   drop(hwShadow_);
   drop(epniIsidShadow_);
   drop(evecShadow_);
   drop(lifShadow_);
   drop(ivecShadow_);
   drop(fheiIveSizeShadow_);
   drop(ivectShadow_);
   drop(tpidShadow_);
   drop(iVlanDomainShadow_);
   drop(defaultPortLifShadow_);
   drop(lifProfileAttrTable_);
   drop(lemShadow_);
   if (tableManager_) tableManager_->hasNotificationActiveIs(false);
   drop(tableManager_);
   drop(semShadow_);
   drop(aradTcamHwStatus_);
   drop(tunnelTerminationTcamShadow_);
   drop(tunnelTerminationTcamActionShadow_);
   drop(ip6VrfSelectionTcamHwStatus_);
   drop(ip6VrfSelectionTcamShadow_);
   drop(ip6VrfSelectionActionShadow_);
   drop(fapRevProperties_);
   drop(pmToVdStatus_);
   allIsemEntriesFromShadow_.clear();
   drop(mdbCapabilitiesMockConfig_);
   drop(mdbCapabilitiesMockStatus_);
   if (mdbCapabilitiesMockSm_) mdbCapabilitiesMockSm_->hasNotificationActiveIs(false);
   drop(mdbCapabilitiesMockSm_);
   drop(vlanPhyIntfConfigDir_);
   if (vlanPhyIntfConfigLibSm_) vlanPhyIntfConfigLibSm_->hasNotificationActiveIs(false);
   drop(vlanPhyIntfConfigLibSm_);
   // The rest goes in reverse declaration order with the members.
}

#define VELK_CLIHELPER_ARG(name, Type, field) , name

CliHelper::Ptr CliHelper::CliHelperIs(VELK_CLIHELPER_CTOR_PARAMS) {
   return Pindle::make<CliHelper>(
       name, gantry VELK_CLIHELPER_PARAMS(VELK_CLIHELPER_ARG, VELK_CLIHELPER_ARG));
}

CliHelper::Ptr cliHelperFactory(VELK_CLIHELPER_CTOR_PARAMS) {
   return Pindle::make<CliHelper>(
       name, gantry VELK_CLIHELPER_PARAMS(VELK_CLIHELPER_ARG, VELK_CLIHELPER_ARG));
}

#undef VELK_CLIHELPER_ARG

namespace {

constexpr std::size_t ctorArgCount = 50;

// Parameters 3 to 50 have the field ids 267 to 314: entry field - 265.
constexpr std::size_t reflectedArgIndex(std::size_t field) {
   return field - 265;
}

}  // namespace

void CliHelper::genericIfConstructFromCtorArgs(void* result, const std::vector<void*>& args) {
   // Reading past the vector would be undefined; a host that passes a short
   // vector gets an exception instead.
   if (args.size() != ctorArgCount) {
      throw std::invalid_argument(
          "Hardware::VelkTunnel::CliHelper: 50 construction arguments expected");
   }
#define VELK_CLIHELPER_REFLECTED_ARG(name, Type, field) \
   , Handlers::Arg<Type>::from(args[reflectedArgIndex(field)])
   CliHelper::Ptr made = CliHelperIs(
       Handlers::Arg<Pindle::String>::from(args[0]),
       Handlers::Arg<Gantry::GantryManagerBase::Ptr>::from(args[1])
           VELK_CLIHELPER_PARAMS(VELK_CLIHELPER_REFLECTED_ARG, VELK_CLIHELPER_REFLECTED_ARG));
#undef VELK_CLIHELPER_REFLECTED_ARG
   // The slot is an untyped pointer, as the host reads it.
   void* raw = made.release();
   std::memcpy(result, &raw, sizeof raw);
}

}  // namespace Hardware::VelkTunnel
