#pragma once
// What a lab holds: the system (chip type, FAPs), the sizes of its shadows and
// the sizes of each view's own objects. A view that adds objects to the lab
// adds its sizes here, to both labs.

#include <cstdint>
#include <string>
#include <vector>

#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/AradLifBank.h"
#include "Hardware/VelkTunnel/SemKeyType.h"

namespace velklab {

struct LabSpec {
   // "full" or "small": names the lab in ratio names and on velk-lab's command line.
   std::string name;
   Hardware::Velk::FapType fapType = Hardware::Velk::fapTypeJericho2;
   std::uint32_t fapCount = 4;
   Hardware::Velk::MdbSystemProfile mdbSystemProfile = 0;

   // Attachment-circuit entries of the exact-match shadow, spread over the FAPs.
   Hardware::VelkTunnel::SemKeyType semKeyType = 4;
   std::uint32_t semEntries = 0;
   // In-LIF entries of every bank, from index 0; the table is one copy for all FAPs.
   std::uint32_t inLifsPerBank = 0;
   std::vector<Hardware::VelkTunnel::AradLifBank> inLifBanks{0, 1, 2, 3};

   // showTpid: registered TPIDs, the TPID values from 0 up.
   std::uint32_t tpids = 0;

   // showLabelSharingIsem: sub-interface label-sharing requests on the ports
   // of LabEntries.h, and TCAM-sharing ISEM entries (key type 11): one for
   // every other request, the rest without a request.
   std::uint32_t isemRequests = 0;
   std::uint32_t isemEntries = 0;
   // subIntfMapping: operational sub-interfaces, bridged and routed, some on
   // port-channels (LabSubIntfs.cpp). Their ISEM entries are the first of the
   // attachment-circuit entries above, their in-LIFs in bank 2.
   std::uint32_t subIntfs = 0;
   // vrfSelectionTcam: entries in every bank of both TCAMs, all 12 banks granted.
   std::uint32_t tcamEntriesPerBank = 0;
   // The VXLAN views (LabVxlan.h): VNIs, IPv4 and IPv6 VTEPs (the IPv6 ones
   // sharing the high parts), ISID VSIs and ESEM type-22 entries.
   std::uint32_t vxlanVnis = 0;
   std::uint32_t vxlanIpv4Vteps = 0;
   std::uint32_t vxlanIpv6Vteps = 0;
   std::uint32_t vxlanIpv6HighParts = 0;
   std::uint32_t vxlanIsidVsis = 0;
   std::uint32_t vxlanEsemVsis = 0;

   // underlayMroute and decapGroups (LabTunnel.h): IPv4 (S,G) routes, groups
   // of exact-match key types 1 and 3, and TCAM entries in every bank granted
   // to database 140. In no shared lab: their TCAM is the VRF-selection one's.
   std::uint32_t mrouteEntries = 0;
   std::uint32_t decapGroups = 0;
   std::uint32_t decapTcamEntriesPerBank = 0;
   // The SRv6 endpoint views (LabSrv6.h): configured SIDs with counters,
   // type-8 TCAM entries in each of the 12 banks (instead of the entries of
   // tcamEntriesPerBank), uSID exact-match entries. Not in the full lab.
   std::uint32_t srv6Sids = 0;
   std::uint32_t srv6TcamEntriesPerBank = 0;
   std::uint32_t srv6IsemEntries = 0;

   // showLabelSharingPpmcL2Shadow: the "ppmc" table on FAPs 0 up to ppmcFaps - 1,
   // every entry of each FAP's array valid.
   std::uint32_t ppmcFaps = 2;
   std::uint32_t ppmcEntriesPerFap = 0;

   // pvlanStatus: secondary VLANs of 24 members each, their VNIs, FID classes
   // and member statuses (LabPvlan.cpp). pvlanInterfacesStatus: interface
   // statuses of their own, 2,048 VLANs per interface; not in the full lab,
   // whose statuses are the secondary VLANs' (its benchmark builds a lab of
   // its own).
   std::uint32_t pvlanSecondaryVlans = 0;
   std::uint32_t pvlanIntfStatuses = 0;
   // iveProfileStatus: IVE profiles of 34 tag formats; eveProfileStatus: EVE
   // profiles of 32 tag formats in each of the two FAP modes (LabVlanEditing.cpp).
   std::uint32_t iveProfiles = 0;
   std::uint32_t eveProfiles = 0;

   // Parts that take tables other views fill in the full lab: 0 there and in
   // the small lab; their benchmarks build labs of their own (LabVrfInLifs.h,
   // LabGre.h).
   // vrfSelectionInLif: VRF-selection in-LIFs spread over the first
   // inLifsPerBank indexes of bank 3, decoys at the other indexes.
   std::uint32_t vrfSelectionInLifs = 0;
   // greTunnelTcamEntries: GRE entries in every bank of the tunnel-termination
   // TCAM, granted to database 70 (not with tcamEntriesPerBank), their in-LIFs
   // the first of bank 3, over greVrfs VRFs.
   std::uint32_t greEntriesPerBank = 0;
   std::uint32_t greVrfs = 0;
   // mvpnDecap and evpnMplsDecap (LabMplsDecap.h): labels of each of four
   // kinds on key type 6 with their in-LIFs in bank 3, the first of them.
   std::uint32_t mplsDecapLabels = 0;
   // evpnMplsEncap: EVPN VLANs of four interfaces each (LabEvpn.h). Not in the
   // full lab, whose VLAN configurations are the private VLANs'.
   std::uint32_t evpnVlans = 0;
   // showLabelSharingLifShadow showSubInterface: label-sharing sub-interfaces
   // on FAP 0 with their ISEM entries and in-LIFs (LabInLifShadow.h); on
   // Jericho2 over two cores with feature requests and InLIF layouts, on
   // Jericho in the InLIF TCAM-sharing configuration.
   std::uint32_t inLifShadowSubIntfs = 0;
};

// The largest lab: exact-match tables and in-LIF banks at the sizes the
// switch's tables reach, every TPID value registered (the collection's whole
// key space; the 8-bit indexes repeat).
LabSpec fullLab();
// Every size of the full lab divided by smallDivisor, for growth ratios.
LabSpec smallLab();
inline constexpr std::uint32_t smallDivisor = 64;

// Every size of the full lab divided by divisor, under the name.
LabSpec labDividedBy(std::uint32_t divisor, std::string name);

// fullLab() or smallLab() by name; throws std::invalid_argument for another.
LabSpec labNamed(const std::string& name);

}  // namespace velklab
