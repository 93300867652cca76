#pragma once
// showLabelSharingLifShadow showSubInterface's part of the lab, as functions
// of position: spec.inLifShadowSubIntfs label-sharing sub-interfaces on FAP 0
// (Jericho2: feature requests of three features on the TCAM of their port's
// core, two cores; Jericho: TCAM-sharing requests of the InLIF configuration),
// each with its ISEM attachment-circuit entry and its in-LIF in bank 2.
//
// Sub-interface i is Ethernet<3001 + i % 64>.<1 + i / 64>, double-tagged with
// inner tag 100 + i % 50 when i % 8 is 5. Port p (0 to 63) is Ethernet<3001 +
// p> on system port 3001 + p, FAP port p + 1, core p % 2 on Jericho2 (0 on
// Jericho), VLAN domain p + 1. The in-LIF of i is (7i + 3) mod 2^17: a
// point-to-point entry when i % 16 is 7, else a multipoint one; its data are
// zero when i % 8 is 3.

#include <cstdint>
#include <string>

#include "Hardware/Velk/PortMap.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/AradLifEntry.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "LabSpec.h"
#include "VelkTcam/FeatureTypes.h"

namespace velklab {

inline constexpr std::uint32_t inLifShadowPorts = 64;
inline constexpr std::uint32_t inLifShadowFirstPort = 3001;
inline constexpr std::uint32_t inLifShadowBank = 2;

struct InLifShadowSubIntf {
   std::uint32_t port;  // 0 to 63
   std::uint16_t vlan;
   std::uint16_t innerVlan;  // 0: single-tagged
   std::uint16_t vlanDomain;
   std::uint8_t core;
   std::uint32_t lifIndex;
};

std::string inLifShadowPortName(std::uint32_t port);
Hardware::Velk::PortMap inLifShadowPortMap(const LabSpec& spec, std::uint32_t port);
InLifShadowSubIntf inLifShadowSubIntf(const LabSpec& spec, std::uint32_t i);
std::string inLifShadowSubIntfName(const LabSpec& spec, std::uint32_t i);
// The in-LIF of sub-interface i.
Hardware::VelkTunnel::AradLifEntry inLifShadowEntry(std::uint32_t i);

// The three features every Jericho2 sub-interface requests, in request order
// (V4, QOS, PBR), and where a core's layout puts them.
struct InLifShadowFeature {
   VelkTcam::InLifFeatureType type;
   const char* qualifier;    // short name
   std::uint16_t offset[2];  // on core 0, core 1
   std::uint16_t width;
};
inline constexpr InLifShadowFeature inLifShadowFeatures[3] = {
    {VelkTcam::InLifFeatureType{24}, "InLifV4Lbl", {0, 0}, 10},
    {VelkTcam::InLifFeatureType{29}, "InLifQosLbl", {10, 18}, 6},
    {VelkTcam::InLifFeatureType{26}, "InLifPbrLbl", {16, 10}, 8},
};

// The sub-interfaces' in-LIFs and ISEM entries, when the lab has them.
void inLifShadowInLifsIs(const LabSpec& spec, Hardware::VelkTunnel::AradIhpLifTableWriter& lifs);
void inLifShadowSemEntriesIs(const LabSpec& spec, const Hardware::Velk::Status::PtrConst& status,
                             Hardware::VelkTunnel::SemRegionWriter& region);

}  // namespace velklab
