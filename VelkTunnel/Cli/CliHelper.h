#pragma once
// The command entity: holds what the host hands in, the table objects it makes
// for itself and three collections; every view is a member function.

#include <cstdint>
#include <optional>
#include <vector>

#include "Agent/OutputFormat.h"
#include "Bridging/Config.h"
#include "Evpn/EvpnStatus.h"
#include "Gantry/Gantry.h"
#include "Hardware/Velk/CounterEngineStatus.h"
#include "Hardware/Velk/DefaultPortLifConfig.h"
#include "Hardware/Velk/EsemConfig.h"
#include "Hardware/Velk/FidClassToFidDir.h"
#include "Hardware/Velk/GlemTable.h"
#include "Hardware/Velk/GlobalOutlif.h"
#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/MdbStatus.h"
#include "Hardware/Velk/PpmcTable.h"
#include "Hardware/Velk/PvlanIntfStatus.h"
#include "Hardware/Velk/PwePortConnectors.h"
#include "Hardware/Velk/Srv6EndpointCountersHwKeyMapTable.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/Velk/SubIntfOutLifStatus.h"
#include "Hardware/Velk/VidToFidMap.h"
#include "Hardware/Velk/VlanDomainStatus.h"
#include "Hardware/Velk/VlanEditProfile.h"
#include "Hardware/Velk/VlanToVniMapConfig.h"
#include "Hardware/Velk/VrfToRifIndexMapConfig.h"
#include "Hardware/VelkTunnel/AradEpniIsidTable.h"
#include "Hardware/VelkTunnel/AradEvecTable.h"
#include "Hardware/VelkTunnel/AradIhpLifTable.h"
#include "Hardware/VelkTunnel/AradTcamHwStatus.h"
#include "Hardware/VelkTunnel/DefaultPortLifMapping.h"
#include "Hardware/VelkTunnel/DefaultPortLifTable.h"
#include "Hardware/VelkTunnel/EvecFapMode.h"
#include "Hardware/VelkTunnel/EvecMapping.h"
#include "Hardware/VelkTunnel/EvecStatus.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/FheiIveSizeTable.h"
#include "Hardware/VelkTunnel/IngressVlanDomainTable.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionActionTable.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamHwStatus.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTable.h"
#include "Hardware/VelkTunnel/IvecEntries.h"
#include "Hardware/VelkTunnel/IvecMapping.h"
#include "Hardware/VelkTunnel/IvecTable.h"
#include "Hardware/VelkTunnel/IvectEntries.h"
#include "Hardware/VelkTunnel/IvectTable.h"
#include "Hardware/VelkTunnel/LemTable.h"
#include "Hardware/VelkTunnel/LifProfileAttributesTable.h"
#include "Hardware/VelkTunnel/PortMapToVlanDomainStatus.h"
#include "Hardware/VelkTunnel/PwxAcDestCliInfoColl.h"
#include "Hardware/VelkTunnel/PwxAcStatusColl.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "Hardware/VelkTunnel/SemShadow.h"
#include "Hardware/VelkTunnel/TcamSharingConfig.h"
#include "Hardware/VelkTunnel/TpidTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationActionTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTable.h"
#include "Hardware/VelkTunnel/VelkEedbAcTable.h"
#include "Interface/EthLagIntfStatusDir.h"
#include "Interface/SubIntfConfigDir.h"
#include "Interface/SubIntfStatusDir.h"
#include "IntfVlanId/Table.h"
#include "Krell/Oxa/OxaPdSrv6EndpointConfig.h"
#include "Lag/Config.h"
#include "Mpls/LfibStatus.h"
#include "Omba/IntfEncap.h"
#include "Omba/IntfEncapServiceIntfColl.h"
#include "Omba/ServiceIntfFwdInfoColl.h"
#include "Omba/VlanTagEncap.h"
#include "Oxa/PwxDecapInfoTable.h"
#include "Pindle/Inspect.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Pseudowire/Status.h"
#include "Routing/Hardware/RouteStatus.h"
#include "Routing6/Hardware/RouteStatus.h"
#include "ShadowLib/TableManager.h"
#include "Srv6/EndpointCountersTable.h"
#include "TolmAccel/HwShadow.h"
#include "VelkMdb/CapabilitiesConfig.h"
#include "VelkMdb/CapabilitiesSm.h"
#include "VelkMdb/CapabilitiesStatus.h"
#include "VelkMdb/MdbLocalStatus.h"
#include "VelkTcam/GrantStatus.h"
#include "VelkTunnel/Cli/CliHelperParams.h"
#include "VelkTunnel/Cli/CommandVariant.h"
#include "VelkTunnel/Cli/EvpnMplsDecapEntries.h"
#include "VelkTunnel/Cli/EvpnMplsEncapEntry.h"
#include "VelkTunnel/Cli/FapIsemEntries.h"
#include "VelkTunnel/Cli/InLifParser.h"
#include "VelkTunnel/Cli/PwEgressInfo.h"
#include "VelkTunnel/Cli/Requests.h"
#include "VelkTunnel/Cli/VxlanUnderlayMrouteEntries.h"
#include "VelkTunnelLib/L2OrL3Enum.h"
#include "VelkTunnelLib/SubIntfPrintInfo.h"
#include "VlanPhyIntfConfigLib/LibSm.h"
#include "VlanPhyIntfConfigLib/VlanPhyIntfConfigDir.h"
#include "Vorn/AllocTrack.h"
#include "Vorn/Dir.h"
#include "Vorn/HashMap2018.h"
#include "Vxlan/VtiStatusDir.h"
#include "VxlanController/Config.h"
#include "Zonet/Ip6Prefix.h"
#include "Zonet/IpGenAddr.h"
#include "porlet/Printer.h"
#include "porlet/Renderer.h"

namespace Hardware::VelkTunnel {

#define VELK_CLIHELPER_PARAM_DECL(name, Type, field) , const Type& name
#define VELK_CLIHELPER_VALUE_PARAM_DECL(name, Type, field) , const Type& name
#define VELK_CLIHELPER_CTOR_PARAMS                                                                 \
   const Pindle::String &name, const Gantry::GantryManagerBase::Ptr &gantry VELK_CLIHELPER_PARAMS( \
                                   VELK_CLIHELPER_PARAM_DECL, VELK_CLIHELPER_VALUE_PARAM_DECL)

class CliHelper : public Pindle::Node {
   PINDLE_HANDLES(CliHelper)

   using GlemTable = Vorn::HashMap2018<Velk::FapGlobalOutlif, Velk::EmLocalOutlif>;
   using AllIsemEntriesFromShadow =
       Vorn::HashMap2018<Velk::FapId, LabelSharing::FapIsemEntries::Ptr>;
   using AlreadyDisplayedLocalPatches = Vorn::HashMap2018<Pindle::String, bool>;

   // Validates nothing: null handles are stored as null.
   explicit CliHelper(VELK_CLIHELPER_CTOR_PARAMS);
   ~CliHelper() override;

   static Ptr CliHelperIs(VELK_CLIHELPER_CTOR_PARAMS);
   // The reflective creator: args holds one untyped pointer per construction
   // parameter; stores the new entity's raw pointer (with the creation's
   // reference) in the result slot, a CliHelper*.
   static void genericIfConstructFromCtorArgs(void* result, const std::vector<void*>& args);

   const Pindle::TypeDescriptor* typeData() const noexcept override;
   static Vorn::AllocTrackTypeInfo& memAllocationTracker();

   // The reflected dispatcher (the runtime calls it through the type descriptor).
   static std::uint8_t inspectOperation(void* result, Pindle::Node* object,
                                        const Pindle::FieldDescriptor& field, std::uint8_t op,
                                        void* key, void* args);
   // The same, for a member named by its field id.
   std::uint8_t inspectField(void* result, std::uint16_t fieldId, std::uint8_t op, void* key,
                             void* args);

   // Construction attributes.
   const Pindle::String& name() const noexcept { return name_; }
   Gantry::GantryManagerBase::Ptr gantry() const noexcept { return gantry_; }
#define VELK_CLIHELPER_READER(name, Type, field) \
   Type name() const noexcept {                  \
      return name##_;                            \
   }
   VELK_CLIHELPER_PARAMS(VELK_CLIHELPER_READER, VELK_CLIHELPER_READER)
#undef VELK_CLIHELPER_READER

   // The system FAP type of velkSystemStatus; 0 without a status.
   Velk::FapType oldestFap() const noexcept;

   // Instantiating attributes: the setter keeps the current object when its
   // constructor arguments equal the given ones (strings by text, handles by
   // identity, values by value), else makes a new one and releases the old one.
   TolmAccel::HwShadow::Ptr hwShadow() const noexcept {
      return hwShadow_;
   }
   TolmAccel::HwShadow::Ptr hwShadowIs(const Pindle::String& name);
   TolmAccel::HwShadow::Ptr hwShadowDel();

   AradEpniIsidTable::Ptr epniIsidShadow() const noexcept {
      return epniIsidShadow_;
   }
   AradEpniIsidTable::Ptr epniIsidShadowIs(const Pindle::String& name,
                                           const Velk::Status::PtrConst& velkStatus,
                                           const FapRevProperties::PtrConst& fapRevProperties);
   AradEpniIsidTable::Ptr epniIsidShadowDel();

   VelkEedbAcTable::Ptr eedbAcShadow() const noexcept {
      return eedbAcShadow_;
   }
   void eedbAcShadowIs(const VelkEedbAcTable::Ptr& table) {
      eedbAcShadow_ = table;
   }
   VelkEedbAcTable::Ptr eedbAcSviEgressShadow() const noexcept {
      return eedbAcSviEgressShadow_;
   }
   void eedbAcSviEgressShadowIs(const VelkEedbAcTable::Ptr& table) {
      eedbAcSviEgressShadow_ = table;
   }

   AradEvecTable::Ptr evecShadow() const noexcept {
      return evecShadow_;
   }
   AradEvecTable::Ptr evecShadowIs(const Pindle::String& name,
                                   const Velk::Status::PtrConst& velkStatus,
                                   const FapRevProperties::PtrConst& fapRevProperties,
                                   const TapAggFapmask::PtrConst& tapAggFapmask);
   AradEvecTable::Ptr evecShadowDel();

   AradIhpLifTable::Ptr lifShadow() const noexcept {
      return lifShadow_;
   }
   AradIhpLifTable::Ptr lifShadowIs(const Pindle::String& name,
                                    const Velk::Status::PtrConst& velkStatus,
                                    const FapRevProperties::PtrConst& fapRevProperties,
                                    const InLifCapacity::PtrConst& inLifCapacity);
   AradIhpLifTable::Ptr lifShadowDel();

   IvecTable::Ptr ivecShadow() const noexcept {
      return ivecShadow_;
   }
   IvecTable::Ptr ivecShadowIs(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                               const FapRevProperties::PtrConst& fapRevProperties,
                               const IvecEntries::Ptr& ivecEntries);
   IvecTable::Ptr ivecShadowDel();

   FheiIveSizeTable::Ptr fheiIveSizeShadow() const noexcept {
      return fheiIveSizeShadow_;
   }
   FheiIveSizeTable::Ptr fheiIveSizeShadowIs(
       const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
       const FapRevProperties::PtrConst& fapRevProperties,
       const FheiIveSizeRegEntries::Ptr& fheiIveSizeRegEntries);
   FheiIveSizeTable::Ptr fheiIveSizeShadowDel();

   IvectTable::Ptr ivectShadow() const noexcept {
      return ivectShadow_;
   }
   IvectTable::Ptr ivectShadowIs(const Pindle::String& name,
                                 const Velk::Status::PtrConst& velkStatus,
                                 const FapRevProperties::PtrConst& fapRevProperties,
                                 const IvectEntries::Ptr& ivectEntries);
   IvectTable::Ptr ivectShadowDel();

   TpidTable::Ptr tpidShadow() const noexcept {
      return tpidShadow_;
   }
   TpidTable::Ptr tpidShadowIs(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                               const FapRevProperties::PtrConst& fapRevProperties);
   TpidTable::Ptr tpidShadowDel();

   IngressVlanDomainTable::Ptr iVlanDomainShadow() const noexcept {
      return iVlanDomainShadow_;
   }
   IngressVlanDomainTable::Ptr iVlanDomainShadowIs(
       const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
       const FapRevProperties::PtrConst& fapRevProperties,
       const PortMapToVlanDomainStatus::PtrConst& pmToVdStatus);
   IngressVlanDomainTable::Ptr iVlanDomainShadowDel();

   DefaultPortLifTable::Ptr defaultPortLifShadow() const noexcept {
      return defaultPortLifShadow_;
   }
   DefaultPortLifTable::Ptr defaultPortLifShadowIs(
       const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
       const FapRevProperties::PtrConst& fapRevProperties,
       const DefaultPortLifMapping::Ptr& defaultPortLifMapping);
   DefaultPortLifTable::Ptr defaultPortLifShadowDel();

   LifProfileAttributesTable::Ptr lifProfileAttrTable() const noexcept {
      return lifProfileAttrTable_;
   }
   LifProfileAttributesTable::Ptr lifProfileAttrTableIs(
       const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
       const FapRevProperties::PtrConst& fapRevProperties);
   LifProfileAttributesTable::Ptr lifProfileAttrTableDel();

   // Assigned from the table factories; narrowed to their table classes when those exist.
   Velk::GlemTable::Ptr glemShadow() const noexcept {
      return glemShadow_;
   }
   void glemShadowIs(const Velk::GlemTable::Ptr& table) {
      glemShadow_ = table;
   }
   Velk::PpmcTable::Ptr ppmcShadow() const noexcept {
      return ppmcShadow_;
   }
   void ppmcShadowIs(const Velk::PpmcTable::Ptr& table) {
      ppmcShadow_ = table;
   }

   LemTable::Ptr lemShadow() const noexcept {
      return lemShadow_;
   }
   LemTable::Ptr lemShadowIs(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                             const VelkMdb::CapabilitiesStatus::PtrConst& mdbCapabilitiesStatus,
                             const Pindle::String& auditBufferName,
                             const Routing::Hardware::RouteStatus::PtrConst& routingHwRouteStatus,
                             const Routing6::Hardware::RouteStatus::PtrConst& routing6HwRouteStatus,
                             bool divergent);
   LemTable::Ptr lemShadowDel();

   // A new table manager gets its notifications on; the deleter turns them off.
   ShadowLib::TableManager::Ptr tableManager() const noexcept {
      return tableManager_;
   }
   ShadowLib::TableManager::Ptr tableManagerIs(const Pindle::String& agentName,
                                               const Gantry::GantryChunk::Ptr& gantryChunk,
                                               std::uint32_t startOffset,
                                               std::uint32_t allowedSize);
   ShadowLib::TableManager::Ptr tableManagerDel();

   SemShadow::Ptr semShadow() const noexcept {
      return semShadow_;
   }
   SemShadow::Ptr semShadowIs(const Pindle::String& name);
   SemShadow::Ptr semShadowDel();

   AradTcamHwStatus::Ptr aradTcamHwStatus() const noexcept {
      return aradTcamHwStatus_;
   }
   AradTcamHwStatus::Ptr aradTcamHwStatusIs(const Pindle::String& name);
   AradTcamHwStatus::Ptr aradTcamHwStatusDel();

   TunnelTerminationTcamTable::Ptr tunnelTerminationTcamShadow() const noexcept {
      return tunnelTerminationTcamShadow_;
   }
   TunnelTerminationTcamTable::Ptr tunnelTerminationTcamShadowIs(
       const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
       const FapRevProperties::PtrConst& fapRevProperties,
       const AradTcamHwStatus::Ptr& aradTcamHwStatus);
   TunnelTerminationTcamTable::Ptr tunnelTerminationTcamShadowDel();

   TunnelTerminationActionTable::Ptr tunnelTerminationTcamActionShadow() const noexcept {
      return tunnelTerminationTcamActionShadow_;
   }
   TunnelTerminationActionTable::Ptr tunnelTerminationTcamActionShadowIs(
       const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
       const FapRevProperties::PtrConst& fapRevProperties,
       const AradTcamHwStatus::Ptr& aradTcamHwStatus);
   TunnelTerminationActionTable::Ptr tunnelTerminationTcamActionShadowDel();

   Ip6VrfSelectionTcamHwStatus::Ptr ip6VrfSelectionTcamHwStatus() const noexcept {
      return ip6VrfSelectionTcamHwStatus_;
   }
   Ip6VrfSelectionTcamHwStatus::Ptr ip6VrfSelectionTcamHwStatusIs(const Pindle::String& name);
   Ip6VrfSelectionTcamHwStatus::Ptr ip6VrfSelectionTcamHwStatusDel();

   Ip6VrfSelectionTcamTable::Ptr ip6VrfSelectionTcamShadow() const noexcept {
      return ip6VrfSelectionTcamShadow_;
   }
   Ip6VrfSelectionTcamTable::Ptr ip6VrfSelectionTcamShadowIs(
       const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
       const FapRevProperties::PtrConst& fapRevProperties,
       const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus);
   Ip6VrfSelectionTcamTable::Ptr ip6VrfSelectionTcamShadowDel();

   Ip6VrfSelectionActionTable::Ptr ip6VrfSelectionActionShadow() const noexcept {
      return ip6VrfSelectionActionShadow_;
   }
   Ip6VrfSelectionActionTable::Ptr ip6VrfSelectionActionShadowIs(
       const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
       const FapRevProperties::PtrConst& fapRevProperties,
       const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus);
   Ip6VrfSelectionActionTable::Ptr ip6VrfSelectionActionShadowDel();

   // GLEM table: global out-LIF of a FAP to its local out-LIF.
   const GlemTable& glemTable() const noexcept {
      return glemTable_;
   }
   // The stored value, or the default local out-LIF when absent.
   Velk::EmLocalOutlif glemTable(const Velk::FapGlobalOutlif& key) const;
   std::optional<Velk::EmLocalOutlif> glemTableGet(const Velk::FapGlobalOutlif& key) const;
   bool glemTableHas(const Velk::FapGlobalOutlif& key) const {
      return glemTable_.contains(key);
   }
   void glemTableIs(const Velk::FapGlobalOutlif& key, const Velk::EmLocalOutlif& value);
   // The removed value, or the default local out-LIF when absent.
   Velk::EmLocalOutlif glemTableDel(const Velk::FapGlobalOutlif& key);
   void glemTableDelAll() {
      glemTableSource_ = nullptr;
      glemTable_.clear();
   }
   // Rebuilds glemTable from every slot of glemShadow (empty without one);
   // nothing to do when neither the slots nor the collection changed since
   // the last rebuild.
   void populateGlemTables();

   // No arguments: an existing object stays.
   FapRevProperties::Ptr fapRevProperties() const noexcept {
      return fapRevProperties_;
   }
   FapRevProperties::Ptr fapRevPropertiesIs();
   FapRevProperties::Ptr fapRevPropertiesDel();
   PortMapToVlanDomainStatus::Ptr pmToVdStatus() const noexcept {
      return pmToVdStatus_;
   }
   PortMapToVlanDomainStatus::Ptr pmToVdStatusIs();
   PortMapToVlanDomainStatus::Ptr pmToVdStatusDel();

   Gantry::GantryChunk::Ptr gantryChunk() const noexcept {
      return gantryChunk_;
   }
   void gantryChunkIs(const Gantry::GantryChunk::Ptr& chunk) {
      gantryChunk_ = chunk;
   }

   // ISEM entry sets of the label-sharing views, one per FAP.
   const AllIsemEntriesFromShadow& allIsemEntriesFromShadow() const noexcept {
      return allIsemEntriesFromShadow_;
   }
   // Null when the FAP has none.
   LabelSharing::FapIsemEntries::Ptr allIsemEntriesFromShadow(Velk::FapId fapId) const;
   // The FAP's set, created empty when absent.
   LabelSharing::FapIsemEntries::Ptr allIsemEntriesFromShadowIs(Velk::FapId fapId);
   LabelSharing::FapIsemEntries::Ptr allIsemEntriesFromShadowDel(Velk::FapId fapId);
   void allIsemEntriesFromShadowDelAll() {
      allIsemEntriesFromShadow_.clear();
   }

   // The mock MDB capability state of Jericho2 systems.
   VelkMdb::CapabilitiesConfig::Ptr mdbCapabilitiesMockConfig() const noexcept {
      return mdbCapabilitiesMockConfig_;
   }
   VelkMdb::CapabilitiesConfig::Ptr mdbCapabilitiesMockConfigIs();
   VelkMdb::CapabilitiesConfig::Ptr mdbCapabilitiesMockConfigDel();
   VelkMdb::CapabilitiesStatus::Ptr mdbCapabilitiesMockStatus() const noexcept {
      return mdbCapabilitiesMockStatus_;
   }
   VelkMdb::CapabilitiesStatus::Ptr mdbCapabilitiesMockStatusIs();
   VelkMdb::CapabilitiesStatus::Ptr mdbCapabilitiesMockStatusDel();
   // A new state machine gets its notifications on; the deleter turns them off.
   VelkMdb::CapabilitiesSm::Ptr mdbCapabilitiesMockSm() const noexcept {
      return mdbCapabilitiesMockSm_;
   }
   VelkMdb::CapabilitiesSm::Ptr mdbCapabilitiesMockSmIs(
       const VelkMdb::MdbLocalStatus::PtrConst& mdbLocalStatus,
       const VelkMdb::CapabilitiesConfig::PtrConst& config,
       const VelkMdb::CapabilitiesStatus::Ptr& status);
   VelkMdb::CapabilitiesSm::Ptr mdbCapabilitiesMockSmDel();

   // Patch names the host has shown, kept for the host across calls.
   const AlreadyDisplayedLocalPatches& alreadyDisplayedLocalPatches() const noexcept {
      return alreadyDisplayedLocalPatches_;
   }
   // False when absent.
   bool alreadyDisplayedLocalPatches(const Pindle::String& name) const;
   void alreadyDisplayedLocalPatchesIs(const Pindle::String& name, bool flag);
   // The flag the name had; false when absent.
   bool alreadyDisplayedLocalPatchesDel(const Pindle::String& name);
   void alreadyDisplayedLocalPatchesDelAll() {
      alreadyDisplayedLocalPatches_.clear();
   }

   // The VLAN physical-interface configuration state.
   VlanPhyIntfConfigLib::VlanPhyIntfConfigDir::Ptr vlanPhyIntfConfigDir() const noexcept {
      return vlanPhyIntfConfigDir_;
   }
   VlanPhyIntfConfigLib::VlanPhyIntfConfigDir::Ptr vlanPhyIntfConfigDirIs(
       const Pindle::String& name);
   VlanPhyIntfConfigLib::VlanPhyIntfConfigDir::Ptr vlanPhyIntfConfigDirDel();
   // A new state machine gets its notifications on; the deleter turns them off.
   VlanPhyIntfConfigLib::LibSm::Ptr vlanPhyIntfConfigLibSm() const noexcept {
      return vlanPhyIntfConfigLibSm_;
   }
   VlanPhyIntfConfigLib::LibSm::Ptr vlanPhyIntfConfigLibSmIs(
       const Bridging::Config::PtrConst& bridgingConfig, const Lag::Config::PtrConst& lagConfig,
       const VlanPhyIntfConfigLib::VlanPhyIntfConfigDir::Ptr& vlanPhyIntfConfigDir);
   VlanPhyIntfConfigLib::LibSm::Ptr vlanPhyIntfConfigLibSmDel();

   // Creates the VLAN physical-interface state "VelkTunnel" over the bridging
   // and LAG configuration; unchanged arguments keep the objects.
   // Attaches the shadow chunk and builds the table shadows; false when the
   // chunk is missing, too short or not ready.
   bool doInit();
   void doInitInLifFeatureSms();

   // The views, grouped by the file that defines them.

   // tunnel_views/TpidView.cpp
   // The registered TPIDs of globalTpidProfileConfig by index, printed on the
   // output descriptor as text (1) or JSON (2); other formats print nothing.
   void showTpid(Agent::OutputFormat outputFormat);

   // label_sharing/LabelSharingRequests.cpp
   // The label-sharing requests of every FAP of velkSystemStatus, each under
   // the ISEM key its resolution gives (Kite FAPs from tcamSharingConfigKite).
   LabelSharing::Requests allLabelSharingRequests() const;

   // label_sharing/IsemEntriesFromShadow.cpp
   // Whether the FAP's external lookup type is Kite; false without a status.
   bool fapIsKite(Velk::FapId fapId) const;
   // Adds the shadow's TCAM-sharing ISEM entries to the per-FAP sets (an
   // entry goes to its mask's first FAP); removes nothing.
   void initAllIsemEntriesFromShadow();

   // label_sharing/LabelSharingIsemView.cpp
   // The label-sharing requests checked against the ISEM entry sets of the
   // FAPs of fapMask (empty: every FAP), as text (1) or JSON (2); other
   // formats print and read nothing.
   void showLabelSharingIsem(LabelSharing::CommandVariant variant, Agent::OutputFormat format,
                             const TolmAccel::Fapmask& fapMask);
   // label_sharing/LifShadowView.cpp
   // The InLIF entries of the label-sharing interfaces of the variant's kind
   // on the FAPs of fapMask (empty: every FAP), as text (1) or JSON (2);
   // other formats print nothing.
   void showLabelSharingLifShadow(LabelSharing::LifShadowCommandVariant variant,
                                  Agent::OutputFormat format, const TolmAccel::Fapmask& fapMask);
   // tunnel_views/GreTunnelTcamView.cpp
   // The valid GRE entries of the grant of database 70, one text row each in
   // walk order, after filling the VRF name maps; no grant: the empty text
   // and the maps untouched. A converted LIF index above the null index
   // raises the range exception and no text is returned.
   Pindle::String greTunnelTcamHeader() const;
   Pindle::String greTunnelTcamEntries() const;

   // tunnel_views/VrfNameMaps.cpp
   // Add the VRF names of routingHwRouteStatus (by VRF id) and of
   // vrfToRifIndexMapConfig (by RIF index) to vrfIdToVrfNameMap and
   // rifIndexToVrfMap; nothing is removed. Without the object, nothing.
   void populateVrfIdToVrfNameMap() const;
   void populateRifIndexToVrfMap() const;

   // tunnel_views/Srv6CounterValidity.cpp
   // Whether the detail view shows counters for sid: a usable counter engine
   // with feature 66, both counter tables, and sid in sidToSoidMapConfig (an
   // inconsistent entry is reported and counts as absent).
   bool isCounterInformationValid(const Zonet::Ip6Prefix& sid) const;

   // tunnel_views/Srv6EndpointBriefView.cpp
   // The configured SIDs (only sid when singleEntryPrint) with their flavours,
   // behaviour, FEC or VRF and the LIFs of their TCAM and exact-match
   // entries, always as JSON through a configured printer; an empty document
   // off Jericho2. The user's interrupt ends it with "aborting ..." and a
   // normal return; after any other exception nothing of it is written.
   void srv6EndpointBrief(const Zonet::Ip6Prefix& sid, bool singleEntryPrint,
                          Agent::OutputFormat outputFormat);
   // The "sids" dictionary on the open printer; nothing off Jericho2.
   void srv6EndpointBriefInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                              porlet::Printer* printer) const;

   // tunnel_views/Srv6EndpointDetailView.cpp
   // The same SIDs in detail, with their TCAM and exact-match entries and,
   // where isCounterInformationValid holds, their counters, as text (1) or
   // JSON (2); the interrupt and other exceptions as in the brief view.
   void srv6EndpointDetail(const Zonet::Ip6Prefix& sid, bool singleEntryPrint,
                           Agent::OutputFormat outputFormat);
   void srv6EndpointDetailInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                               porlet::Printer* printer) const;

   // tunnel_views/VrfSelectionInLifView.cpp
   // The VRF-selection in-LIFs of bank 3 (LIF types 20, 28, 30, 31) on a
   // Jericho2 system, printed through a configured printer as text (1) or
   // JSON (2); elsewhere an empty document. The legend is text only. The
   // user's interrupt ends either with "aborting ..." and a normal return.
   void vrfSelectionInLif(Agent::OutputFormat outputFormat);
   void vrfSelectionInLifLegend(Agent::OutputFormat outputFormat);
   // The table on the open printer: header and rows; nothing off Jericho2.
   void vrfSelectionInLifInfo(porlet::Printer* printer) const;
   Pindle::String vrfSelectionInLifHeader() const;
   Pindle::String printVrfSelectionInLifLegend() const;

   // l2_views/SubIntfKeys.cpp
   // The tag pair of the first entry of the flexible encapsulation; the
   // default encapsulation without a configuration, an entry or a pair. A
   // configuration without flexible encapsulation is a failed check.
   Omba::VlanTagEncap subIntfL2L3Encap(
       const Interface::SubIntfConfig::PtrConst& subIntfConfig) const;
   // The ISEM attachment-circuit key of the sub-interface in the VLAN domain;
   // the all-zero key for an encapsulation the key cannot express.
   ISemKeyInAc subIntfL2L3ISemKey(Zonet::IntfId subIntfId, std::uint32_t vlanDomain,
                                  const Omba::VlanTagEncap& encap) const;
   // The in-LIF of the port's frames that match none of its sub-interfaces;
   // the invalid LIF index, with a level-0 trace, when there is none.
   VelkLifIndex unmatchedSubIntfLifIndex(Zonet::IntfId intfId) const;
   // The ESEM key as the chip holds it: without the VLAN domain on Jericho2.
   ESemKeyVdVsi maybeZeroFieldsInEsemKey(const ESemKeyVdVsi& eKey) const;

   // l2_views/SubIntfEntryGathering.cpp
   // How one sub-interface is programmed on one physical port (its parent or
   // a member of its parent port-channel); null when it cannot be followed.
   VelkTunnelLib::SubIntfPrintInfo::Ptr subIntfEntryHelper(
       Zonet::IntfId intfId, Zonet::IntfId subIntfId,
       const Interface::SubIntfConfig::PtrConst& subIntfConfig,
       const Interface::SubIntfStatus::PtrConst& subIntfStatus, std::uint16_t vsi,
       VelkTunnelLib::L2OrL3Enum l2OrL3) const;
   VelkTunnelLib::SubIntfPrintInfo::Ptr subIntfL2L3EntryHelper(
       Zonet::IntfId intfId, Zonet::IntfId subIntfId,
       const Interface::SubIntfConfig::PtrConst& subIntfConfig,
       const Interface::SubIntfStatus::PtrConst& subIntfStatus, std::uint16_t vsi) const;
   // Bridged sub-interfaces only: another forwarding model is a failed check.
   VelkTunnelLib::SubIntfPrintInfo::Ptr subIntfL2EntryHelper(
       Zonet::IntfId intfId, Zonet::IntfId subIntfId,
       const Interface::SubIntfConfig::PtrConst& subIntfConfig,
       const Interface::SubIntfStatus::PtrConst& subIntfStatus, std::uint16_t vsi) const;
   // Routed sub-interfaces only: another forwarding model is a failed check.
   VelkTunnelLib::SubIntfPrintInfo::Ptr subIntfL3EntryHelper(
       Zonet::IntfId intfId, Zonet::IntfId subIntfId,
       const Interface::SubIntfConfig::PtrConst& subIntfConfig,
       const Interface::SubIntfStatus::PtrConst& subIntfStatus, std::uint16_t vsi) const;

   // l2_views/SubIntfMapping.cpp
   // Every operational sub-interface with flexible encapsulation, one row per
   // physical port, as text (1) or JSON (2): all (0), bridged (1) or routed (2).
   void subIntfMapping(VelkTunnelLib::L2OrL3Enum l2OrL3, Agent::OutputFormat outputFormat);
   void subIntf(porlet::Printer* printer, VelkTunnelLib::L2OrL3Enum l2OrL3) const;
   void subIntfEntry(Zonet::IntfId intfId, porlet::Printer* printer,
                     VelkTunnelLib::L2OrL3Enum l2OrL3) const;
   // l2_views/PwxLookups.cpp
   // The in-LIFs of attachment circuits (intfId the physical port) and of
   // pseudowire labels; the invalid LIF index, with a level-0 trace but for the
   // label lookup, when nothing is found. FAP ids out of range raise.
   bool pweUsesDefaultPortLifSm(const Velk::PortMap& portMap) const;
   VelkLifIndex pwEncapPortInLifIndex(Zonet::IntfId intfId) const;
   VelkLifIndex pwEncapTaggedInLifIndex(Zonet::IntfId intfId, std::uint16_t outer,
                                        std::uint16_t inner, std::uint8_t outerTpidIndex,
                                        std::uint8_t innerTpidIndex) const;
   VelkLifIndex pwEncapUntaggedInLifIndex(Zonet::IntfId intfId) const;
   VelkLifIndex pwDecapInLifIndex(Zonet::MplsLabel mplsLabel, bool bos) const;

   // l2_views/PwEgressInfoLookup.cpp
   // The circuit's egress data from its destination information and the GLEM
   // table, or else from the ESEM; the default value when nothing is found.
   PwEgressInfo pwEgressInfo(const Omba::IntfEncap& acIntfEncap,
                             Bridging::VlanIdOrAnyOrNone vsi) const;

   // l2_views/PwxDecapInfo.cpp
   // Records each pseudowire's label from pweLfib in pwxDecapInfoTable; adds
   // and replaces, never removes.
   void doInitPwxDecapInfoTable();

   // l2_views/PwxRows.cpp
   // The rows of one circuit, each ending with a line end; intfId is the port
   // its in-LIF is looked up on. A VSI above 4095 raises the range exception.
   Pindle::String pwxEncapEntry(const Omba::IntfEncap& acIntfEncap, bool isLocalLocal,
                                Zonet::IntfId intfId) const;
   Pindle::String pwxDecapEntry(const Omba::IntfEncap& acIntfEncap) const;
   Pindle::String pwxStatusEntryFormat(const Pindle::String& patchName, Zonet::IntfId serviceIntf,
                                       const Omba::IntfEncap& acIntfEncap) const;

   // l2_views/PwxViews.cpp
   // The patch views' bodies (an empty name: every patch), headers and the
   // rows of one circuit with its port-channel members.
   Pindle::String pwxLocal(const Pindle::String& patchName) const;
   Pindle::String pwxEncap(const Pindle::String& patchName) const;
   Pindle::String pwxDecap(const Pindle::String& patchName) const;
   Pindle::String pwxOut(const Pindle::String& patchName, bool isDecap, bool isLocalLocal) const;
   Pindle::String pwxEntry(const Omba::IntfEncap& acIntfEncap, bool isDecap,
                           bool isLocalLocal) const;
   Pindle::String pwxStatus(const Pindle::String& patchName) const;
   Pindle::String pwxStatusEntry(const Pindle::String& patchName,
                                 const Omba::IntfEncap& acIntfEncap) const;
   Pindle::String pwxHeader(const Pindle::String& pweFeature) const;
   Pindle::String pwxStatusHeader() const;

   // l2_views/MvpnDecapView.cpp
   // The MPLS labels (ISEM key type 6, prefix 13) whose in-LIF is an MVPN
   // decapsulation LIF, with the LIF and its PMSI VLAN, by label, as text (1)
   // or JSON (2); the user's interrupt ends it with "aborting ..." and a
   // normal return. A PMSI VLAN above 4094 raises the range exception.
   void mvpnDecap(Agent::OutputFormat outputFormat);
   // The header and the "labels" dictionary on the open printer.
   void mvpnDecapInfo(porlet::Printer* printer) const;

   // l2_views/EvpnMplsDecapView.cpp
   // The EVPN-MPLS labels of the ISEM with their in-LIFs: the L2 table, the
   // L3 table or both (0 both, 1 L2, 2 L3, any other nothing), as text (1) or
   // JSON (2), after filling rifIndexToVrfMap. A RIF index without a VRF is
   // entered there with the empty name. The user's interrupt ends it with
   // "aborting ..." and a normal return.
   void evpnMplsDecap(VelkTunnelLib::L2OrL3Enum l2OrL3, Agent::OutputFormat outputFormat);
   void evpnMplsDecapInfo(VelkTunnelLib::L2OrL3Enum l2OrL3, porlet::Printer* printer) const;
   // l2_views/EvpnMplsEncapEntryForIntf.cpp
   // How VLAN vlanId is programmed on interface intfId (a port, a
   // sub-interface with subintfVlanId, or a port-channel member), the row
   // named intfShortNameToPrint; the default entry when nothing is.
   EvpnMplsEncapEntry evpnMplsEncapEntryForIntf(Bridging::VlanId vlanId, Zonet::IntfId intfId,
                                                Bridging::VlanIdOrNone subintfVlanId,
                                                const Pindle::String& intfShortNameToPrint) const;

   // l2_views/EvpnMplsEncapView.cpp
   // Per FAP, VLAN and interface, the attachment circuits of the EVPN VLANs,
   // as text (1) or JSON (2) through a configured printer. The user's
   // interrupt ends it with "aborting ..." and a normal return; a
   // sub-interface VLAN id above 4094 raises the range exception.
   void evpnMplsEncap(Agent::OutputFormat outputFormat);
   // The legend and the FAP entries on the open printer; nothing without entries.
   void evpnMplsEncapInfo(porlet::Printer* printer) const;
   // One row: '*' before the VLAN when not every configured member is programmed.
   void evpnMplsEncapEntryPrintHelper(porlet::Printer* printer, const EvpnMplsEncapEntry& entry,
                                      std::uint32_t programmed, std::uint32_t configured) const;

   // tunnel_views/VrfSelectionTcamView.cpp
   // The IPv4, IPv6 and extended IPv6 VRF-selection TCAM entries of the grants
   // of databases 140 and 175, printed on the output descriptor as text (1) or
   // JSON (2); other formats print nothing.
   void vrfSelectionTcam(Agent::OutputFormat outputFormat);
   // One table each on the open renderer; vrfSelectionTcam calls them in this order.
   void printV4VrfSelectionTcamInfo(porlet::RendererV2* renderer);
   void printV6VrfSelectionTcamInfo(porlet::RendererV2* renderer);
   void printV6VrfSelectionExtendedTcamInfo(porlet::RendererV2* renderer);
   // tunnel_views/VxlanVniMaps.cpp
   // VNI to VSI (ISEM key type 13) and VSI to VNI (the Jericho ISID table, or
   // ESEM key type 22 on later chips). Headers are two lines without a final
   // newline; rows end with one; nothing found is the empty text. A VNI of
   // 0xFFFFFFFF raises the range exception and no text is returned.
   Pindle::String vniToVsiHeader() const;
   Pindle::String vniToVsiEntry(std::uint32_t vni) const;
   Pindle::String vniToVsiTable() const;
   Pindle::String vsiToVniHeaderGen3() const;
   Pindle::String vsiToVniHeaderGen4() const;
   // Gen3 on a Jericho system (FAP type 2), Gen4 on any other.
   Pindle::String vsiToVniHeader() const;
   Pindle::String vsiToVniEntryGen3(std::uint32_t vsi) const;
   // The rows of VLAN domains 0 and 1; the key takes the VSI's low 18 bits.
   Pindle::String vsiToVniEntryGen4(std::uint32_t vsi) const;
   Pindle::String vsiToVniEntry(std::uint32_t vsi) const;
   Pindle::String vsiToVniTableGen4() const;

   // tunnel_views/VsiToVniTable.cpp
   Pindle::String vsiToVniTable() const;
   // Every VSI of the ISID table that carries a VNI, ascending.
   Pindle::String vsiToVniTableGen3() const;

   // tunnel_views/VtepToFecView.cpp
   // Remote VTEPs (ISEM key types 12, 15 and 16) joined with their VTEP
   // in-LIFs. A VTEP whose in-LIF is not a VTEP in-LIF, or an IPv6 low part
   // without its high part, gives no row and a level-0 trace line.
   Pindle::String vtepToFecHeader() const;
   // IPv4 or IPv6 only: any other family is a failed internal check.
   Pindle::String vtepToFecEntry(const Zonet::IpGenAddr& vtepIp) const;
   Pindle::String ipv4VtepToFecEntry(const Zonet::IpGenAddr& vtepIp) const;
   Pindle::String ipv6VtepToFecEntry(const Zonet::IpGenAddr& vtepIp) const;
   // The IPv4 rows, then the IPv6 rows.
   Pindle::String vtepToFecTable() const;
   Pindle::String ipv4VtepToFecTable() const;
   Pindle::String ipv6VtepToFecTable() const;

   // tunnel_views/UnderlayMrouteView.cpp
   // The IPv4 (S,G) routes of exact-match key type 17, in the table's order,
   // and the valid IPv6 multicast destinations of the TCAM grant of database
   // 140, in walk order (source "::", VLAN 0, LIF 22).
   VxlanUnderlayMrouteEntries underlayMrouteV4HwEntries() const;
   VxlanUnderlayMrouteEntries underlayMrouteV6HwEntries() const;
   // Two lines each, no final line feed.
   Pindle::String underlayMrouteV4HeaderStr() const;
   Pindle::String underlayMrouteV6HeaderStr() const;
   // Section title and header; the routes; both, after a level-7 trace.
   void underlayMrouteV4Header(porlet::Printer* printer) const;
   void underlayMrouteV6Header(porlet::Printer* printer) const;
   void underlayMrouteV4Table(porlet::Printer* printer) const;
   void underlayMrouteV6Table(porlet::Printer* printer) const;
   void underlayMrouteV4Info(porlet::Printer* printer) const;
   void underlayMrouteV6Info(porlet::Printer* printer) const;
   // Both sections through a configured printer, text (1) or JSON (2); the
   // user's interrupt ends it with "aborting ..." and a normal return.
   void underlayMroute(Agent::OutputFormat outputFormat);

   // tunnel_views/DecapGroupsView.cpp
   // The decapsulation groups of exact-match key types 1 and 3 (one row per
   // normalised key, type 3's LIF winning, in key order), then those of the
   // TCAM grant of database 57, else 140, in walk order. A Jericho2 LIF above
   // the null index raises the range exception and no text is returned.
   Pindle::String decapGroupHeader() const;
   Pindle::String decapGroups() const;

   // tunnel_views/PvlanStatusView.cpp
   // The header of the private-VLAN table, three lines, no final line feed.
   Pindle::String pvlanHeader() const;
   // One row per secondary VLAN of bridgingConfig's vidToFidMap, by primary
   // then secondary VLAN, with the footnote when a member is marked.
   Pindle::String pvlanStatus() const;

   // tunnel_views/PvlanInterfacesView.cpp
   Pindle::String pvlanInterfacesHeader() const;
   // The private-VLAN statuses without an interface, by interface then VLAN.
   Pindle::String pvlanInterfacesStatus() const;

   // tunnel_views/SemTablesTraceDump.cpp
   // Every entry of the six exact-match tables the Layer-2 views read, to the
   // debug trace (level 7; level 8 for the call).
   void debugPrintSemTables() const;

   // tunnel_views/IveProfileView.cpp
   // The ingress VLAN-editing rows of one profile, or of every profile (64).
   Pindle::String iveProfileStatus(Velk::IveProfile iveProfile) const;
   Pindle::String iveProfileStatusHeader() const;

   // tunnel_views/EveProfileView.cpp
   // The egress VLAN-editing sections of one profile or every profile (64),
   // in one FAP mode or both (2), each mode under its title and header.
   Pindle::String eveProfileStatus(Velk::EveProfile eveProfile, EvecFapMode evecFapMode) const;
   Pindle::String eveProfileStatusHeader() const;

   // label_sharing/PpmcL2ShadowView.cpp
   // The PPMC table's Layer-2 label-sharing entries under "ppmcEntries", text
   // (1) or JSON (2); nothing on Jericho. The user's interrupt ends it with
   // "aborting <what>" and a normal return.
   void showLabelSharingPpmcL2Shadow(Agent::OutputFormat outputFormat);

private:
   // pwxStatusEntry and pwxStatusEntryFormat reading the circuits' statuses
   // through a cursor that pwxStatus keeps from circuit to circuit: the table
   // is mostly written in the order the patches list their circuits.
   using PwxStatusCursor = PwxAcStatusColl::Table::Cursor;
   Pindle::String pwxStatusRows(const Pindle::String& patchName, const Omba::IntfEncap& acIntfEncap,
                                PwxStatusCursor& hint) const;
   Pindle::String pwxStatusRow(const Pindle::String& patchName, Zonet::IntfId serviceIntf,
                               const Omba::IntfEncap& acIntfEncap, PwxStatusCursor& hint) const;

   // Declaration order is the release order's reverse: keep it.
   Pindle::String name_;
   Gantry::GantryManagerBase::Ptr gantry_;

   TolmAccel::HwShadow::Ptr hwShadow_;
   AradEpniIsidTable::Ptr epniIsidShadow_;
   VelkEedbAcTable::Ptr eedbAcShadow_;
   VelkEedbAcTable::Ptr eedbAcSviEgressShadow_;
   AradEvecTable::Ptr evecShadow_;
   AradIhpLifTable::Ptr lifShadow_;
   IvecTable::Ptr ivecShadow_;
   FheiIveSizeTable::Ptr fheiIveSizeShadow_;
   IvectTable::Ptr ivectShadow_;
   TpidTable::Ptr tpidShadow_;
   IngressVlanDomainTable::Ptr iVlanDomainShadow_;
   DefaultPortLifTable::Ptr defaultPortLifShadow_;
   LifProfileAttributesTable::Ptr lifProfileAttrTable_;
   Velk::GlemTable::Ptr glemShadow_;
   Velk::PpmcTable::Ptr ppmcShadow_;
   LemTable::Ptr lemShadow_;
   ShadowLib::TableManager::Ptr tableManager_;
   SemShadow::Ptr semShadow_;
   AradTcamHwStatus::Ptr aradTcamHwStatus_;
   TunnelTerminationTcamTable::Ptr tunnelTerminationTcamShadow_;
   TunnelTerminationActionTable::Ptr tunnelTerminationTcamActionShadow_;
   Ip6VrfSelectionTcamHwStatus::Ptr ip6VrfSelectionTcamHwStatus_;
   Ip6VrfSelectionTcamTable::Ptr ip6VrfSelectionTcamShadow_;
   Ip6VrfSelectionActionTable::Ptr ip6VrfSelectionActionShadow_;

   GlemTable glemTable_;
   // What glemTable_ was last rebuilt from: the shadow and its slots as read;
   // null once the collection is changed otherwise.
   Velk::GlemTable::Ptr glemTableSource_;
   std::vector<Velk::EmEntry> glemTableSlots_;

   FapRevProperties::Ptr fapRevProperties_;
   PortMapToVlanDomainStatus::Ptr pmToVdStatus_;
   Gantry::GantryChunk::Ptr gantryChunk_;

#define VELK_CLIHELPER_MEMBER(name, Type, field) Type name##_;
   VELK_CLIHELPER_PARAMS(VELK_CLIHELPER_MEMBER, VELK_CLIHELPER_MEMBER)
#undef VELK_CLIHELPER_MEMBER

   AllIsemEntriesFromShadow allIsemEntriesFromShadow_;

   VelkMdb::CapabilitiesConfig::Ptr mdbCapabilitiesMockConfig_;
   VelkMdb::CapabilitiesStatus::Ptr mdbCapabilitiesMockStatus_;
   VelkMdb::CapabilitiesSm::Ptr mdbCapabilitiesMockSm_;

   AlreadyDisplayedLocalPatches alreadyDisplayedLocalPatches_;

   VlanPhyIntfConfigLib::VlanPhyIntfConfigDir::Ptr vlanPhyIntfConfigDir_;
   VlanPhyIntfConfigLib::LibSm::Ptr vlanPhyIntfConfigLibSm_;
};

// The constant headers the dispatcher answers with, as the header operations
// return them, grouped by the view file that defines them.

// tunnel_views/VxlanVniMaps.cpp
extern const char vniToVsiHeaderText[];
extern const char vsiToVniHeaderGen3Text[];
extern const char vsiToVniHeaderGen4Text[];
// tunnel_views/GreTunnelTcamView.cpp
extern const char greTunnelTcamHeaderText[];
// tunnel_views/VtepToFecView.cpp
extern const char vtepToFecHeaderText[];

// tunnel_views/VrfSelectionInLifView.cpp
// The text of a VRF cell: "-" for no VRF (0xffff) in text output, else the
// decimal value; JSON output also gets the attribute, 65535 included.
Pindle::String setVrfAttr(porlet::Printer* printer, const porlet::IntAttrInfo& attribute);

// The exported factory: the same steps and result as CliHelper::CliHelperIs.
CliHelper::Ptr cliHelperFactory(VELK_CLIHELPER_CTOR_PARAMS);

// l2_views/PwxRows.cpp
// "untagged" (outer VID 4096), one tag or two ("TPID:VID" with withTpid).
Pindle::String vlanEncapStr(std::uint16_t outer, std::uint16_t inner, bool withTpid,
                            Bridging::VlanTpid outerTpid, Bridging::VlanTpid innerTpid);
// l2_views/PwxViews.cpp
extern const char pwxStatusHeaderText[];

// l2_views/EvpnMplsDecapRow.cpp
// One L2 row of evpnMplsDecap: inner tag, VLAN, destination and profile of
// the VLAN-aware entry when vlanAware, else of the entry; the label's kind
// and LIF always the entry's.
void printOneL2DecapEntry(porlet::Printer* printer, const porlet::IntAttrInfo& label,
                          const porlet::IntAttrInfo& bos, bool vlanAware,
                          const L2EvpnMplsVlanAwareDecapEntry& vlanAwareEntry,
                          const L2EvpnMplsDecapEntry& entry);

// tunnel_views/SemTablesTraceDump.cpp
// debugPrintSemTables, returning the number of entries it walked.
std::uint64_t semTablesTraceDump(const CliHelper& cli);

// tunnel_views/IveProfileView.cpp
// The display name of an ingress VLAN-editing profile.
Pindle::String iveProfileName(Velk::IveProfile profile);
// The texts iveProfileStatusHeader and eveProfileStatusHeader return.
extern const char iveProfileStatusHeaderText[];
// tunnel_views/EveProfileView.cpp
extern const char eveProfileStatusHeaderText[];

}  // namespace Hardware::VelkTunnel
