/*
 * Ties each object name a state file may use to the pair of functions that build the object and
 * read it back. The reader turns a JSON node into a Pindle node, and its partner takes a node of
 * that same type and gives JSON again. Both are only declared here and kept as function pointers
 * in one constant table, which stateObjects hands out whole and stateObject searches by name. The
 * table is never changed at run time, so a pointer to a row stays valid for the whole run.
 */
#include "state/StateObjects.h"

namespace velkshow {

// One reader and its read-back per file, host/state/<Object>.cpp.
Pindle::Ptr<Pindle::Node> readVelkSystemStatus(const JsonNode& node);
// Each declaration has to match ObjectReader or ObjectShow exactly, const and reference included,
// or its row does not compile. The definitions need external linkage in namespace velkshow: one
// placed in an unnamed namespace would leave this declaration unresolved at link time.
nlohmann::json showVelkSystemStatus(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readMdbStatus(const JsonNode& node);
nlohmann::json showMdbStatus(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readGlobalTpidProfileConfig(const JsonNode& node);
nlohmann::json showGlobalTpidProfileConfig(const Pindle::Node& object);
// A file object without intfConfig gives an empty directory, not a null pointer. A sub-interface
// listed twice is refused.
Pindle::Ptr<Pindle::Node> readSubIntfConfigDir(const JsonNode& node);
// Adds a vlanId key that the reader does not accept, so this output cannot be fed back as a state
// file unchanged.
nlohmann::json showSubIntfConfigDir(const Pindle::Node& object);
// Only intf is required in an entry. A state or model the file leaves out keeps the value
// SubIntfStatus is built with.
Pindle::Ptr<Pindle::Node> readSubIntfStatusDir(const JsonNode& node);
nlohmann::json showSubIntfStatusDir(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readEthLagIntfStatusDir(const JsonNode& node);
nlohmann::json showEthLagIntfStatusDir(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readVlanDomainStatus(const JsonNode& node);
nlohmann::json showVlanDomainStatus(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readBridgingConfig(const JsonNode& node);
nlohmann::json showBridgingConfig(const Pindle::Node& object);
// Requires a sid in each entry and refuses one listed twice. The other fields keep the defaults of
// Srv6SidConfig where they are left out.
Pindle::Ptr<Pindle::Node> readSrv6EndpointConfig(const JsonNode& node);
// Casts the node by reference, so an object of another type raises std::bad_cast; pass it only
// what the reader of the same row makes. A vrfId or fecId of 0 is left out, so a file that gives 0
// reads back without the key.
nlohmann::json showSrv6EndpointConfig(const Pindle::Node& object);
// Both sid and statObjId are required here, as an entry of this map has no other content to fall
// back on.
Pindle::Ptr<Pindle::Node> readSidToSoidMapConfig(const JsonNode& node);
// Reading by key can add to the table's corruption count, so the result holds the difference over
// this call and not the running total.
nlohmann::json showSidToSoidMapConfig(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readCounterEngineStatus(const JsonNode& node);
nlohmann::json showCounterEngineStatus(const Pindle::Node& object);
// Reads two separate lists, current and baseline. Either may be missing, and its map is then left
// as the new table has it.
Pindle::Ptr<Pindle::Node> readSrv6CountersTable(const JsonNode& node);
nlohmann::json showSrv6CountersTable(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readIntfVlanIdTable(const JsonNode& node);
nlohmann::json showIntfVlanIdTable(const Pindle::Node& object);
// Serves three rows of the table, tcamSharingConfig, tcamSharingConfigKite and
// tcamSharingConfigInLif, so a change to this reader changes what the file may hold under all
// three keys.
Pindle::Ptr<Pindle::Node> readTcamSharingConfig(const JsonNode& node);
nlohmann::json showTcamSharingConfig(const Pindle::Node& object);
// Its row gives the type as Vorn::Dir, the same as inLifFeatureRequestInputDir, yet the two have
// readers of their own: the type alone does not tell which reader fits.
Pindle::Ptr<Pindle::Node> readPmfInfo(const JsonNode& node);
nlohmann::json showPmfInfo(const Pindle::Node& object);
// Both intf and outLif are required in an entry, unlike in the two sub-interface directories,
// where intf alone is enough.
Pindle::Ptr<Pindle::Node> readSubIntfOutLifStatus(const JsonNode& node);
nlohmann::json showSubIntfOutLifStatus(const Pindle::Node& object);
// The type in its row is Hardware::Velk::DefaultPortLifConfig, which cannot be worked out from the
// key, so name and type have to be kept in step by hand.
Pindle::Ptr<Pindle::Node> readUnmatchedSubIntfDefaultLifConfig(const JsonNode& node);
nlohmann::json showUnmatchedSubIntfDefaultLifConfig(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readDefaultPortLifMapping(const JsonNode& node);
nlohmann::json showDefaultPortLifMapping(const Pindle::Node& object);
// An entry may leave out its owner, which then becomes 2046, while database and bankMap are
// required.
Pindle::Ptr<Pindle::Node> readTcamGrantStatus(const JsonNode& node);
nlohmann::json showTcamGrantStatus(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readVxlanControllerConfig(const JsonNode& node);
nlohmann::json showVxlanControllerConfig(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readVlanToVniMapConfig(const JsonNode& node);
nlohmann::json showVlanToVniMapConfig(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readRoutingHwRouteStatus(const JsonNode& node);
nlohmann::json showRoutingHwRouteStatus(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readVrfToRifIndexMapConfig(const JsonNode& node);
nlohmann::json showVrfToRifIndexMapConfig(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readVtiStatusDir(const JsonNode& node);
nlohmann::json showVtiStatusDir(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readVxlanVidToFidMap(const JsonNode& node);
nlohmann::json showVxlanVidToFidMap(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readFidClassToFidStatus(const JsonNode& node);
nlohmann::json showFidClassToFidStatus(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readPrivateVlanStatus(const JsonNode& node);
nlohmann::json showPrivateVlanStatus(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readIvectTable(const JsonNode& node);
nlohmann::json showIvectTable(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readIvecTable(const JsonNode& node);
nlohmann::json showIvecTable(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readEvecStatus(const JsonNode& node);
nlohmann::json showEvecStatus(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readEvecMapping(const JsonNode& node);
nlohmann::json showEvecMapping(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readLagConfig(const JsonNode& node);
nlohmann::json showLagConfig(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readPweStatus(const JsonNode& node);
nlohmann::json showPweStatus(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readPwePortConnector(const JsonNode& node);
nlohmann::json showPwePortConnector(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readPweLfib(const JsonNode& node);
nlohmann::json showPweLfib(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readPwxDecapInfoTable(const JsonNode& node);
nlohmann::json showPwxDecapInfoTable(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readIntfEncapServiceIntf(const JsonNode& node);
nlohmann::json showIntfEncapServiceIntf(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readServiceIntfFwdInfo(const JsonNode& node);
nlohmann::json showServiceIntfFwdInfo(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readPwxAcStatusColl(const JsonNode& node);
nlohmann::json showPwxAcStatusColl(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readPwxAcDestCliInfoColl(const JsonNode& node);
nlohmann::json showPwxAcDestCliInfoColl(const Pindle::Node& object);
Pindle::Ptr<Pindle::Node> readEvpnStatus(const JsonNode& node);
nlohmann::json showEvpnStatus(const Pindle::Node& object);

Pindle::Ptr<Pindle::Node> readInLifFeatureRequestInputDir(const JsonNode& node);
nlohmann::json showInLifFeatureRequestInputDir(const Pindle::Node& object);

namespace {

// Fixed at compile time, so it can be used even while other static objects are still being set up.
// The names and types are views of string literals, which live as long as the program. Names must
// be unique, since the search stops at the first match and a second row of the same name would
// never be found. Types may repeat, as in the three TcamSharingConfig rows.
constexpr StateObject objects[] = {
    {"velkSystemStatus", "Hardware::Velk::Status", readVelkSystemStatus, showVelkSystemStatus},
    {"mdbStatus", "Hardware::Velk::MdbStatus", readMdbStatus, showMdbStatus},
    {"globalTpidProfileConfig", "Hardware::Velk::GlobalTpidProfileConfig",
     readGlobalTpidProfileConfig, showGlobalTpidProfileConfig},
    {"subIntfConfigDir", "Interface::SubIntfConfigDir", readSubIntfConfigDir, showSubIntfConfigDir},
    {"subIntfStatusDir", "Interface::SubIntfStatusDir", readSubIntfStatusDir, showSubIntfStatusDir},
    {"ethLagIntfStatusDir", "Interface::EthLagIntfStatusDir", readEthLagIntfStatusDir,
     showEthLagIntfStatusDir},
    {"vlanDomainStatus", "Hardware::Velk::VlanDomainStatus", readVlanDomainStatus,
     showVlanDomainStatus},
    {"bridgingConfig", "Bridging::Config", readBridgingConfig, showBridgingConfig},
    {"srv6EndpointConfig", "Krell::Oxa::OxaPdSrv6EndpointConfig", readSrv6EndpointConfig,
     showSrv6EndpointConfig},
    {"sidToSoidMapConfig", "Hardware::Velk::Srv6EndpointCountersHwKeyMapTable",
     readSidToSoidMapConfig, showSidToSoidMapConfig},
    {"counterEngineStatus", "Hardware::Velk::CounterEngineStatus", readCounterEngineStatus,
     showCounterEngineStatus},
    {"srv6CountersTable", "Srv6::EndpointCountersTable", readSrv6CountersTable,
     showSrv6CountersTable},
    {"intfVlanIdTable", "IntfVlanId::Table", readIntfVlanIdTable, showIntfVlanIdTable},
    {"tcamSharingConfig", "Hardware::VelkTunnel::TcamSharingConfig", readTcamSharingConfig,
     showTcamSharingConfig},
    {"tcamSharingConfigKite", "Hardware::VelkTunnel::TcamSharingConfig", readTcamSharingConfig,
     showTcamSharingConfig},
    {"pmfInfo", "Vorn::Dir", readPmfInfo, showPmfInfo},
    {"tcamSharingConfigInLif", "Hardware::VelkTunnel::TcamSharingConfig", readTcamSharingConfig,
     showTcamSharingConfig},
    {"inLifFeatureRequestInputDir", "Vorn::Dir", readInLifFeatureRequestInputDir,
     showInLifFeatureRequestInputDir},
    {"subIntfOutLifStatus", "Hardware::Velk::SubIntfOutLifStatus", readSubIntfOutLifStatus,
     showSubIntfOutLifStatus},
    {"unmatchedSubIntfDefaultLifConfig", "Hardware::Velk::DefaultPortLifConfig",
     readUnmatchedSubIntfDefaultLifConfig, showUnmatchedSubIntfDefaultLifConfig},
    {"defaultPortLifMapping", "Hardware::VelkTunnel::DefaultPortLifMapping",
     readDefaultPortLifMapping, showDefaultPortLifMapping},
    {"tcamGrantStatus", "VelkTcam::GrantStatus", readTcamGrantStatus, showTcamGrantStatus},
    {"vxlanControllerConfig", "VxlanController::Config", readVxlanControllerConfig,
     showVxlanControllerConfig},
    {"vlanToVniMapConfig", "Hardware::Velk::VlanToVniMapConfig", readVlanToVniMapConfig,
     showVlanToVniMapConfig},
    {"vtiStatusDir", "Vxlan::VtiStatusDir", readVtiStatusDir, showVtiStatusDir},
    {"vxlanVidToFidMap", "Hardware::Velk::VidToFidMap", readVxlanVidToFidMap, showVxlanVidToFidMap},
    {"fidClassToFidStatus", "Hardware::Velk::FidClassToFidDir", readFidClassToFidStatus,
     showFidClassToFidStatus},
    {"privateVlanStatus", "Hardware::Velk::PvlanIntfStatus", readPrivateVlanStatus,
     showPrivateVlanStatus},
    {"ivectTable", "Hardware::VelkTunnel::IvectEntries", readIvectTable, showIvectTable},
    {"ivecTable", "Hardware::VelkTunnel::IvecEntries", readIvecTable, showIvecTable},
    {"evecStatus", "Hardware::VelkTunnel::EvecStatus", readEvecStatus, showEvecStatus},
    {"evecMapping", "Hardware::VelkTunnel::EvecMapping", readEvecMapping, showEvecMapping},
    {"routingHwRouteStatus", "Routing::Hardware::RouteStatus", readRoutingHwRouteStatus,
     showRoutingHwRouteStatus},
    {"vrfToRifIndexMapConfig", "Hardware::Velk::VrfToRifIndexMapConfig", readVrfToRifIndexMapConfig,
     showVrfToRifIndexMapConfig},
    {"lagConfig", "Lag::Config", readLagConfig, showLagConfig},
    {"pweStatus", "Pseudowire::Status", readPweStatus, showPweStatus},
    {"pwePortConnector", "Hardware::Velk::PwePortConnectors", readPwePortConnector,
     showPwePortConnector},
    {"pweLfib", "Mpls::LfibStatus", readPweLfib, showPweLfib},
    {"pwxDecapInfoTable", "Oxa::PwxDecapInfoTable", readPwxDecapInfoTable, showPwxDecapInfoTable},
    {"intfEncapServiceIntf", "Omba::IntfEncapServiceIntfColl", readIntfEncapServiceIntf,
     showIntfEncapServiceIntf},
    {"serviceIntfFwdInfo", "Omba::ServiceIntfFwdInfoColl", readServiceIntfFwdInfo,
     showServiceIntfFwdInfo},
    {"pwxAcStatusColl", "Hardware::VelkTunnel::PwxAcStatusColl", readPwxAcStatusColl,
     showPwxAcStatusColl},
    {"pwxAcDestCliInfoColl", "Hardware::VelkTunnel::PwxAcDestCliInfoColl", readPwxAcDestCliInfoColl,
     showPwxAcDestCliInfoColl},
    {"evpnStatus", "Evpn::EvpnStatus", readEvpnStatus, showEvpnStatus},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed anywhere. It
// points at the table itself and copies nothing.
std::span<const StateObject> stateObjects() noexcept {
   return objects;
}

// Compares whole names, case included, from the first row on. The key "tcamSharingConfigKite"
// passes over the shorter "tcamSharingConfig" and finds its own row, while "TcamSharingConfig"
// finds none.
const StateObject* stateObject(std::string_view name) noexcept {
   // The loop variable has to be a reference: the address returned is that of the table row, where
   // the address of a copy would dangle after the return.
   for (const StateObject& o : objects) {
      if (o.name == name) return &o;
   }
   // An unknown name is an ordinary result and not an error here, so callers must test for null
   // before using the row.
   return nullptr;
}

}  // namespace velkshow
