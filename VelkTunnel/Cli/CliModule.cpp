// The Cli module: its member table (the entity's reflected members, by field
// id, then the value types' members), the entity's type descriptor, the
// descriptors of the value types with members and the module's type table.
//
// Only members that are built have a record; a member function without a
// record answers "no such field". A view adds its one-line record here:
// VELK_METHOD(id, member, "parameter names"...), VELK_HEADER for a header the
// dispatcher answers with its constant text.

#include "VelkTunnel/Cli/CliModule.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/CommandVariant.h"
#include "VelkTunnel/Cli/EvpnMplsDecapEntries.h"
#include "VelkTunnel/Cli/EvpnMplsDecapEnums.h"
#include "VelkTunnel/Cli/EvpnMplsEncapEntry.h"
#include "VelkTunnel/Cli/FapIsemEntries.h"
#include "VelkTunnel/Cli/InLifAdditionalData.h"
#include "VelkTunnel/Cli/InLifFeatureRequests.h"
#include "VelkTunnel/Cli/InLifField.h"
#include "VelkTunnel/Cli/InLifMembers.h"
#include "VelkTunnel/Cli/InLifParser.h"
#include "VelkTunnel/Cli/MemberHandlers.h"
#include "VelkTunnel/Cli/MvpnDecapEntry.h"
#include "VelkTunnel/Cli/PortVlan.h"
#include "VelkTunnel/Cli/PortVlanLookup.h"
#include "VelkTunnel/Cli/Requests.h"
#include "VelkTunnel/Cli/Srv6EndpointEntries.h"
#include "VelkTunnel/Cli/VxlanUnderlayMrouteEntries.h"
#include "VelkTunnel/Cli/VxlanUnderlayMrouteEntry.h"

// The GLEM table's key and value reach its collection operations by reference.
VELK_ARG_BY_REFERENCE(Hardware::Velk::FapGlobalOutlif, "Hardware::Velk::FapGlobalOutlif");
// The same string is written out again as the value type of the glemTable record, field 263, so a
// rename has to touch both places.
VELK_ARG_BY_REFERENCE(Hardware::Velk::EmLocalOutlif, "Hardware::Velk::EmLocalOutlif");
// The label-sharing requests reach the host as one value, moved into the slot.
VELK_TYPE_NAME(Hardware::VelkTunnel::LabelSharing::Requests,
               "Hardware::VelkTunnel::LabelSharing::Requests");
// The underlay multicast routes reach the host as one value, moved into the slot.
VELK_TYPE_NAME(Hardware::VelkTunnel::VxlanUnderlayMrouteEntries,
               "Hardware::VelkTunnel::VxlanUnderlayMrouteEntries");
// The VLAN-editing views' profile and FAP-mode arguments.
VELK_TYPE_NAME(Hardware::Velk::IveProfile, "Hardware::Velk::IveProfile");
VELK_TYPE_NAME(Hardware::Velk::EveProfile, "Hardware::Velk::EveProfile");
VELK_TYPE_NAME(Hardware::VelkTunnel::EvecFapMode, "Hardware::VelkTunnel::EvecFapMode");
// The pseudowire patch views' circuits, port maps, VSIs and egress data.
VELK_ARG_BY_REFERENCE(Omba::IntfEncap, "Omba::IntfEncap");
VELK_ARG_BY_REFERENCE(Hardware::Velk::PortMap, "Hardware::Velk::PortMap");
VELK_ARG_BY_VALUE(Bridging::VlanIdOrAnyOrNone, "Bridging::VlanIdOrAnyOrNone");
VELK_TYPE_NAME(Hardware::VelkTunnel::PwEgressInfo, "Hardware::VelkTunnel::PwEgressInfo");
// The EVPN-MPLS encapsulation entry's VLAN arguments and its result.
VELK_ARG_BY_VALUE(Bridging::VlanId, "Bridging::VlanId");
VELK_ARG_BY_VALUE(Bridging::VlanIdOrNone, "Bridging::VlanIdOrNone");
VELK_TYPE_NAME(Hardware::VelkTunnel::EvpnMplsEncapEntry,
               "Hardware::VelkTunnel::EvpnMplsEncapEntry");

namespace Hardware::VelkTunnel {

namespace {

using Pindle::MemberKind;
using Pindle::ParamRecord;
namespace H = Handlers;
using C = CliHelper;
using H::param;

// A handle parameter: the raw object pointer of an object of that type.
constexpr ParamRecord handle(const char* name, const char* objectType) {
   // The object type is a plain string that is not compared here with any C++ type, so a
   // misspelled name still compiles. Strings, numbers and values go through param<T>() instead,
   // which starts from the C++ type itself.
   return {name, objectType, Pindle::ParamPass::obj, 0, {}};
}

// "::Interface::SubIntfConfigDir::PtrConst" to "Interface::SubIntfConfigDir",
// the object type a handle's record names.
template <H::FixedString Handle>
constexpr auto handleObjectName = [] {
   // n counts the closing zero of the literal, so n - 1 is the position of that zero and the name
   // itself takes up positions 0 to n - 2.
   constexpr std::size_t n = sizeof(Handle.chars);
   // A leading :: is skipped here and is not a separator for the search below. A name with no
   // other :: therefore leaves last at the closing zero and comes out whole.
   std::size_t first = Handle.chars[0] == ':' && Handle.chars[1] == ':' ? 2 : 0;
   std::size_t last = n - 1;
   // The last match wins, so only the final component is cut off. In the example above n is 40 and
   // pairs are found at 11 and 29, which leaves last at 29. The bound i + 1 < n keeps the
   // look-ahead inside the array.
   for (std::size_t i = first; i + 1 < n; ++i) {
      if (Handle.chars[i] == ':' && Handle.chars[i + 1] == ':') last = i;
   }
   // The buffer is as long as the input and at most n - 1 characters are copied, so the shortened
   // name fits with room for its closing zero. In the example, characters 2 to 28 are copied, the
   // 27 characters of Interface::SubIntfConfigDir.
   H::FixedString<n> out;
   for (std::size_t i = first; i < last; ++i) out.chars[i - first] = Handle.chars[i];
   // The result is a constexpr variable with static storage, one for each handle spelling. That is
   // why member and parameter records can keep a bare pointer to its chars: the text lives as long
   // as the program.
   return out;
}();

// Shared by the attributes that are created from a name alone, such as hwShadow, semShadow and
// vlanPhyIntfConfigDir. A change here alters the described arguments of all of them.
constexpr ParamRecord nameParam[] = {param<Pindle::String>("name")};
// What every table shadow is made from, and one more handle for some.
constexpr ParamRecord tableName = param<Pindle::String>("name");
constexpr ParamRecord tableStatus = handle("velkStatus", "Hardware::Velk::Status");
constexpr ParamRecord tableRevProperties =
    handle("fapRevProperties", "Hardware::VelkTunnel::FapRevProperties");
// The braces belong to the macro, so each use is a complete initialiser of four records, with the
// extra handle last. A table whose arguments differ in any other way needs its own list, as
// lemParams below has.
#define VELK_TABLE_PARAMS(extraName, extraType) \
   { tableName, tableStatus, tableRevProperties, handle(extraName, extraType) }
// For the table shadows that take no extra handle: epniIsidShadow, tpidShadow and
// lifProfileAttrTable.
constexpr ParamRecord tableParams[] = {tableName, tableStatus, tableRevProperties};
constexpr ParamRecord evecParams[] =
    VELK_TABLE_PARAMS("tapAggFapmask", "Hardware::VelkTunnel::TapAggFapmask");
constexpr ParamRecord lifParams[] =
    VELK_TABLE_PARAMS("inLifCapacity", "Hardware::VelkTunnel::InLifCapacity");
// The extra handle has the object type of the construction parameter ivecTable, field 307,
// although the argument is named ivecEntries. ivectParams below stands in the same relation to
// ivectTable, field 306.
constexpr ParamRecord ivecParams[] =
    VELK_TABLE_PARAMS("ivecEntries", "Hardware::VelkTunnel::IvecEntries");
constexpr ParamRecord fheiParams[] =
    VELK_TABLE_PARAMS("fheiIveSizeRegEntries", "Hardware::VelkTunnel::FheiIveSizeRegEntries");
constexpr ParamRecord ivectParams[] =
    VELK_TABLE_PARAMS("ivectEntries", "Hardware::VelkTunnel::IvectEntries");
// The extra handle's object type is that of the entity's own attribute pmToVdStatus, field 265.
constexpr ParamRecord ivdParams[] =
    VELK_TABLE_PARAMS("pmToVdStatus", "Hardware::VelkTunnel::PortMapToVlanDomainStatus");
constexpr ParamRecord defaultPortLifParams[] =
    VELK_TABLE_PARAMS("defaultPortLifMapping", "Hardware::VelkTunnel::DefaultPortLifMapping");
// Used by both the tunnel termination TCAM shadow and its action table, fields 258 and 259, so a
// new argument for only one of them needs a separate list. ip6VrfParams below is shared in the
// same way by fields 261 and 262.
constexpr ParamRecord aradTcamParams[] =
    VELK_TABLE_PARAMS("aradTcamHwStatus", "Hardware::VelkTunnel::AradTcamHwStatus");
constexpr ParamRecord ip6VrfParams[] = VELK_TABLE_PARAMS(
    "ip6VrfSelectionTcamHwStatus", "Hardware::VelkTunnel::Ip6VrfSelectionTcamHwStatus");
#undef VELK_TABLE_PARAMS
// Unlike the lists above, this one has no fapRevProperties and mixes strings, handles and a bool.
// It is written by hand, and instantiating() does not compare it with the setter, so a change to
// the parameters of lemShadowIs has to be repeated here in the same order.
constexpr ParamRecord lemParams[] = {
    param<Pindle::String>("name"),
    handle("velkStatus", "Hardware::Velk::Status"),
    handle("mdbCapabilitiesStatus", "VelkMdb::CapabilitiesStatus"),
    param<Pindle::String>("auditBufferName"),
    handle("routingHwRouteStatus", "Routing::Hardware::RouteStatus"),
    handle("routing6HwRouteStatus", "Routing6::Hardware::RouteStatus"),
    param<bool>("divergent")};
constexpr ParamRecord tableManagerParams[] = {
    param<Pindle::String>("agentName"), handle("gantryChunk", "Gantry::GantryChunk"),
    param<std::uint32_t>("startOffset"), param<std::uint32_t>("allowedSize")};
// The config and status handles have the object types of the two mock attributes, fields 316 and
// 317. All three arguments are objects, so the names and their order are what tells a caller which
// goes where.
constexpr ParamRecord mdbSmParams[] = {handle("mdbLocalStatus", "VelkMdb::MdbLocalStatus"),
                                       handle("config", "VelkMdb::CapabilitiesConfig"),
                                       handle("status", "VelkMdb::CapabilitiesStatus")};
// The first two handles repeat the names and object types of construction parameters with fields
// 270 and 271, and the third those of the attribute with field 321.
constexpr ParamRecord libSmParams[] = {
    handle("bridgingConfig", "Bridging::Config"), handle("lagConfig", "Lag::Config"),
    handle("vlanPhyIntfConfigDir", "VlanPhyIntfConfigLib::VlanPhyIntfConfigDir")};
// Collections: the key, then what a set takes (the value a set points to, or
// the argument array of an instantiating collection).
constexpr ParamRecord glemTableParams[] = {param<Velk::FapGlobalOutlif>("key"),
                                           param<Velk::EmLocalOutlif>("value")};
// Key and argument have the same type, so only their order tells them apart. The type name is
// passed explicitly here, while glemTableParams above gives only the argument names.
constexpr ParamRecord allIsemParams[] = {param<Velk::FapId>("key", "Hardware::Velk::FapId"),
                                         param<Velk::FapId>("fapId", "Hardware::Velk::FapId")};
constexpr ParamRecord patchesParams[] = {param<Pindle::String>("key"), param<bool>("flag")};

// Builds the record of a keyed member. R has to be named by the caller because the handler is an
// ordinary function pointer whose signature, a MemberCall in and a byte out, says nothing about
// the element type. R must therefore be the type that the handler really produces: bool for
// alreadyDisplayedLocalPatches, a counted pointer for allIsemEntriesFromShadow.
template <class R>
constexpr Pindle::MemberRecord collection(std::uint16_t fieldId, const char* name,
                                          std::span<const ParamRecord> params,
                                          const char* valueType,
                                          std::uint8_t (*handler)(const Pindle::MemberCall&)) {
   return {fieldId,   name,    MemberKind::collection, params, H::Result<R>::kind,
           valueType, handler, H::Result<R>::slot()};
}

// Builds the record of an attribute whose set creates the object from an argument list and which
// can also be deleted. The result type is deduced from what the reader returns, so it follows a
// change of the reader by itself. Encode goes both into that deduction and into the handler below;
// the two must agree, or the recorded kind and slot would describe a different result from the one
// delivered.
template <auto Reader, auto Setter, auto Deleter, bool Encode>
constexpr Pindle::MemberRecord instantiating(std::uint16_t fieldId, const char* name,
                                             const char* type,
                                             std::span<const ParamRecord> params) {
   using R = H::ResultOf<typename H::MemberFn<decltype(Reader)>::Return, Encode>;
   return {fieldId,
           name,
           MemberKind::instantiatingAttribute,
           params,
           R::kind,
           type,
           &H::instantiatingAttribute<Reader, Setter, Deleter, Encode>,
           R::slot()};
}

// Builds the record of an attribute that is set to an existing object. The parameter list is empty
// because no construction arguments are involved, and there is no deleter to pass, unlike in
// instantiating(). Reader and Encode determine the result kind and slot in the same way as there.
template <auto Reader, auto Assign, bool Encode>
constexpr Pindle::MemberRecord assigned(std::uint16_t fieldId, const char* name, const char* type) {
   using R = H::ResultOf<typename H::MemberFn<decltype(Reader)>::Return, Encode>;
   return {fieldId,
           name,
           MemberKind::assignedAttribute,
           {},
           R::kind,
           type,
           &H::assignedAttribute<Reader, Assign, Encode>,
           R::slot()};
}

// One attribute name yields the reader, the setter, the deleter and the reflected name. For field
// 239, hwShadow expands to &C::hwShadow, &C::hwShadowIs, &C::hwShadowDel and the string
// "hwShadow". Renaming the C++ member therefore also renames what callers see, and leaving out one
// of the three functions stops the build.
#define VELK_INST(field, attr, T, params, encoded) \
   instantiating<&C::attr, &C::attr##Is, &C::attr##Del, encoded>(field, #attr, T, params)
// Pastes only the Is suffix, so an attribute listed this way needs a reader and a setter but no
// Del function.
#define VELK_ASSIGNED(field, attr, T, encoded) \
   assigned<&C::attr, &C::attr##Is, encoded>(field, #attr, T)
// Construction parameters 3 to 50: a handle read as its raw pointer, or a value copied.
#define VELK_CTOR_HANDLE(attr, Type, field)                                \
   H::attribute<&C::attr>(field, #attr, MemberKind::constructionAttribute, \
                          handleObjectName<#Type>.chars),
// Type is not used here, since the attribute's type follows from its reader. Both macros end in a
// comma because the parameter list puts nothing between its entries; that is also why the list is
// expanded in the table below without a comma after it.
#define VELK_CTOR_VALUE(attr, Type, field) \
   H::attribute<&C::attr>(field, #attr, MemberKind::constructionAttribute),

// A record's position is not its field id minus 130, because ids without a record leave gaps: id
// 157 stands at position 27 and the next record is id 159. The type descriptors address records by
// position and count, so the entity's records must stay together in this one array, while a new
// record may go anywhere in it.
constexpr Pindle::MemberRecord members[] = {
    H::attribute<&C::name>(130, "name", MemberKind::constructionAttribute),
    H::attribute<&C::gantry, true>(131, "gantry", MemberKind::constructionAttribute,
                                   "Gantry::GantryManagerBase"),
    VELK_METHOD(132, maybeZeroFieldsInEsemKey, "eKey"),
    VELK_METHOD(133, doInitInLifFeatureSms),
    VELK_METHOD(134, doInitPwxDecapInfoTable),
    VELK_METHOD(135, doInit),
    VELK_HEADER(136, vniToVsiHeader, vniToVsiHeaderText),
    VELK_METHOD(137, vsiToVniHeader),
    VELK_HEADER(138, vsiToVniHeaderGen3, vsiToVniHeaderGen3Text),
    VELK_HEADER(139, vsiToVniHeaderGen4, vsiToVniHeaderGen4Text),
    VELK_HEADER(140, vtepToFecHeader, vtepToFecHeaderText),
    VELK_METHOD(141, decapGroupHeader),
    VELK_HEADER(142, greTunnelTcamHeader, greTunnelTcamHeaderText),
    VELK_METHOD(143, vniToVsiEntry, "vni"),
    VELK_METHOD(144, vsiToVniEntry, "vsi"),
    VELK_METHOD(145, vsiToVniEntryGen3, "vsi"),
    VELK_METHOD(146, vsiToVniEntryGen4, "vsi"),
    VELK_METHOD(147, vtepToFecEntry, "vtepIp"),
    VELK_METHOD(148, ipv4VtepToFecEntry, "vtepIp"),
    VELK_METHOD(149, ipv6VtepToFecEntry, "vtepIp"),
    VELK_METHOD(150, vniToVsiTable),
    VELK_METHOD(151, vsiToVniTable),
    VELK_METHOD(152, vsiToVniTableGen3),
    VELK_METHOD(153, vsiToVniTableGen4),
    VELK_METHOD(154, vtepToFecTable),
    VELK_METHOD(155, ipv4VtepToFecTable),
    VELK_METHOD(156, ipv6VtepToFecTable),
    VELK_METHOD(157, decapGroups),
    VELK_METHOD(159, srv6EndpointBrief, "sid", "singleEntryPrint", "outputFormat"),
    VELK_METHOD(160, isCounterInformationValid, "sid"),
    VELK_METHOD(162, srv6EndpointDetail, "sid", "singleEntryPrint", "outputFormat"),
    VELK_METHOD(163, greTunnelTcamEntries),
    VELK_METHOD(164, populateVrfIdToVrfNameMap),
    VELK_METHOD(167, subIntfMapping, "l2OrL3", "outputFormat"),
    VELK_METHOD_ENCODED(168, subIntfEntryHelper, "intfId", "subIntfId", "subIntfConfig",
                        "subIntfStatus", "vsi", "l2OrL3"),
    VELK_METHOD_ENCODED(169, subIntfL2L3EntryHelper, "intfId", "subIntfId", "subIntfConfig",
                        "subIntfStatus", "vsi"),
    VELK_METHOD_ENCODED(170, subIntfL3EntryHelper, "intfId", "subIntfId", "subIntfConfig",
                        "subIntfStatus", "vsi"),
    VELK_METHOD_ENCODED(171, subIntfL2EntryHelper, "intfId", "subIntfId", "subIntfConfig",
                        "subIntfStatus", "vsi"),
    VELK_METHOD(172, subIntfL2L3Encap, "subIntfConfig"),
    VELK_METHOD(173, subIntfL2L3ISemKey, "subIntfId", "vlanDomain", "encap"),
    VELK_METHOD(174, unmatchedSubIntfLifIndex, "intfId"),
    VELK_METHOD(175, populateGlemTables),
    VELK_METHOD(176, pwxLocal, "patchName"),
    VELK_METHOD(177, pwxEncap, "patchName"),
    VELK_METHOD(178, pwxEncapEntry, "acIntfEncap", "isLocalLocal", "intfId"),
    VELK_METHOD(179, pwxDecap, "patchName"),
    VELK_METHOD(180, pwxDecapEntry, "acIntfEncap"),
    VELK_METHOD(181, pwxStatus, "patchName"),
    VELK_HEADER(182, pwxStatusHeader, pwxStatusHeaderText),
    VELK_METHOD(183, pwxStatusEntry, "patchName", "acIntfEncap"),
    VELK_METHOD(184, pwxStatusEntryFormat, "patchName", "serviceIntf", "acIntfEncap"),
    VELK_METHOD(185, pwxOut, "patchName", "isDecap", "isLocalLocal"),
    VELK_METHOD(186, pwxEntry, "acIntfEncap", "isDecap", "isLocalLocal"),
    VELK_METHOD(187, pweUsesDefaultPortLifSm, "portMap"),
    VELK_METHOD(188, pwEncapPortInLifIndex, "intfId"),
    VELK_METHOD(189, pwEncapTaggedInLifIndex, "intfId", "outer", "inner", "outerTpidIndex",
                "innerTpidIndex"),
    VELK_METHOD(190, pwEncapUntaggedInLifIndex, "intfId"),
    VELK_METHOD(191, pwDecapInLifIndex, "mplsLabel", "bos"),
    VELK_METHOD(192, pwEgressInfo, "acIntfEncap", "vsi"),
    VELK_METHOD(193, populateRifIndexToVrfMap),
    VELK_METHOD(195, evpnMplsDecap, "l2OrL3", "outputFormat"),
    VELK_METHOD(197, mvpnDecap, "outputFormat"),
    VELK_METHOD(207, showLabelSharingPpmcL2Shadow, "outputFormat"),
    VELK_METHOD(208, pwxHeader, "pweFeature"),
    VELK_METHOD(202, showLabelSharingIsem, "variant", "outputFormat", "fapmask"),
    VELK_METHOD(206, showLabelSharingLifShadow, "variant", "outputFormat", "fapmask"),
    VELK_METHOD(203, allLabelSharingRequests),
    VELK_METHOD(204, fapIsKite, "fapId"),
    VELK_METHOD(205, initAllIsemEntriesFromShadow),
    // The EVPN-MPLS encapsulation view.
    VELK_METHOD(198, evpnMplsEncapEntryForIntf, "vlanId", "intfId", "subintfVlanId",
                "intfShortNameToPrint"),
    VELK_METHOD(201, evpnMplsEncap, "outputFormat"),
    VELK_METHOD(209, pvlanHeader),
    VELK_METHOD(210, pvlanStatus),
    VELK_METHOD(211, pvlanInterfacesHeader),
    VELK_METHOD(212, pvlanInterfacesStatus),
    VELK_METHOD(213, underlayMrouteV4HeaderStr),
    VELK_METHOD(214, underlayMrouteV6HeaderStr),
    VELK_METHOD(217, underlayMrouteV4HwEntries),
    VELK_METHOD(218, underlayMrouteV6HwEntries),
    VELK_METHOD(223, underlayMroute, "outputFormat"),
    VELK_METHOD(224, vrfSelectionInLifHeader),
    VELK_METHOD(225, printVrfSelectionInLifLegend),
    VELK_METHOD(227, vrfSelectionInLif, "outputFormat"),
    VELK_METHOD(228, vrfSelectionInLifLegend, "outputFormat"),
    VELK_METHOD(232, vrfSelectionTcam, "outputFormat"),
    VELK_METHOD(233, debugPrintSemTables),
    VELK_METHOD(234, iveProfileStatus, "iveProfile"),
    VELK_HEADER(235, iveProfileStatusHeader, iveProfileStatusHeaderText),
    VELK_METHOD(236, eveProfileStatus, "eveProfile", "evecFapMode"),
    VELK_HEADER(237, eveProfileStatusHeader, eveProfileStatusHeaderText),
    VELK_METHOD(238, showTpid, "outputFormat"),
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
    collection<Velk::EmLocalOutlif>(263, "glemTable", glemTableParams,
                                    "Hardware::Velk::EmLocalOutlif", &H::glemTable),
    VELK_INST(264, fapRevProperties, "Hardware::VelkTunnel::FapRevProperties", {}, false),
    VELK_INST(265, pmToVdStatus, "Hardware::VelkTunnel::PortMapToVlanDomainStatus", {}, false),
    VELK_ASSIGNED(266, gantryChunk, "Gantry::GantryChunk", false),
    VELK_CLIHELPER_PARAMS(VELK_CTOR_HANDLE, VELK_CTOR_VALUE)
        collection<LabelSharing::FapIsemEntries::Ptr>(
            315, "allIsemEntriesFromShadow", allIsemParams,
            "Hardware::VelkTunnel::LabelSharing::FapIsemEntries", &H::allIsemEntriesFromShadow),
    VELK_INST(316, mdbCapabilitiesMockConfig, "VelkMdb::CapabilitiesConfig", {}, false),
    VELK_INST(317, mdbCapabilitiesMockStatus, "VelkMdb::CapabilitiesStatus", {}, false),
    VELK_INST(318, mdbCapabilitiesMockSm, "VelkMdb::CapabilitiesSm", mdbSmParams, false),
    H::attribute<&C::oldestFap>(319, "oldestFap", MemberKind::computedAttribute,
                                "Hardware::Velk::FapType"),
    collection<bool>(320, "alreadyDisplayedLocalPatches", patchesParams, "bool",
                     &H::alreadyDisplayedLocalPatches),
    VELK_INST(321, vlanPhyIntfConfigDir, "VlanPhyIntfConfigLib::VlanPhyIntfConfigDir", nameParam,
              false),
    VELK_INST(322, vlanPhyIntfConfigLibSm, "VlanPhyIntfConfigLib::LibSm", libSmParams, false),
};

#undef VELK_INST
#undef VELK_ASSIGNED
#undef VELK_CTOR_HANDLE
#undef VELK_CTOR_VALUE

// The value types' members follow the entity's in the module's table, one
// block per type in type order.
template <std::size_t... N>
constexpr auto joinRecords(const Pindle::MemberRecord (&... blocks)[N]) {
   // The block sizes are template arguments, so the total is known at compile time and the array
   // has exactly one element for each record. At least one block is needed, as a sum over an empty
   // pack does not compile.
   std::array<Pindle::MemberRecord, (N + ...)> out{};
   // The comma fold below runs from left to right, so at is always the total size of the blocks
   // already copied. Blocks of 3 and 2 records would start at 0 and 3.
   std::size_t at = 0;
   ((std::copy(std::begin(blocks), std::end(blocks), out.begin() + at), at += N), ...);
   return out;
}
// The order of the arguments fixes where each block starts. The entity must stay first, since its
// descriptor says firstMember 0, and the three value types must keep the order that the constants
// below add up.
constexpr auto moduleMembers =
    joinRecords(members, LabelSharing::inLifFieldMembers, LabelSharing::inLifAdditionalDataMembers,
                LabelSharing::inLifParserMembers);
// Each start is the previous start plus the size of the previous block, so adding a record to one
// block moves the later ones along without further edits. A new block needs its own constant here,
// at the same place in the chain as in the joinRecords call.
constexpr std::uint32_t inLifFieldFirst = std::size(members);
constexpr std::uint32_t inLifAdditionalDataFirst =
    inLifFieldFirst + std::size(LabelSharing::inLifFieldMembers);
constexpr std::uint32_t inLifParserFirst =
    inLifAdditionalDataFirst + std::size(LabelSharing::inLifAdditionalDataMembers);

// A value type whose members are the module table's [first, first + count).
constexpr Pindle::TypeDescriptor valueTypeWithMembers(const char* name, std::uint32_t index,
                                                      std::uint32_t first, std::size_t count) {
   // Starts from the plain value descriptor, which has no members and no dispatcher, and fills in
   // only what a type with members needs.
   Pindle::TypeDescriptor t = valueType(name, index);
   t.firstMember = first;
   t.memberCount = static_cast<std::uint32_t>(count);
   // Value types share one dispatcher and store it in valueDispatcher, not in the dispatcher field
   // that the entity's descriptor uses.
   t.valueDispatcher = &Handlers::valueOperation;
   return t;
}

// This second expansion of the parameter list yields parameter records instead of member records.
// Names and object types come from the same entries, so a construction argument and the attribute
// that reads it back cannot differ in either.
#define VELK_CTOR_HANDLE_PARAM(attr, Type, field) handle(#attr, handleObjectName<#Type>.chars),
// Here the Type column is needed, as a parameter record has no reader to deduce the type from. The
// entry for outputFileDescriptor becomes param<int>("outputFileDescriptor").
#define VELK_CTOR_VALUE_PARAM(attr, Type, field) param<Type>(#attr),
// The name and the gantry are parameters 1 and 2 and are not in the shared list, so they are
// written by hand and have to come first.
constexpr ParamRecord ctorParams[] = {
    param<Pindle::String>("name"), handle("gantry", "Gantry::GantryManagerBase"),
    VELK_CLIHELPER_PARAMS(VELK_CTOR_HANDLE_PARAM, VELK_CTOR_VALUE_PARAM)};
#undef VELK_CTOR_HANDLE_PARAM
#undef VELK_CTOR_VALUE_PARAM
// Two parameters by hand plus 48 from the list. Adding or removing a list entry stops the build
// here until the number is changed too; the check covers the count, not the order.
static_assert(std::size(ctorParams) == 50);

// Each position must equal the index stored in the descriptor found there: commandVariantType is
// at 14 with index 14, cliHelperType at 27. Inserting a type in the middle means renumbering all
// later descriptors and raising cliTypeCount. Too many entries do not compile, but too few leave
// null pointers at the end.
constexpr const Pindle::TypeDescriptor* types[cliTypeCount] = {
    &pwEgressInfoType,
    &evpnMplsEncapEntryType,
    &evpnMplsDecapEntryType,
    &l2EvpnMplsDecapLabelTypeType,
    &l2EvpnMplsDecapEntryType,
    &l2EvpnMplsVlanAwareDecapEntryType,
    &l3EvpnMplsDecapPayloadTypeType,
    &l3EvpnMplsDecapEntryType,
    &mvpnDecapEntryType,
    &srv6EndpointUsidEntryType,
    &srv6EndpointUsidTcamEntryType,
    &srv6EndpointUsidIsemEntryType,
    &vxlanUnderlayMrouteEntryType,
    &vxlanUnderlayMrouteEntriesType,
    &LabelSharing::commandVariantType,
    &LabelSharing::lifShadowCommandVariantType,
    &LabelSharing::portVlanType,
    &LabelSharing::portVlanLookupType,
    &LabelSharing::fapIsemEntriesType,
    &LabelSharing::fapRequestsType,
    &LabelSharing::requestsType,
    &LabelSharing::inLifFieldType,
    &LabelSharing::inLifAdditionalDataType,
    &LabelSharing::inLifParserType,
    &LabelSharing::intfFeatureSetType,
    &LabelSharing::inLifFeatureRequestIntfSetType,
    &LabelSharing::inLifFeatureRequestPerTcamIdType,
    &cliHelperType,
};

}  // namespace

// The module and its descriptors point at each other. This works at compile time because only
// addresses are taken, and constinit makes the compiler reject any initialiser that would have to
// run at startup, so static initialisers elsewhere never find the descriptor half built.
constinit const Pindle::TypeDescriptor cliHelperType{
    .name = "Hardware::VelkTunnel::CliHelper",
    .module = &cliModule,
    .index = cliHelperTypeIndex,
    .kind = Pindle::TypeKind::entity,
    .firstMember = 0,
    .memberCount = static_cast<std::uint32_t>(std::size(members)),
    .ctorParams = ctorParams,
    .creator = &CliHelper::genericIfConstructFromCtorArgs,
    .dispatcher = &CliHelper::inspectOperation,
    .enumerators = {}};

// The number 21 is the type's position in the types array and has to move with it. The member
// range comes from the constants above and needs no edit when a field is added.
constinit const Pindle::TypeDescriptor LabelSharing::inLifFieldType =
    valueTypeWithMembers(LabelSharing::inLifFieldTypeName, 21, inLifFieldFirst,
                         std::size(LabelSharing::inLifFieldMembers));
constinit const Pindle::TypeDescriptor LabelSharing::inLifAdditionalDataType =
    valueTypeWithMembers(LabelSharing::inLifAdditionalDataTypeName, 22, inLifAdditionalDataFirst,
                         std::size(LabelSharing::inLifAdditionalDataMembers));
constinit const Pindle::TypeDescriptor LabelSharing::inLifParserType =
    valueTypeWithMembers(LabelSharing::inLifParserTypeName, 23, inLifParserFirst,
                         std::size(LabelSharing::inLifParserMembers));

// Takes the joined table and not just the entity's members, because the firstMember values of the
// three value types count from the start of the joined one.
constinit const Pindle::ModuleInspectData cliModule{"Cli", types, moduleMembers};

}  // namespace Hardware::VelkTunnel
