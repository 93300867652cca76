// The Cli module: its member table (the entity's reflected members, by field
// id), the entity's type descriptor and the module's type table.
//
// Only members that are built have a record; a member function without a
// record answers "no such field". A new operation adds its record here, with
// its handler next to its view.

#include "VelkTunnel/Cli/CliModule.h"

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/EvpnMplsDecapEnums.h"
#include "VelkTunnel/Cli/MemberHandlers.h"
#include "VelkTunnel/label_sharing/CommandVariant.h"
#include "VelkTunnel/label_sharing/FapIsemEntries.h"
#include "VelkTunnel/label_sharing/InLifField.h"
#include "VelkTunnel/label_sharing/InLifParser.h"

namespace Hardware::VelkTunnel {

namespace {

using Pindle::MemberKind;
using Pindle::ParamPass;
using Pindle::ParamRecord;
using Pindle::ResultKind;
namespace H = Handlers;
using C = CliHelper;

constexpr ParamRecord nameParam[] = {{"name", "Pindle::String", ParamPass::ref, 0}};
#define VELK_TABLE_PARAMS(extraName, extraType)                                                \
   {                                                                                           \
      {"name", "Pindle::String", ParamPass::ref, 0},                                           \
          {"velkStatus", "Hardware::Velk::Status", ParamPass::obj, 0},                         \
          {"fapRevProperties", "Hardware::VelkTunnel::FapRevProperties", ParamPass::obj, 0}, { \
         extraName, extraType, ParamPass::obj, 0                                               \
      }                                                                                        \
   }
constexpr ParamRecord tableParams[] = {
    {"name", "Pindle::String", ParamPass::ref, 0},
    {"velkStatus", "Hardware::Velk::Status", ParamPass::obj, 0},
    {"fapRevProperties", "Hardware::VelkTunnel::FapRevProperties", ParamPass::obj, 0}};
constexpr ParamRecord evecParams[] =
    VELK_TABLE_PARAMS("tapAggFapmask", "Hardware::VelkTunnel::TapAggFapmask");
constexpr ParamRecord lifParams[] =
    VELK_TABLE_PARAMS("inLifCapacity", "Hardware::VelkTunnel::InLifCapacity");
constexpr ParamRecord ivecParams[] =
    VELK_TABLE_PARAMS("ivecEntries", "Hardware::VelkTunnel::IvecEntries");
constexpr ParamRecord fheiParams[] =
    VELK_TABLE_PARAMS("fheiIveSizeRegEntries", "Hardware::VelkTunnel::FheiIveSizeRegEntries");
constexpr ParamRecord ivectParams[] =
    VELK_TABLE_PARAMS("ivectEntries", "Hardware::VelkTunnel::IvectEntries");
constexpr ParamRecord ivdParams[] =
    VELK_TABLE_PARAMS("pmToVdStatus", "Hardware::VelkTunnel::PortMapToVlanDomainStatus");
constexpr ParamRecord defaultPortLifParams[] =
    VELK_TABLE_PARAMS("defaultPortLifMapping", "Hardware::VelkTunnel::DefaultPortLifMapping");
constexpr ParamRecord aradTcamParams[] =
    VELK_TABLE_PARAMS("aradTcamHwStatus", "Hardware::VelkTunnel::AradTcamHwStatus");
constexpr ParamRecord ip6VrfParams[] = VELK_TABLE_PARAMS(
    "ip6VrfSelectionTcamHwStatus", "Hardware::VelkTunnel::Ip6VrfSelectionTcamHwStatus");
#undef VELK_TABLE_PARAMS
constexpr ParamRecord lemParams[] = {
    {"name", "Pindle::String", ParamPass::ref, 0},
    {"velkStatus", "Hardware::Velk::Status", ParamPass::obj, 0},
    {"mdbCapabilitiesStatus", "VelkMdb::CapabilitiesStatus", ParamPass::obj, 0},
    {"auditBufferName", "Pindle::String", ParamPass::ref, 0},
    {"routingHwRouteStatus", "Routing::Hardware::RouteStatus", ParamPass::obj, 0},
    {"routing6HwRouteStatus", "Routing6::Hardware::RouteStatus", ParamPass::obj, 0},
    {"divergent", "bool", ParamPass::byte, 1}};
constexpr ParamRecord tableManagerParams[] = {
    {"agentName", "Pindle::String", ParamPass::ref, 0},
    {"gantryChunk", "Gantry::GantryChunk", ParamPass::obj, 0},
    {"startOffset", "U32", ParamPass::val, 4},
    {"allowedSize", "U32", ParamPass::val, 4}};
constexpr ParamRecord mdbSmParams[] = {
    {"mdbLocalStatus", "VelkMdb::MdbLocalStatus", ParamPass::obj, 0},
    {"config", "VelkMdb::CapabilitiesConfig", ParamPass::obj, 0},
    {"status", "VelkMdb::CapabilitiesStatus", ParamPass::obj, 0}};
constexpr ParamRecord libSmParams[] = {
    {"bridgingConfig", "Bridging::Config", ParamPass::obj, 0},
    {"lagConfig", "Lag::Config", ParamPass::obj, 0},
    {"vlanPhyIntfConfigDir", "VlanPhyIntfConfigLib::VlanPhyIntfConfigDir", ParamPass::obj, 0}};
constexpr ParamRecord outputFormatParam[] = {
    {"outputFormat", "Agent::OutputFormat", ParamPass::byte, 1}};
// Collections: the key, then what a set takes.
constexpr ParamRecord glemTableParams[] = {
    {"key", "Hardware::Velk::FapGlobalOutlif", ParamPass::ref, 0},
    {"value", "Hardware::Velk::EmLocalOutlif", ParamPass::ref, 0}};
constexpr ParamRecord allIsemParams[] = {{"fapId", "Hardware::Velk::FapId", ParamPass::val, 2}};
constexpr ParamRecord patchesParams[] = {{"key", "Pindle::String", ParamPass::ref, 0},
                                         {"flag", "bool", ParamPass::byte, 1}};

#define VELK_INST(field, attr, T, params, encoded)                                   \
   {                                                                                 \
      field, #attr, MemberKind::instantiatingAttribute, params,                      \
          encoded ? ResultKind::encodedHandle : ResultKind::handle, T,               \
          &H::instantiatingAttribute<&C::attr, &C::attr##Is, &C::attr##Del, encoded> \
   }
#define VELK_ASSIGNED(field, attr, T, encoded)                         \
   {                                                                   \
      field, #attr, MemberKind::assignedAttribute, {},                 \
          encoded ? ResultKind::encodedHandle : ResultKind::handle, T, \
          &H::assignedAttribute<&C::attr, &C::attr##Is, encoded>       \
   }
#define VELK_CTOR_HANDLE(field, attr, T)                                          \
   {                                                                              \
      field, #attr, MemberKind::constructionAttribute, {}, ResultKind::handle, T, \
          &H::handleAttribute<&C::attr>                                           \
   }

constexpr Pindle::MemberRecord members[] = {
    {130,
     "name",
     MemberKind::constructionAttribute,
     {},
     ResultKind::text,
     "Pindle::String",
     &H::name},
    {131,
     "gantry",
     MemberKind::constructionAttribute,
     {},
     ResultKind::encodedHandle,
     "Gantry::GantryManagerBase",
     &H::handleAttribute<&C::gantry, true>},
    {133,
     "doInitInLifFeatureSms",
     MemberKind::memberFunction,
     {},
     ResultKind::none,
     "void",
     &H::call<&C::doInitInLifFeatureSms>},
    {135,
     "doInit",
     MemberKind::memberFunction,
     {},
     ResultKind::boolean,
     "bool",
     &H::call<&C::doInit>},
    {175,
     "populateGlemTables",
     MemberKind::memberFunction,
     {},
     ResultKind::none,
     "void",
     &H::call<&C::populateGlemTables>},
    {238, "showTpid", MemberKind::memberFunction, outputFormatParam, ResultKind::none, "void",
     &H::call<&C::showTpid>},
    VELK_INST(239, hwShadow, "TolmAccel::HwShadow", nameParam, true),
    VELK_INST(240, epniIsidShadow, "Hardware::VelkTunnel::AradEpniIsidTable", tableParams, false),
    VELK_ASSIGNED(241, eedbAcShadow, "Hardware::VelkTunnel::VelkEedbAcTable", true),
    VELK_ASSIGNED(242, eedbAcSviEgressShadow, "Hardware::VelkTunnel::VelkEedbAcTable", false),
    VELK_INST(243, evecShadow, "Hardware::VelkTunnel::AradEvecTable", evecParams, false),
    VELK_INST(244, lifShadow, "Hardware::VelkTunnel::AradIhpLifTable", lifParams, false),
    VELK_INST(245, ivecShadow, "Hardware::VelkTunnel::IvecTable", ivecParams, false),
    VELK_INST(246, fheiIveSizeShadow, "Hardware::VelkTunnel::FheiIveSizeTable", fheiParams, false),
    VELK_INST(247, ivectShadow, "Hardware::VelkTunnel::IvectTable", ivectParams, false),
    VELK_INST(248, tpidShadow, "Hardware::VelkTunnel::TpidTable", tableParams, false),
    VELK_INST(249, iVlanDomainShadow, "Hardware::VelkTunnel::IngressVlanDomainTable", ivdParams,
              false),
    VELK_INST(250, defaultPortLifShadow, "Hardware::VelkTunnel::DefaultPortLifTable",
              defaultPortLifParams, false),
    VELK_INST(251, lifProfileAttrTable, "Hardware::VelkTunnel::LifProfileAttributesTable",
              tableParams, false),
    VELK_ASSIGNED(252, glemShadow, "Hardware::Velk::GlemTable", false),
    VELK_ASSIGNED(253, ppmcShadow, "Hardware::Velk::PpmcTable", false),
    VELK_INST(254, lemShadow, "Hardware::VelkTunnel::LemTable", lemParams, false),
    VELK_INST(255, tableManager, "ShadowLib::TableManager", tableManagerParams, false),
    VELK_INST(256, semShadow, "Hardware::VelkTunnel::SemShadow", nameParam, false),
    VELK_INST(257, aradTcamHwStatus, "Hardware::VelkTunnel::AradTcamHwStatus", nameParam, false),
    VELK_INST(258, tunnelTerminationTcamShadow, "Hardware::VelkTunnel::TunnelTerminationTcamTable",
              aradTcamParams, true),
    VELK_INST(259, tunnelTerminationTcamActionShadow,
              "Hardware::VelkTunnel::TunnelTerminationActionTable", aradTcamParams, false),
    VELK_INST(260, ip6VrfSelectionTcamHwStatus, "Hardware::VelkTunnel::Ip6VrfSelectionTcamHwStatus",
              nameParam, false),
    VELK_INST(261, ip6VrfSelectionTcamShadow, "Hardware::VelkTunnel::Ip6VrfSelectionTcamTable",
              ip6VrfParams, true),
    VELK_INST(262, ip6VrfSelectionActionShadow, "Hardware::VelkTunnel::Ip6VrfSelectionActionTable",
              ip6VrfParams, true),
    {263, "glemTable", MemberKind::collection, glemTableParams, ResultKind::value,
     "Hardware::Velk::EmLocalOutlif", &H::glemTable},
    VELK_INST(264, fapRevProperties, "Hardware::VelkTunnel::FapRevProperties", {}, false),
    VELK_INST(265, pmToVdStatus, "Hardware::VelkTunnel::PortMapToVlanDomainStatus", {}, false),
    VELK_ASSIGNED(266, gantryChunk, "Gantry::GantryChunk", false),
    VELK_CTOR_HANDLE(267, subIntfConfigDir, "Interface::SubIntfConfigDir"),
    VELK_CTOR_HANDLE(268, subIntfStatusDir, "Interface::SubIntfStatusDir"),
    VELK_CTOR_HANDLE(269, vlanDomainStatus, "Hardware::Velk::VlanDomainStatus"),
    VELK_CTOR_HANDLE(270, bridgingConfig, "Bridging::Config"),
    VELK_CTOR_HANDLE(271, lagConfig, "Lag::Config"),
    VELK_CTOR_HANDLE(272, velkSystemStatus, "Hardware::Velk::Status"),
    VELK_CTOR_HANDLE(273, mdbStatus, "Hardware::Velk::MdbStatus"),
    VELK_CTOR_HANDLE(274, ethLagIntfStatusDir, "Interface::EthLagIntfStatusDir"),
    VELK_CTOR_HANDLE(275, vxlanControllerConfig, "VxlanController::Config"),
    VELK_CTOR_HANDLE(276, vlanToVniMapConfig, "Hardware::Velk::VlanToVniMapConfig"),
    VELK_CTOR_HANDLE(277, pweStatus, "Pseudowire::Status"),
    VELK_CTOR_HANDLE(278, pwePortConnector, "Hardware::Velk::PwePortConnectors"),
    VELK_CTOR_HANDLE(279, pweLfib, "Mpls::LfibStatus"),
    VELK_CTOR_HANDLE(280, pwxDecapInfoTable, "Oxa::PwxDecapInfoTable"),
    VELK_CTOR_HANDLE(281, intfEncapServiceIntf, "Omba::IntfEncapServiceIntfColl"),
    VELK_CTOR_HANDLE(282, serviceIntfFwdInfo, "Omba::ServiceIntfFwdInfoColl"),
    VELK_CTOR_HANDLE(283, pwxAcStatusColl, "Hardware::VelkTunnel::PwxAcStatusColl"),
    VELK_CTOR_HANDLE(284, pwxAcDestCliInfoColl, "Hardware::VelkTunnel::PwxAcDestCliInfoColl"),
    VELK_CTOR_HANDLE(285, vrfToRifIndexMapConfig, "Hardware::Velk::VrfToRifIndexMapConfig"),
    VELK_CTOR_HANDLE(286, unmatchedSubIntfDefaultLifConfig, "Hardware::Velk::DefaultPortLifConfig"),
    VELK_CTOR_HANDLE(287, evpnStatus, "Evpn::EvpnStatus"),
    VELK_CTOR_HANDLE(288, routingHwRouteStatus, "Routing::Hardware::RouteStatus"),
    VELK_CTOR_HANDLE(289, subIntfOutLifStatus, "Hardware::Velk::SubIntfOutLifStatus"),
    VELK_CTOR_HANDLE(290, tcamGrantStatus, "VelkTcam::GrantStatus"),
    VELK_CTOR_HANDLE(291, tcamSharingConfig, "Hardware::VelkTunnel::TcamSharingConfig"),
    VELK_CTOR_HANDLE(292, tcamSharingConfigKite, "Hardware::VelkTunnel::TcamSharingConfig"),
    VELK_CTOR_HANDLE(293, tcamSharingConfigInLif, "Hardware::VelkTunnel::TcamSharingConfig"),
    VELK_CTOR_HANDLE(294, inLifFeatureRequestInputDir, "Vorn::Dir"),
    VELK_CTOR_HANDLE(295, pmfInfo, "Vorn::Dir"),
    VELK_CTOR_HANDLE(296, intfVlanIdTable, "IntfVlanId::Table"),
    VELK_CTOR_HANDLE(297, defaultPortLifMapping, "Hardware::VelkTunnel::DefaultPortLifMapping"),
    VELK_CTOR_HANDLE(298, privateVlanStatus, "Hardware::Velk::PvlanIntfStatus"),
    VELK_CTOR_HANDLE(299, vtiStatusDir, "Vxlan::VtiStatusDir"),
    VELK_CTOR_HANDLE(300, vxlanVidToFidMap, "Hardware::Velk::VidToFidMap"),
    VELK_CTOR_HANDLE(301, fidClassToFidStatus, "Hardware::Velk::FidClassToFidDir"),
    {302,
     "outputFileDescriptor",
     MemberKind::constructionAttribute,
     {},
     ResultKind::value,
     "I32",
     &H::outputFileDescriptor},
    VELK_CTOR_HANDLE(303, l3EsemConfig, "Hardware::Velk::EsemConfig"),
    {304,
     "inLifParser",
     MemberKind::constructionAttribute,
     {},
     ResultKind::value,
     "Hardware::VelkTunnel::LabelSharing::InLifParser",
     &H::inLifParser},
    VELK_CTOR_HANDLE(305, globalTpidProfileConfig, "Hardware::Velk::GlobalTpidProfileConfig"),
    VELK_CTOR_HANDLE(306, ivectTable, "Hardware::VelkTunnel::IvectEntries"),
    VELK_CTOR_HANDLE(307, ivecTable, "Hardware::VelkTunnel::IvecEntries"),
    VELK_CTOR_HANDLE(308, ivecMapping, "Hardware::VelkTunnel::IvecMapping"),
    VELK_CTOR_HANDLE(309, evecMapping, "Hardware::VelkTunnel::EvecMapping"),
    VELK_CTOR_HANDLE(310, evecStatus, "Hardware::VelkTunnel::EvecStatus"),
    VELK_CTOR_HANDLE(311, srv6EndpointConfig, "Krell::Oxa::OxaPdSrv6EndpointConfig"),
    VELK_CTOR_HANDLE(312, sidToSoidMapConfig, "Hardware::Velk::Srv6EndpointCountersHwKeyMapTable"),
    VELK_CTOR_HANDLE(313, counterEngineStatus, "Hardware::Velk::CounterEngineStatus"),
    VELK_CTOR_HANDLE(314, srv6CountersTable, "Srv6::EndpointCountersTable"),
    {315, "allIsemEntriesFromShadow", MemberKind::collection, allIsemParams, ResultKind::handle,
     "Hardware::VelkTunnel::LabelSharing::FapIsemEntries", &H::allIsemEntriesFromShadow},
    VELK_INST(316, mdbCapabilitiesMockConfig, "VelkMdb::CapabilitiesConfig", {}, false),
    VELK_INST(317, mdbCapabilitiesMockStatus, "VelkMdb::CapabilitiesStatus", {}, false),
    VELK_INST(318, mdbCapabilitiesMockSm, "VelkMdb::CapabilitiesSm", mdbSmParams, false),
    {319,
     "oldestFap",
     MemberKind::computedAttribute,
     {},
     ResultKind::value,
     "Hardware::Velk::FapType",
     &H::oldestFap},
    {320, "alreadyDisplayedLocalPatches", MemberKind::collection, patchesParams,
     ResultKind::boolean, "bool", &H::alreadyDisplayedLocalPatches},
    VELK_INST(321, vlanPhyIntfConfigDir, "VlanPhyIntfConfigLib::VlanPhyIntfConfigDir", nameParam,
              false),
    VELK_INST(322, vlanPhyIntfConfigLibSm, "VlanPhyIntfConfigLib::LibSm", libSmParams, false),
};

#undef VELK_INST
#undef VELK_ASSIGNED
#undef VELK_CTOR_HANDLE

constexpr ParamRecord ctorParams[] = {
    {"name", "Pindle::String", ParamPass::ref, 0},
    {"gantry", "Gantry::GantryManagerBase", ParamPass::obj, 0},
    {"subIntfConfigDir", "Interface::SubIntfConfigDir", ParamPass::obj, 0},
    {"subIntfStatusDir", "Interface::SubIntfStatusDir", ParamPass::obj, 0},
    {"vlanDomainStatus", "Hardware::Velk::VlanDomainStatus", ParamPass::obj, 0},
    {"bridgingConfig", "Bridging::Config", ParamPass::obj, 0},
    {"lagConfig", "Lag::Config", ParamPass::obj, 0},
    {"velkSystemStatus", "Hardware::Velk::Status", ParamPass::obj, 0},
    {"mdbStatus", "Hardware::Velk::MdbStatus", ParamPass::obj, 0},
    {"ethLagIntfStatusDir", "Interface::EthLagIntfStatusDir", ParamPass::obj, 0},
    {"vxlanControllerConfig", "VxlanController::Config", ParamPass::obj, 0},
    {"vlanToVniMapConfig", "Hardware::Velk::VlanToVniMapConfig", ParamPass::obj, 0},
    {"pweStatus", "Pseudowire::Status", ParamPass::obj, 0},
    {"pwePortConnector", "Hardware::Velk::PwePortConnectors", ParamPass::obj, 0},
    {"pweLfib", "Mpls::LfibStatus", ParamPass::obj, 0},
    {"pwxDecapInfoTable", "Oxa::PwxDecapInfoTable", ParamPass::obj, 0},
    {"intfEncapServiceIntf", "Omba::IntfEncapServiceIntfColl", ParamPass::obj, 0},
    {"serviceIntfFwdInfo", "Omba::ServiceIntfFwdInfoColl", ParamPass::obj, 0},
    {"pwxAcStatusColl", "Hardware::VelkTunnel::PwxAcStatusColl", ParamPass::obj, 0},
    {"pwxAcDestCliInfoColl", "Hardware::VelkTunnel::PwxAcDestCliInfoColl", ParamPass::obj, 0},
    {"vrfToRifIndexMapConfig", "Hardware::Velk::VrfToRifIndexMapConfig", ParamPass::obj, 0},
    {"unmatchedSubIntfDefaultLifConfig", "Hardware::Velk::DefaultPortLifConfig", ParamPass::obj, 0},
    {"evpnStatus", "Evpn::EvpnStatus", ParamPass::obj, 0},
    {"routingHwRouteStatus", "Routing::Hardware::RouteStatus", ParamPass::obj, 0},
    {"subIntfOutLifStatus", "Hardware::Velk::SubIntfOutLifStatus", ParamPass::obj, 0},
    {"tcamGrantStatus", "VelkTcam::GrantStatus", ParamPass::obj, 0},
    {"tcamSharingConfig", "Hardware::VelkTunnel::TcamSharingConfig", ParamPass::obj, 0},
    {"tcamSharingConfigKite", "Hardware::VelkTunnel::TcamSharingConfig", ParamPass::obj, 0},
    {"tcamSharingConfigInLif", "Hardware::VelkTunnel::TcamSharingConfig", ParamPass::obj, 0},
    {"inLifFeatureRequestInputDir", "Vorn::Dir", ParamPass::obj, 0},
    {"pmfInfo", "Vorn::Dir", ParamPass::obj, 0},
    {"intfVlanIdTable", "IntfVlanId::Table", ParamPass::obj, 0},
    {"defaultPortLifMapping", "Hardware::VelkTunnel::DefaultPortLifMapping", ParamPass::obj, 0},
    {"privateVlanStatus", "Hardware::Velk::PvlanIntfStatus", ParamPass::obj, 0},
    {"vtiStatusDir", "Vxlan::VtiStatusDir", ParamPass::obj, 0},
    {"vxlanVidToFidMap", "Hardware::Velk::VidToFidMap", ParamPass::obj, 0},
    {"fidClassToFidStatus", "Hardware::Velk::FidClassToFidDir", ParamPass::obj, 0},
    {"outputFileDescriptor", "I32", ParamPass::ref, 0},
    {"l3EsemConfig", "Hardware::Velk::EsemConfig", ParamPass::obj, 0},
    {"inLifParser", "Hardware::VelkTunnel::LabelSharing::InLifParser", ParamPass::ref, 0},
    {"globalTpidProfileConfig", "Hardware::Velk::GlobalTpidProfileConfig", ParamPass::obj, 0},
    {"ivectTable", "Hardware::VelkTunnel::IvectEntries", ParamPass::obj, 0},
    {"ivecTable", "Hardware::VelkTunnel::IvecEntries", ParamPass::obj, 0},
    {"ivecMapping", "Hardware::VelkTunnel::IvecMapping", ParamPass::obj, 0},
    {"evecMapping", "Hardware::VelkTunnel::EvecMapping", ParamPass::obj, 0},
    {"evecStatus", "Hardware::VelkTunnel::EvecStatus", ParamPass::obj, 0},
    {"srv6EndpointConfig", "Krell::Oxa::OxaPdSrv6EndpointConfig", ParamPass::obj, 0},
    {"sidToSoidMapConfig", "Hardware::Velk::Srv6EndpointCountersHwKeyMapTable", ParamPass::obj, 0},
    {"counterEngineStatus", "Hardware::Velk::CounterEngineStatus", ParamPass::obj, 0},
    {"srv6CountersTable", "Srv6::EndpointCountersTable", ParamPass::obj, 0},
};
static_assert(std::size(ctorParams) == 50);

constexpr const Pindle::TypeDescriptor* types[cliTypeCount] = {
    nullptr,  // 0 PwEgressInfo
    nullptr,  // 1 EvpnMplsEncapEntry
    nullptr,  // 2 EvpnMplsDecapEntry
    &l2EvpnMplsDecapLabelTypeType,
    nullptr,  // 4 L2EvpnMplsDecapEntry
    nullptr,  // 5 L2EvpnMplsVlanAwareDecapEntry
    &l3EvpnMplsDecapPayloadTypeType,
    nullptr,  // 7 L3EvpnMplsDecapEntry
    nullptr,  // 8 MvpnDecapEntry
    nullptr,  // 9 Srv6EndpointUsidEntry
    nullptr,  // 10 Srv6EndpointUsidTcamEntry
    nullptr,  // 11 Srv6EndpointUsidIsemEntry
    nullptr,  // 12 VxlanUnderlayMrouteEntry
    nullptr,  // 13 VxlanUnderlayMrouteEntries
    &LabelSharing::commandVariantType,
    &LabelSharing::lifShadowCommandVariantType,
    nullptr,  // 16 PortVlan
    nullptr,  // 17 PortVlanLookup
    &LabelSharing::fapIsemEntriesType,
    nullptr,  // 19 FapRequests
    nullptr,  // 20 Requests
    &LabelSharing::inLifFieldType,
    nullptr,  // 22 InLifAdditionalData
    &LabelSharing::inLifParserType,
    nullptr,  // 24 IntfFeatureSet
    nullptr,  // 25 InLifFeatureRequestIntfSet
    nullptr,  // 26 InLifFeatureRequestPerTcamId
    &cliHelperType,
};

}  // namespace

constinit const Pindle::TypeDescriptor cliHelperType{"Hardware::VelkTunnel::CliHelper",
                                                     &cliModule,
                                                     cliHelperTypeIndex,
                                                     Pindle::TypeKind::entity,
                                                     0,
                                                     static_cast<std::uint32_t>(std::size(members)),
                                                     ctorParams,
                                                     &CliHelper::genericIfConstructFromCtorArgs,
                                                     &CliHelper::inspectOperation,
                                                     {}};

constinit const Pindle::ModuleInspectData cliModule{"Cli", types, members};

}  // namespace Hardware::VelkTunnel
