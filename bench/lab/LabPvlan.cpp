// The private-VLAN views' objects: secondary VLANs of pvlanMembersPerVlan
// members each, with their VNIs on Vxlan1, FID classes and member statuses
// (pvlanStatus), or interface statuses of their own (pvlanInterfacesStatus).
// Their configurations and VID-to-FID map join the bridging configuration,
// whose part writes them (LabSubIntfs.cpp).
#include <ostream>
#include <string>

#include "LabParts.h"

namespace velklab {

namespace {

using Hardware::Velk::PvlanState;

constexpr std::uint32_t pvlanMembersPerVlan = 24;

std::uint16_t secondaryVlan(std::uint32_t i) {
   return static_cast<std::uint16_t>(2 + i);
}
// Yields 3000 to 3499, above the secondary VLANs while i stays below 2998. As 7 and 500 share no
// factor, 500 VLANs in a row get different primaries before they repeat; i = 100 gives 3200.
std::uint16_t primaryVlan(std::uint32_t i) {
   return static_cast<std::uint16_t>(3000 + (i * 7) % 500);
}

// Needs lab.bridgingConfig, lab.vtiStatusDir and lab.privateVlanStatus to hold objects already,
// since it adds to them. The other objects are built locally and handed to the lab at the end.
void makeSecondaryVlans(const LabSpec& spec, Lab& lab) {
   const std::uint32_t vlans = spec.pvlanSecondaryVlans;
   auto vxlan1 = Pindle::make<Vxlan::VtiStatus>();
   auto vidToFid = Pindle::make<Hardware::Velk::VidToFidMap>();
   auto classes = Pindle::make<Hardware::Velk::FidClassToFidDir>();
   // Only classes 1 and 2 get an entry, while the VLANs below take classes 1 to 3. Every third
   // VLAN, from VLAN 4 on, thus has a class that is missing here.
   classes->fidClassToFidIs(1);
   classes->fidClassToFidIs(2);
   // Counts down from vlans - 1 to 0, so the highest VLAN is inserted first. The test comes before
   // the decrement, which keeps the unsigned index from wrapping inside the body and skips the
   // loop for 0 VLANs.
   for (std::uint32_t i = vlans; i-- > 0;) {
      lab.bridgingConfig->vidToFidMapIs(secondaryVlan(i), primaryVlan(i));
      auto config = Pindle::make<Bridging::VlanConfig>(Bridging::VlanId(secondaryVlan(i)));
      config->vlanTypeIs(i % 2 ? Bridging::VlanType::community : Bridging::VlanType::isolated);
      for (std::uint32_t m = pvlanMembersPerVlan; m > 0; --m) {
         config->intfIs(Zonet::IntfId("Ethernet" + std::to_string(m)));
      }
      if (i % 5 == 0) config->intfIs(Zonet::IntfId("Vxlan1"));
      lab.bridgingConfig->vlanConfigIs(config);
   }
   // Each collection below is written by its own agent, after the
   // configuration and on its own: not a VNI, a FID class and a status between
   // each two members of a VLAN configuration, which would spread every
   // collection over memory as no switch does. Each keeps its insertion order.
   for (std::uint32_t i = vlans; i-- > 0;) {
      vxlan1->vlanToVniMapIs(Bridging::VlanId(secondaryVlan(i)), {10000u + secondaryVlan(i)});
   }
   for (std::uint32_t i = vlans; i-- > 0;) {
      vidToFid->vidToFidMapInfoIs(Bridging::VlanId(secondaryVlan(i)),
                                  {static_cast<std::uint8_t>(1 + i % 3)});
   }
   for (std::uint32_t i = vlans; i-- > 0;) {
      for (std::uint32_t m = pvlanMembersPerVlan; m > 0; --m) {
         const Zonet::IntfId intf("Ethernet" + std::to_string(m));
         // Fails about one member in 97, so both states occur. The first is i = 4, m = 1, where 4
         // * 24 + 1 = 97: VLAN 6 on Ethernet1.
         const PvlanState state =
             (i * pvlanMembersPerVlan + m) % 97 ? PvlanState::enabled : PvlanState::failed;
         lab.privateVlanStatus->statusIs({secondaryVlan(i), intf}, {primaryVlan(i), state, {}});
      }
   }
   lab.vtiStatusDir->vtiStatusIs(Zonet::IntfId("Vxlan1"), vxlan1);
   lab.vxlanVidToFidMap = vidToFid;
   lab.fidClassToFidStatus = classes;
}

// Statuses over 2,048 VLANs per interface, every tenth naming an interface
// (which pvlanInterfacesStatus leaves out).
void makeIntfStatuses(const LabSpec& spec, Lab& lab) {
   // Status i = 2050 lands on Ethernet2, VLAN 4, with primary VLAN 106, state 1 and the named
   // interface. The keys start at VLAN 2 on Ethernet1, as those of makeSecondaryVlans do, so the
   // two sets overlap when both sizes are set.
   for (std::uint32_t i = spec.pvlanIntfStatuses; i-- > 0;) {
      const Zonet::IntfId intf("Ethernet" + std::to_string(1 + i / 2048));
      const auto vlan = static_cast<std::uint16_t>(2 + i % 2048);
      const Zonet::IntfId named = i % 10 == 0 ? Zonet::IntfId("Ethernet99") : Zonet::IntfId();
      lab.privateVlanStatus->statusIs({vlan, intf}, {static_cast<std::uint16_t>(100 + i % 7),
                                                     static_cast<PvlanState>(i % 3), named});
   }
}

// Makes the objects of all four parts below. The VTI directory and the statuses exist as soon as
// either size is set, and must come before makeSecondaryVlans fills them. The FID maps stay null
// in a lab of interface statuses alone.
void makePvlans(const LabSpec& spec, Lab& lab) {
   if (spec.pvlanSecondaryVlans == 0 && spec.pvlanIntfStatuses == 0) return;
   lab.vtiStatusDir = Pindle::make<Vxlan::VtiStatusDir>();
   lab.privateVlanStatus = Pindle::make<Hardware::Velk::PvlanIntfStatus>();
   if (spec.pvlanSecondaryVlans != 0) makeSecondaryVlans(spec, lab);
   makeIntfStatuses(spec, lab);
}

void makeNothing(const LabSpec&, Lab&) {}

bool writeVtis(const Lab& lab, std::ostream& out) {
   // Returning false before any output leaves the section out of the state file; an existing but
   // empty directory is still written, with an empty list. The three writers below follow the same
   // rule.
   if (!lab.vtiStatusDir) return false;
   out << "{\"vtiStatus\": [";
   const char* comma = "";
   for (const auto& [intf, vti] : lab.vtiStatusDir->vtiStatus()) {
      out << comma << "{\"intf\": \"" << intf.stringValue() << "\", \"vlanToVniMap\": [";
      // Starts afresh for each VTI, so the first VLAN of its list gets no comma whatever the outer
      // list has written.
      const char* c = "";
      for (const auto& [vlan, pair] : vti->vlanToVniMap()) {
         out << c << "{\"vlan\": " << vlan.value() << ", \"vni\": " << pair.vni << "}";
         c = ",\n      ";
      }
      out << "]}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

bool writeVidToFid(const Lab& lab, std::ostream& out) {
   if (!lab.vxlanVidToFidMap) return false;
   out << "{\"vidToFidMapInfo\": [";
   const char* comma = "";
   for (const auto& [vlan, info] : lab.vxlanVidToFidMap->vidToFidMapInfo()) {
      // Widened to unsigned because an 8-bit integer would stream as a character instead of a
      // number.
      out << comma << "{\"vlan\": " << vlan.value() << ", \"fidClass\": " << unsigned{info.fidClass}
          << "}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

bool writeFidClasses(const Lab& lab, std::ostream& out) {
   if (!lab.fidClassToFidStatus) return false;
   out << "{\"fidClassToFid\": [";
   const char* comma = "";
   // Only the keys are written: the section lists which FID classes are present.
   for (const auto& [fidClass, present] : lab.fidClassToFidStatus->fidClassToFid()) {
      out << comma << unsigned{fidClass};
      comma = ", ";
   }
   out << "]}";
   return true;
}

bool writeStatuses(const Lab& lab, std::ostream& out) {
   if (!lab.privateVlanStatus) return false;
   out << "{\"status\": [";
   const char* comma = "";
   for (const auto& [key, status] : lab.privateVlanStatus->status()) {
      out << comma << "{\"vlan\": " << key.vlan << ", \"intf\": \"" << key.intf.stringValue()
          << "\", \"primaryVlan\": " << status.vlan
          << ", \"state\": " << static_cast<unsigned>(status.state);
      // The field is left out when the status names no interface, so a reader has to take its
      // absence as the empty interface.
      if (!status.intf.isEmpty())
         out << ", \"statusIntf\": \"" << status.intf.stringValue() << "\"";
      out << "}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

}  // namespace

// The first part makes the objects for all four, the others only write theirs. The string is the
// section's name in the state file, and the extern declarations in LabParts.h give these constants
// the external linkage a namespace-scope const lacks by default.
const LabPart vtiStatusDirPart{"vtiStatusDir", makePvlans, writeVtis};
const LabPart vxlanVidToFidMapPart{"vxlanVidToFidMap", makeNothing, writeVidToFid};
const LabPart fidClassToFidStatusPart{"fidClassToFidStatus", makeNothing, writeFidClasses};
const LabPart privateVlanStatusPart{"privateVlanStatus", makeNothing, writeStatuses};

}  // namespace velklab
