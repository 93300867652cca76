#pragma once
// The lab's parts, each in a file of its own; Lab.cpp lists them in state-file order.

#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Lab.h"

namespace velklab {

extern const LabPart velkSystemStatusPart;             // LabSystem.cpp
extern const LabPart mdbStatusPart;                    // LabSystem.cpp
extern const LabPart globalTpidProfileConfigPart;      // LabTpids.cpp
extern const LabPart subIntfConfigDirPart;             // LabSubIntfs.cpp
extern const LabPart subIntfStatusDirPart;             // LabSubIntfs.cpp
extern const LabPart ethLagIntfStatusDirPart;          // LabSubIntfs.cpp
extern const LabPart vlanDomainStatusPart;             // LabSubIntfs.cpp
extern const LabPart bridgingConfigPart;               // LabSubIntfs.cpp
extern const LabPart subIntfOutLifStatusPart;          // LabSubIntfs.cpp
extern const LabPart tcamSharingConfigPart;            // LabLabelSharing.cpp
extern const LabPart tcamGrantStatusPart;              // LabTcam.cpp
extern const LabPart vxlanControllerConfigPart;        // LabVxlan.cpp
extern const LabPart vlanToVniMapConfigPart;           // LabVxlan.cpp
extern const LabPart routingHwRouteStatusPart;         // LabGre.cpp
extern const LabPart vrfToRifIndexMapConfigPart;       // LabGre.cpp
extern const LabPart srv6EndpointConfigPart;           // LabSrv6.cpp
extern const LabPart sidToSoidMapConfigPart;           // LabSrv6.cpp
extern const LabPart counterEngineStatusPart;          // LabSrv6.cpp
extern const LabPart srv6CountersTablePart;            // LabSrv6.cpp
extern const LabPart vtiStatusDirPart;                 // LabPvlan.cpp
extern const LabPart vxlanVidToFidMapPart;             // LabPvlan.cpp
extern const LabPart fidClassToFidStatusPart;          // LabPvlan.cpp
extern const LabPart privateVlanStatusPart;            // LabPvlan.cpp
extern const LabPart ivectTablePart;                   // LabVlanEditing.cpp
extern const LabPart ivecTablePart;                    // LabVlanEditing.cpp
extern const LabPart evecStatusPart;                   // LabVlanEditing.cpp
extern const LabPart evecMappingPart;                  // LabVlanEditing.cpp
extern const LabPart tcamSharingConfigInLifPart;       // LabInLifShadow.cpp
extern const LabPart inLifFeatureRequestInputDirPart;  // LabInLifShadow.cpp
extern const LabPart pmfInfoPart;                      // LabInLifShadow.cpp
extern const LabPart evpnStatusPart;                   // LabEvpn.cpp

// The label-sharing requests' sub-interfaces and their ports' VLAN domains,
// added to the objects subIntfConfigDirPart makes (LabLabelSharing.cpp).
void addLabelSharingSubIntfs(const LabSpec& spec, Lab& lab);

// The chunk: the in-LIF table, the PPMC table, the EEDB AC and GLEM tables,
// then the exact-match region (LabChunk.cpp).
void layOutChunk(const LabSpec& spec, Lab& lab);
// The TCAM tables, when the lab has TCAM entries (LabTcam.cpp).
void layOutTcams(const LabSpec& spec, Hardware::VelkTunnel::ShadowChunkWriter& chunk);

}  // namespace velklab
