// The library's start-up: registers the Cli module, then builds the
// process-wide tables. Everything here is defined in this one file so that it
// is built in this order and destroyed in the reverse order at unload.

#include <string>

#include "VelkTunnel/Cli/CliModule.h"
#include "VelkTunnel/Cli/NameTables.h"

namespace Hardware::VelkTunnel {

namespace {

// Ties the module's loaded and unloaded calls to the lifetime of one object; copying is deleted
// because a second object's destructor would call unloaded again.
struct ModuleRegistration {
   ModuleRegistration() { cliModule.loaded(); }
   ~ModuleRegistration() { cliModule.unloaded(); }
   ModuleRegistration(const ModuleRegistration&) = delete;
   ModuleRegistration& operator=(const ModuleRegistration&) = delete;
};

// Defined before the maps and lists below, since objects in one file are built in definition
// order: loaded() runs before the first table is built, and unloaded() runs after the last one is
// gone.
const ModuleRegistration registration;

}  // namespace

// Both maps start empty and stay writable, unlike the const tables below.
Vorn::RbTreeMap<std::uint32_t, L3::VrfName> rifIndexToVrfMap;
Vorn::RbTreeMap<std::uint32_t, L3::VrfName> vrfIdToVrfNameMap;

namespace NameTables {

// The lambda is called on the spot, so the map can be const and still be filled entry by entry.
const Vorn::HashMap2018<Velk::PvlanState, Pindle::String> pvlanStateMap = [] {
   Vorn::HashMap2018<Velk::PvlanState, Pindle::String> m;
   m.insertOrAssign(Velk::PvlanState::configured, "configured");
   m.insertOrAssign(Velk::PvlanState::enabled, "enabled");
   m.insertOrAssign(Velk::PvlanState::failed, "failed");
   return m;
}();

const Vorn::HashMap2018<Bridging::VlanType, const char*> vlanTypeMap = [] {
   Vorn::HashMap2018<Bridging::VlanType, const char*> m;
   m.insertOrAssign(Bridging::VlanType::isolated, "isolated");
   m.insertOrAssign(Bridging::VlanType::community, "community");
   return m;
}();

// A name's position is its enum value: names[5] is "CC", so value 5 maps to "CC". Inserting a name
// in the middle shifts all later ones.
const Vorn::HashMap2018<Velk::VlanTagFormat, const char*> vlanTagFormatMap = [] {
   static constexpr const char* names[] = {
       "Invalid", "C",   "S",   "P",   "I",   "CC",  "SC",  "PC",    "T8",  "CS",  "SS",  "PS",
       "S2",      "SC2", "T14", "T15", "T16", "T17", "T18", "T19",   "T20", "T21", "T22", "T23",
       "T24",     "T25", "T26", "T27", "T28", "T29", "TV",  "TL2TS", "U",   "TMax"};
   // Catches a name added or dropped, but not two swapped.
   static_assert(std::size(names) == 34);
   Vorn::HashMap2018<Velk::VlanTagFormat, const char*> m;
   for (std::size_t i = 0; i < std::size(names); ++i) {
      m.insertOrAssign(static_cast<Velk::VlanTagFormat>(i), names[i]);
   }
   return m;
}();

const std::vector<std::uint32_t> vlanDomainList = [] {
   std::vector<std::uint32_t> v;
   v.push_back(0);
   v.push_back(1);
   return v;
}();

}  // namespace NameTables

namespace LabelSharing {

// Goes from name to feature type, the opposite way to the enum tables above.
const Vorn::RbTreeMap<Pindle::String, VelkTcam::ISemFeatureType> isemLegendMap = {
    {"Qos", VelkTcam::ISemFeatureType::qos},
    {"Pbr", VelkTcam::ISemFeatureType::pbr},
    {"V4", VelkTcam::ISemFeatureType::v4},
    {"V6", VelkTcam::ISemFeatureType::v6},
    {"V6Egress", VelkTcam::ISemFeatureType::v6Egress},
    {"Flowspec", VelkTcam::ISemFeatureType::flowspec}};

}  // namespace LabelSharing

}  // namespace Hardware::VelkTunnel
