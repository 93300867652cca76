// The entity's attribute setters, deleters and collections.

#include <utility>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/CliModule.h"
#include "VelkTunnel/Cli/Instantiate.h"

namespace Hardware::VelkTunnel {

namespace {

// Empties the slot and hands its former handle to the caller in one expression, so a deleter built
// on it needs no separate clearing step. An empty slot yields a null handle, which means deleting
// twice in a row is harmless: the second call simply returns null.
template <class T>
Pindle::Ptr<T> take(Pindle::Ptr<T>& slot) {
   return std::exchange(slot, Pindle::Ptr<T>());
}

}  // namespace

// Returns the address of the one cliHelperType descriptor, so all instances answer with the same
// pointer and the caller has nothing to free.
const Pindle::TypeDescriptor* CliHelper::typeData() const noexcept {
   return &cliHelperType;
}

// The lookup key is the static type, typeid(CliHelper), not typeid(*this). A derived class that
// does not override this is therefore counted under CliHelper.
Vorn::AllocTrackTypeInfo& CliHelper::memAllocationTracker() {
   return Vorn::AllocTrackTypeInfo::forType(typeid(CliHelper));
}

// Despite the name, nothing is compared here: the answer is the single fapType held by
// velkSystemStatus_. While that pointer is null the result is fapTypeUnknown, so callers must be
// ready for that value.
Velk::FapType CliHelper::oldestFap() const noexcept {
   return velkSystemStatus_ ? velkSystemStatus_->fapType() : Velk::fapTypeUnknown;
}

// Basic form of the attribute setters: the member slot goes to Instantiate::in together with the
// constructor arguments, and the resulting handle is returned. The matching Del works on the same
// slot, so a setter and its deleter must name the same member.
TolmAccel::HwShadow::Ptr CliHelper::hwShadowIs(const Pindle::String& name) {
   return Instantiate::in(hwShadow_, name);
}
TolmAccel::HwShadow::Ptr CliHelper::hwShadowDel() {
   return take(hwShadow_);
}

// The velkStatus and fapRevProperties handles come from the caller; the entity's own
// fapRevProperties_ is not consulted. Whoever calls this has to obtain them first, for example
// from fapRevPropertiesIs().
AradEpniIsidTable::Ptr CliHelper::epniIsidShadowIs(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties) {
   return Instantiate::in(epniIsidShadow_, name, velkStatus, fapRevProperties);
}
AradEpniIsidTable::Ptr CliHelper::epniIsidShadowDel() {
   return take(epniIsidShadow_);
}

// Takes the same leading three arguments as epniIsidShadowIs plus a tapAggFapmask handle. The
// arguments are forwarded in declaration order, so a change to the parameter list has to be
// carried into the Instantiate::in call as well.
AradEvecTable::Ptr CliHelper::evecShadowIs(const Pindle::String& name,
                                           const Velk::Status::PtrConst& velkStatus,
                                           const FapRevProperties::PtrConst& fapRevProperties,
                                           const TapAggFapmask::PtrConst& tapAggFapmask) {
   return Instantiate::in(evecShadow_, name, velkStatus, fapRevProperties, tapAggFapmask);
}
AradEvecTable::Ptr CliHelper::evecShadowDel() {
   return take(evecShadow_);
}

AradIhpLifTable::Ptr CliHelper::lifShadowIs(const Pindle::String& name,
                                            const Velk::Status::PtrConst& velkStatus,
                                            const FapRevProperties::PtrConst& fapRevProperties,
                                            const InLifCapacity::PtrConst& inLifCapacity) {
   return Instantiate::in(lifShadow_, name, velkStatus, fapRevProperties, inLifCapacity);
}
AradIhpLifTable::Ptr CliHelper::lifShadowDel() {
   return take(lifShadow_);
}

// ivecEntries is passed as a Ptr while the two inputs before it are PtrConst, so the table
// receives a handle through which the entries can be modified.
IvecTable::Ptr CliHelper::ivecShadowIs(const Pindle::String& name,
                                       const Velk::Status::PtrConst& velkStatus,
                                       const FapRevProperties::PtrConst& fapRevProperties,
                                       const IvecEntries::Ptr& ivecEntries) {
   return Instantiate::in(ivecShadow_, name, velkStatus, fapRevProperties, ivecEntries);
}
IvecTable::Ptr CliHelper::ivecShadowDel() {
   return take(ivecShadow_);
}

FheiIveSizeTable::Ptr CliHelper::fheiIveSizeShadowIs(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const FheiIveSizeRegEntries::Ptr& fheiIveSizeRegEntries) {
   return Instantiate::in(fheiIveSizeShadow_, name, velkStatus, fapRevProperties,
                          fheiIveSizeRegEntries);
}
FheiIveSizeTable::Ptr CliHelper::fheiIveSizeShadowDel() {
   return take(fheiIveSizeShadow_);
}

IvectTable::Ptr CliHelper::ivectShadowIs(const Pindle::String& name,
                                         const Velk::Status::PtrConst& velkStatus,
                                         const FapRevProperties::PtrConst& fapRevProperties,
                                         const IvectEntries::Ptr& ivectEntries) {
   return Instantiate::in(ivectShadow_, name, velkStatus, fapRevProperties, ivectEntries);
}
IvectTable::Ptr CliHelper::ivectShadowDel() {
   return take(ivectShadow_);
}

TpidTable::Ptr CliHelper::tpidShadowIs(const Pindle::String& name,
                                       const Velk::Status::PtrConst& velkStatus,
                                       const FapRevProperties::PtrConst& fapRevProperties) {
   return Instantiate::in(tpidShadow_, name, velkStatus, fapRevProperties);
}
TpidTable::Ptr CliHelper::tpidShadowDel() {
   return take(tpidShadow_);
}

IngressVlanDomainTable::Ptr CliHelper::iVlanDomainShadowIs(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const PortMapToVlanDomainStatus::PtrConst& pmToVdStatus) {
   return Instantiate::in(iVlanDomainShadow_, name, velkStatus, fapRevProperties, pmToVdStatus);
}
IngressVlanDomainTable::Ptr CliHelper::iVlanDomainShadowDel() {
   return take(iVlanDomainShadow_);
}

// The mapping object is supplied by the caller and is not stored in a member here, so
// defaultPortLifShadowDel gives back the table alone.
DefaultPortLifTable::Ptr CliHelper::defaultPortLifShadowIs(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const DefaultPortLifMapping::Ptr& defaultPortLifMapping) {
   return Instantiate::in(defaultPortLifShadow_, name, velkStatus, fapRevProperties,
                          defaultPortLifMapping);
}
DefaultPortLifTable::Ptr CliHelper::defaultPortLifShadowDel() {
   return take(defaultPortLifShadow_);
}

LifProfileAttributesTable::Ptr CliHelper::lifProfileAttrTableIs(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties) {
   return Instantiate::in(lifProfileAttrTable_, name, velkStatus, fapRevProperties);
}
LifProfileAttributesTable::Ptr CliHelper::lifProfileAttrTableDel() {
   return take(lifProfileAttrTable_);
}

// Unlike the neighbouring tables, this one takes no fapRevProperties. Both name and
// auditBufferName are strings, so swapping them would still compile; keep their order the same in
// the signature and in the forwarded list.
LemTable::Ptr CliHelper::lemShadowIs(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const VelkMdb::CapabilitiesStatus::PtrConst& mdbCapabilitiesStatus,
    const Pindle::String& auditBufferName,
    const Routing::Hardware::RouteStatus::PtrConst& routingHwRouteStatus,
    const Routing6::Hardware::RouteStatus::PtrConst& routing6HwRouteStatus, bool divergent) {
   return Instantiate::in(lemShadow_, name, velkStatus, mdbCapabilitiesStatus, auditBufferName,
                          routingHwRouteStatus, routing6HwRouteStatus, divergent);
}
LemTable::Ptr CliHelper::lemShadowDel() {
   return take(lemShadow_);
}

// Returns the held manager when holdsObjectOf accepts it for these four arguments, otherwise
// builds and activates a new one. startOffset and allowedSize have the same integer type, so a
// swapped pair compiles without complaint.
ShadowLib::TableManager::Ptr CliHelper::tableManagerIs(const Pindle::String& agentName,
                                                       const Gantry::GantryChunk::Ptr& gantryChunk,
                                                       std::uint32_t startOffset,
                                                       std::uint32_t allowedSize) {
   // This list and the one given to TableManagerIs below must stay in step. An argument added only
   // to the factory call would be invisible to this check, and a change in it could not cause a
   // rebuild.
   if (Instantiate::holdsObjectOf(tableManager_, agentName, gantryChunk, startOffset,
                                  allowedSize)) {
      // Leaves through the short path without touching the notification flag, so repeating a call
      // that matches does not activate the manager again.
      return tableManager_;
   }
   // The new object is held in a local until it exists in full. If the factory throws, the slot
   // still holds the previous manager.
   auto fresh =
       ShadowLib::TableManager::TableManagerIs(agentName, gantryChunk, startOffset, allowedSize);
   tableManager_ = fresh;  // the replaced one keeps its notifications
   // Activation comes after the slot is filled, so code that runs because of it and reads
   // tableManager_ finds the new object, not the one it replaced.
   fresh->hasNotificationActiveIs(true);
   return fresh;
}

// Besides emptying the slot, this switches notifications off, which replacement through
// tableManagerIs does not do. A caller that wants the old manager quiet before a new one starts
// calls this first, then tableManagerIs.
ShadowLib::TableManager::Ptr CliHelper::tableManagerDel() {
   auto old = take(tableManager_);
   // The slot may have been empty, hence the null test. By this point tableManager_ is already
   // cleared, so anything triggered by the deactivation sees no manager.
   if (old) old->hasNotificationActiveIs(false);
   return old;
}

SemShadow::Ptr CliHelper::semShadowIs(const Pindle::String& name) {
   return Instantiate::in(semShadow_, name);
}
SemShadow::Ptr CliHelper::semShadowDel() {
   return take(semShadow_);
}

AradTcamHwStatus::Ptr CliHelper::aradTcamHwStatusIs(const Pindle::String& name) {
   return Instantiate::in(aradTcamHwStatus_, name);
}
AradTcamHwStatus::Ptr CliHelper::aradTcamHwStatusDel() {
   return take(aradTcamHwStatus_);
}

// The hardware status is a parameter and is not read from aradTcamHwStatus_. To make this table
// and the action table work on one status object, pass both setters the same handle, such as the
// one returned by aradTcamHwStatusIs.
TunnelTerminationTcamTable::Ptr CliHelper::tunnelTerminationTcamShadowIs(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const AradTcamHwStatus::Ptr& aradTcamHwStatus) {
   return Instantiate::in(tunnelTerminationTcamShadow_, name, velkStatus, fapRevProperties,
                          aradTcamHwStatus);
}
// Clears only the table's slot; aradTcamHwStatus_ and the action table's slot are left as they are
// and have deleters of their own.
TunnelTerminationTcamTable::Ptr CliHelper::tunnelTerminationTcamShadowDel() {
   return take(tunnelTerminationTcamShadow_);
}

TunnelTerminationActionTable::Ptr CliHelper::tunnelTerminationTcamActionShadowIs(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const AradTcamHwStatus::Ptr& aradTcamHwStatus) {
   return Instantiate::in(tunnelTerminationTcamActionShadow_, name, velkStatus, fapRevProperties,
                          aradTcamHwStatus);
}
TunnelTerminationActionTable::Ptr CliHelper::tunnelTerminationTcamActionShadowDel() {
   return take(tunnelTerminationTcamActionShadow_);
}

Ip6VrfSelectionTcamHwStatus::Ptr CliHelper::ip6VrfSelectionTcamHwStatusIs(
    const Pindle::String& name) {
   return Instantiate::in(ip6VrfSelectionTcamHwStatus_, name);
}
Ip6VrfSelectionTcamHwStatus::Ptr CliHelper::ip6VrfSelectionTcamHwStatusDel() {
   return take(ip6VrfSelectionTcamHwStatus_);
}

// Follows the tunnel termination pair, but with its own status type: this setter and
// ip6VrfSelectionActionShadowIs both expect an Ip6VrfSelectionTcamHwStatus.
Ip6VrfSelectionTcamTable::Ptr CliHelper::ip6VrfSelectionTcamShadowIs(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus) {
   return Instantiate::in(ip6VrfSelectionTcamShadow_, name, velkStatus, fapRevProperties,
                          ip6VrfSelectionTcamHwStatus);
}
Ip6VrfSelectionTcamTable::Ptr CliHelper::ip6VrfSelectionTcamShadowDel() {
   return take(ip6VrfSelectionTcamShadow_);
}

Ip6VrfSelectionActionTable::Ptr CliHelper::ip6VrfSelectionActionShadowIs(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus) {
   return Instantiate::in(ip6VrfSelectionActionShadow_, name, velkStatus, fapRevProperties,
                          ip6VrfSelectionTcamHwStatus);
}
Ip6VrfSelectionActionTable::Ptr CliHelper::ip6VrfSelectionActionShadowDel() {
   return take(ip6VrfSelectionActionShadow_);
}

// Returns a copy, so the result does not depend on later changes to the map. A missing key gives a
// default-constructed value, which looks the same as a stored default; use glemTableGet where that
// difference matters.
Velk::EmLocalOutlif CliHelper::glemTable(const Velk::FapGlobalOutlif& key) const {
   const Velk::EmLocalOutlif* v = glemTable_.get(key);
   return v ? *v : Velk::EmLocalOutlif{};
}

// Keeps absence visible: a key stored with a default value yields an engaged optional, a key never
// stored yields nullopt.
std::optional<Velk::EmLocalOutlif> CliHelper::glemTableGet(const Velk::FapGlobalOutlif& key) const {
   const Velk::EmLocalOutlif* v = glemTable_.get(key);
   return v ? std::optional<Velk::EmLocalOutlif>(*v) : std::nullopt;
}

// Inserts the key or overwrites its value. A local write also resets glemTableSource_, so after it
// the pointer is null whatever it held before.
void CliHelper::glemTableIs(const Velk::FapGlobalOutlif& key, const Velk::EmLocalOutlif& value) {
   glemTableSource_ = nullptr;
   glemTable_.insertOrAssign(key, value);
}

Velk::EmLocalOutlif CliHelper::glemTableDel(const Velk::FapGlobalOutlif& key) {
   // The reset happens before the lookup, so it takes effect even when the key turns out to be
   // absent and the map does not change.
   glemTableSource_ = nullptr;
   return glemTable_.erase(key).value_or(Velk::EmLocalOutlif{});
}

FapRevProperties::Ptr CliHelper::fapRevPropertiesIs() {
   return Instantiate::in(fapRevProperties_);
}
FapRevProperties::Ptr CliHelper::fapRevPropertiesDel() {
   return take(fapRevProperties_);
}

PortMapToVlanDomainStatus::Ptr CliHelper::pmToVdStatusIs() {
   return Instantiate::in(pmToVdStatus_);
}
PortMapToVlanDomainStatus::Ptr CliHelper::pmToVdStatusDel() {
   return take(pmToVdStatus_);
}

// A pure lookup that yields null for an unknown fapId and does not create an entry;
// allIsemEntriesFromShadowIs is the call that does.
LabelSharing::FapIsemEntries::Ptr CliHelper::allIsemEntriesFromShadow(Velk::FapId fapId) const {
   const LabelSharing::FapIsemEntries::Ptr* v = allIsemEntriesFromShadow_.get(fapId);
   return v ? *v : LabelSharing::FapIsemEntries::Ptr();
}

// Creates the entry on first use. Calling it twice with fapId 3 builds one object: the second call
// finds the entry and returns the same handle.
LabelSharing::FapIsemEntries::Ptr CliHelper::allIsemEntriesFromShadowIs(Velk::FapId fapId) {
   if (const auto* v = allIsemEntriesFromShadow_.get(fapId)) return *v;
   // The id serves both as map key and as constructor argument, which keeps an entry and its key
   // in agreement.
   return allIsemEntriesFromShadow_.insertOrAssign(
       fapId, Pindle::make<LabelSharing::FapIsemEntries>(fapId));
}

LabelSharing::FapIsemEntries::Ptr CliHelper::allIsemEntriesFromShadowDel(Velk::FapId fapId) {
   return allIsemEntriesFromShadow_.erase(fapId).value_or(LabelSharing::FapIsemEntries::Ptr());
}

VelkMdb::CapabilitiesConfig::Ptr CliHelper::mdbCapabilitiesMockConfigIs() {
   return Instantiate::in(mdbCapabilitiesMockConfig_);
}
VelkMdb::CapabilitiesConfig::Ptr CliHelper::mdbCapabilitiesMockConfigDel() {
   return take(mdbCapabilitiesMockConfig_);
}

VelkMdb::CapabilitiesStatus::Ptr CliHelper::mdbCapabilitiesMockStatusIs() {
   return Instantiate::in(mdbCapabilitiesMockStatus_);
}
VelkMdb::CapabilitiesStatus::Ptr CliHelper::mdbCapabilitiesMockStatusDel() {
   return take(mdbCapabilitiesMockStatus_);
}

// Config and status are passed in by the caller, not taken from the two mock members above. The
// state machine gets config as a PtrConst but status as a Ptr, so it can write to the status only.
VelkMdb::CapabilitiesSm::Ptr CliHelper::mdbCapabilitiesMockSmIs(
    const VelkMdb::MdbLocalStatus::PtrConst& mdbLocalStatus,
    const VelkMdb::CapabilitiesConfig::PtrConst& config,
    const VelkMdb::CapabilitiesStatus::Ptr& status) {
   if (Instantiate::holdsObjectOf(mdbCapabilitiesMockSm_, mdbLocalStatus, config, status)) {
      return mdbCapabilitiesMockSm_;
   }
   auto fresh = VelkMdb::CapabilitiesSm::CapabilitiesSmIs(mdbLocalStatus, config, status);
   mdbCapabilitiesMockSm_ = fresh;  // the replaced one keeps its notifications
   // Runs only for a newly built state machine, once the slot already refers to it; the early
   // return above skips it.
   fresh->hasNotificationActiveIs(true);
   return fresh;
}

// Stops notifications on the state machine before handing it back. The mock config and status
// slots are not affected and are emptied through their own deleters.
VelkMdb::CapabilitiesSm::Ptr CliHelper::mdbCapabilitiesMockSmDel() {
   auto old = take(mdbCapabilitiesMockSm_);
   if (old) old->hasNotificationActiveIs(false);
   return old;
}

// A name that was never recorded and a name recorded as false both read as false. The pointer test
// has to come first, since get gives null for an unknown name.
bool CliHelper::alreadyDisplayedLocalPatches(const Pindle::String& name) const {
   const bool* v = alreadyDisplayedLocalPatches_.get(name);
   return v && *v;
}

void CliHelper::alreadyDisplayedLocalPatchesIs(const Pindle::String& name, bool flag) {
   alreadyDisplayedLocalPatches_.insertOrAssign(name, flag);
}

// Removes the record and reports the flag it held. After setting a name to true, the first call
// returns true and a second returns false, because the entry is gone.
bool CliHelper::alreadyDisplayedLocalPatchesDel(const Pindle::String& name) {
   return alreadyDisplayedLocalPatches_.erase(name).value_or(false);
}

VlanPhyIntfConfigLib::VlanPhyIntfConfigDir::Ptr CliHelper::vlanPhyIntfConfigDirIs(
    const Pindle::String& name) {
   return Instantiate::in(vlanPhyIntfConfigDir_, name);
}
VlanPhyIntfConfigLib::VlanPhyIntfConfigDir::Ptr CliHelper::vlanPhyIntfConfigDirDel() {
   return take(vlanPhyIntfConfigDir_);
}

// Reuse depends on all three inputs, so the directory handle counts as well as the two configs.
// Pass the handle from vlanPhyIntfConfigDirIs to tie the state machine to the directory held by
// this entity.
VlanPhyIntfConfigLib::LibSm::Ptr CliHelper::vlanPhyIntfConfigLibSmIs(
    const Bridging::Config::PtrConst& bridgingConfig, const Lag::Config::PtrConst& lagConfig,
    const VlanPhyIntfConfigLib::VlanPhyIntfConfigDir::Ptr& vlanPhyIntfConfigDir) {
   if (Instantiate::holdsObjectOf(vlanPhyIntfConfigLibSm_, bridgingConfig, lagConfig,
                                  vlanPhyIntfConfigDir)) {
      return vlanPhyIntfConfigLibSm_;
   }
   auto fresh =
       VlanPhyIntfConfigLib::LibSm::LibSmIs(bridgingConfig, lagConfig, vlanPhyIntfConfigDir);
   vlanPhyIntfConfigLibSm_ = fresh;  // the replaced one keeps its notifications
   fresh->hasNotificationActiveIs(true);
   return fresh;
}

// Empties the slot, then deactivates what was in it. The returned handle refers to an object with
// notifications off, or is null if there was none; vlanPhyIntfConfigDir_ stays in place.
VlanPhyIntfConfigLib::LibSm::Ptr CliHelper::vlanPhyIntfConfigLibSmDel() {
   auto old = take(vlanPhyIntfConfigLibSm_);
   if (old) old->hasNotificationActiveIs(false);
   return old;
}

}  // namespace Hardware::VelkTunnel
