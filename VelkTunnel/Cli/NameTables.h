#pragma once
// The process-wide tables built when the library is loaded.

#include <cstdint>
#include <vector>

#include "Bridging/VlanType.h"
#include "Hardware/Velk/NameTypes.h"
#include "L3/VrfName.h"
#include "Pindle/String.h"
#include "VelkTcam/FeatureTypes.h"
#include "Vorn/HashMap2018.h"
#include "Vorn/RbTreeMap.h"

namespace Hardware::VelkTunnel {

// RIF index to VRF name, filled on demand and shared by every entity.
extern Vorn::RbTreeMap<std::uint32_t, L3::VrfName> rifIndexToVrfMap;
// VRF id to VRF name, filled on demand and shared by every entity.
extern Vorn::RbTreeMap<std::uint32_t, L3::VrfName> vrfIdToVrfNameMap;

// Read-only name tables of the views.
namespace NameTables {
extern const Vorn::HashMap2018<Velk::PvlanState, Pindle::String> pvlanStateMap;
extern const Vorn::HashMap2018<Bridging::VlanType, const char*> vlanTypeMap;
extern const Vorn::HashMap2018<Velk::VlanTagFormat, const char*> vlanTagFormatMap;
// The VLAN domains, in the order the VSI lookups walk them.
extern const std::vector<std::uint32_t> vlanDomainList;
}  // namespace NameTables

namespace LabelSharing {
// Legend name to ISEM feature, walked in name order.
extern const Vorn::RbTreeMap<Pindle::String, VelkTcam::ISemFeatureType> isemLegendMap;
}  // namespace LabelSharing

}  // namespace Hardware::VelkTunnel
