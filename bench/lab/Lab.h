#pragma once
// The lab generator: a switch's status and configuration objects and the
// shadow chunk the tunnel agent would publish for them, laid out by the
// agent-side writers only. The benchmarks, velk-lab and the e2e scripts share
// it; the library never links it.
//
// A view that needs objects of its own adds, in one file of this folder, the
// maker of its objects and their state-file section as a LabPart, lists the
// part in Lab.cpp, and gives the sizes in LabSpec; the chunk's tables are laid
// out in LabChunk.cpp.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

#include "Bridging/Config.h"
#include "Evpn/EvpnStatus.h"
#include "Hardware/Velk/CounterEngineStatus.h"
#include "Hardware/Velk/FidClassToFidDir.h"
#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "Hardware/Velk/MdbStatus.h"
#include "Hardware/Velk/PvlanIntfStatus.h"
#include "Hardware/Velk/Srv6EndpointCountersHwKeyMapTable.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/Velk/SubIntfOutLifStatus.h"
#include "Hardware/Velk/VidToFidMap.h"
#include "Hardware/Velk/VlanDomainStatus.h"
#include "Hardware/Velk/VlanToVniMapConfig.h"
#include "Hardware/Velk/VrfToRifIndexMapConfig.h"
#include "Hardware/VelkTunnel/EvecMapping.h"
#include "Hardware/VelkTunnel/EvecStatus.h"
#include "Hardware/VelkTunnel/IvecEntries.h"
#include "Hardware/VelkTunnel/IvectEntries.h"
#include "Hardware/VelkTunnel/TcamSharingConfig.h"
#include "Interface/EthLagIntfStatusDir.h"
#include "Interface/SubIntfConfigDir.h"
#include "Interface/SubIntfStatusDir.h"
#include "Krell/Oxa/OxaPdSrv6EndpointConfig.h"
#include "LabSpec.h"
#include "Routing/Hardware/RouteStatus.h"
#include "Srv6/EndpointCountersTable.h"
#include "VelkTcam/GrantStatus.h"
#include "Vorn/Dir.h"
#include "Vxlan/VtiStatusDir.h"
#include "VxlanController/Config.h"

namespace velklab {

struct Lab {
   LabSpec spec;
   // The objects, under the names of the construction parameters they are handed as.
   Hardware::Velk::Status::Ptr velkSystemStatus;
   Hardware::Velk::MdbStatus::Ptr mdbStatus;
   Hardware::Velk::GlobalTpidProfileConfig::Ptr globalTpidProfileConfig;
   // The Layer-2 objects (LabSubIntfs.cpp); the sub-interfaces and VLAN
   // domains of the label-sharing requests join them (LabLabelSharing.cpp).
   Interface::SubIntfConfigDir::Ptr subIntfConfigDir;
   Interface::SubIntfStatusDir::Ptr subIntfStatusDir;
   Interface::EthLagIntfStatusDir::Ptr ethLagIntfStatusDir;
   Bridging::Config::Ptr bridgingConfig;
   Hardware::Velk::VlanDomainStatus::Ptr vlanDomainStatus;
   Hardware::Velk::SubIntfOutLifStatus::Ptr subIntfOutLifStatus;
   Hardware::VelkTunnel::TcamSharingConfig::Ptr tcamSharingConfig;
   VelkTcam::GrantStatus::Ptr tcamGrantStatus;
   VxlanController::Config::Ptr vxlanControllerConfig;
   Hardware::Velk::VlanToVniMapConfig::Ptr vlanToVniMapConfig;
   // The GRE view's VRFs (LabGre.cpp).
   Routing::Hardware::RouteStatus::Ptr routingHwRouteStatus;
   Hardware::Velk::VrfToRifIndexMapConfig::Ptr vrfToRifIndexMapConfig;
   // The SRv6 endpoint objects, all four made together (LabSrv6.cpp).
   Krell::Oxa::OxaPdSrv6EndpointConfig::Ptr srv6EndpointConfig;
   Hardware::Velk::Srv6EndpointCountersHwKeyMapTable::Ptr sidToSoidMapConfig;
   Hardware::Velk::CounterEngineStatus::Ptr counterEngineStatus;
   Srv6::EndpointCountersTable::Ptr srv6CountersTable;
   // The private-VLAN objects (LabPvlan.cpp); their VLANs join bridgingConfig.
   Vxlan::VtiStatusDir::Ptr vtiStatusDir;
   Hardware::Velk::VidToFidMap::Ptr vxlanVidToFidMap;
   Hardware::Velk::FidClassToFidDir::Ptr fidClassToFidStatus;
   Hardware::Velk::PvlanIntfStatus::Ptr privateVlanStatus;
   // The VLAN-editing profiles (LabVlanEditing.cpp).
   Hardware::VelkTunnel::IvectEntries::Ptr ivectTable;
   Hardware::VelkTunnel::IvecEntries::Ptr ivecTable;
   Hardware::VelkTunnel::EvecStatus::Ptr evecStatus;
   Hardware::VelkTunnel::EvecMapping::Ptr evecMapping;
   // The EVPN VLANs (LabEvpn.cpp); their ports, port-channels, sub-interfaces
   // and VLAN configurations join the Layer-2 objects.
   Evpn::EvpnStatus::Ptr evpnStatus;
   // The InLIF shadow command's requests and layouts (LabInLifShadow.cpp).
   Hardware::VelkTunnel::TcamSharingConfig::Ptr tcamSharingConfigInLif;
   Vorn::Dir::Ptr inLifFeatureRequestInputDir;
   Vorn::Dir::Ptr pmfInfo;
   // The shadow chunk's bytes and where its exact-match region starts.
   std::vector<std::byte> chunk;
   std::uint64_t semRegionStart = 0;
};

// One kind of the lab's objects: how it is made and how a state file gives it.
struct LabPart {
   // The state file's section and the construction parameter's name.
   const char* name;
   void (*make)(const LabSpec&, Lab&);
   // Writes the section's JSON value; false (writing nothing) when the lab has
   // no such object, whose section the state file then leaves out.
   bool (*writeState)(const Lab&, std::ostream&);
};

Lab makeLab(const LabSpec& spec);

// The lab's objects as a state file for velk-show (docs/state-file.md), without
// shadows: the chunk is published on its own.
void writeStateFile(const Lab& lab, std::ostream& out);

}  // namespace velklab
