// The TCAM views' objects: the grants of databases 140 and 175 (70 for the
// GRE entries of LabGre.h, 140 alone for the decapsulation groups of
// LabTunnel.h) over all 12 banks, and the two TCAMs with their actions in the
// chunk.
#include "LabTcam.h"

#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTableWriter.h"
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"
#include "LabParts.h"
#include "LabSrv6.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

// One bit for each of the 12 banks, so it must change together with bankCount.
constexpr std::uint16_t allBanks = 0x0fff;
constexpr std::uint8_t bankCount = 12;
// Jericho2 in-LIF numbers of in-LIF bank 3 start at 3 x 3 x 0x8000.
constexpr std::uint32_t j2Offset = 3 * 3 * 0x8000;

// When none of the four counts is set, no object is made and writeGrants returns false. Otherwise
// a database is granted only if some entries of the lab use it, and always over every bank.
void makeGrants(const LabSpec& spec, Lab& lab) {
   if (!spec.tcamEntriesPerBank && !spec.greEntriesPerBank && !spec.srv6TcamEntriesPerBank &&
       !spec.decapTcamEntriesPerBank)
      return;
   auto grants = Pindle::make<VelkTcam::GrantStatus>();
   // The decapsulation groups' entries (LabTunnel.h) need database 140 only.
   if (spec.tcamEntriesPerBank || spec.srv6TcamEntriesPerBank || spec.decapTcamEntriesPerBank) {
      grants->grantIs({2046, 140}, {allBanks});
   }
   if (spec.tcamEntriesPerBank || spec.srv6TcamEntriesPerBank) {
      grants->grantIs({2046, 175}, {allBanks});
   }
   // The GRE entries' database (LabGre.h).
   if (spec.greEntriesPerBank) grants->grantIs({2046, 70}, {allBanks});
   lab.tcamGrantStatus = grants;
}

bool writeGrants(const Lab& lab, std::ostream& out) {
   if (!lab.tcamGrantStatus) return false;
   out << "{\"grants\": [";
   const char* comma = "";
   for (const auto& [key, grant] : lab.tcamGrantStatus->grants()) {
      out << comma << "{\"owner\": " << key.owner << ", \"database\": " << unsigned{key.database}
          << ", \"bankMap\": " << grant.bankMap << "}";
      comma = ", ";
   }
   out << "]}";
   return true;
}

}  // namespace

TunnelTerminationTcamEntryState tcamLabEntry(std::uint8_t bank, std::uint32_t index) {
   TunnelTerminationTcamEntryState e;
   e.kind =
       index % 2 ? TunnelTerminationTcamRecord::kindIpv6 : TunnelTerminationTcamRecord::kindIpv4;
   e.valid = true;
   // Labels run from 1 to 255 and then start again, so 0 does not occur: index 254 gives 255 and
   // index 255 gives 1.
   e.label = static_cast<std::uint8_t>(1 + index % 255);
   e.labelMask = 0xff;
   // A multiple of 4 keeps the two low bits clear, matching the 0xfc mask. The value repeats every
   // 64 indexes: index 70 gives 280, cut to 24.
   e.tos = static_cast<std::uint8_t>(index * 4);
   e.tosMask = 0xfc;
   // TCP at every fourth index, UDP at the others.
   e.protocol = index % 4 ? 17 : 6;
   e.protocolMask = 0xff;
   // The bank and index can be read off the address: bank 2, index 5 is 10.2.0.5.
   e.source = Zonet::IpAddr(0x0a000000u | std::uint32_t{bank} << 16 | (index & 0xffff));
   const std::uint32_t masks[] = {0xffffff00, 0, 0xff00ff00};
   // Halving the index first lets the even, IPv4 indexes step through all three masks: 0, 2 and 4
   // take them in turn and 6 starts again. Each odd index has the mask of the even one before it.
   e.sourceMask = masks[(index / 2) % 3];
   return e;
}

std::uint32_t tcamLabAction(std::uint8_t bank, std::uint32_t index) {
   // Each bank has a range of 4096, so numbers stay distinct only while a bank has at most that
   // many entries. Bank 1, index 2 gives 294912 + 3 x 4098 = 307206.
   return j2Offset + 3 * (std::uint32_t{bank} * 4096 + index);
}

Ip6VrfSelectionTcamEntry vrfLabEntry(std::uint16_t bank, std::uint32_t index) {
   Ip6VrfSelectionTcamEntry e;
   e.label = static_cast<std::uint8_t>(1 + index % 255);
   e.labelMask = 0xff;
   e.tos = static_cast<std::uint8_t>(index * 4);
   e.tosMask = 0xfc;
   Zonet::Ip6Addr::Bytes b{0x20, 0x01, 0x0d, 0xb8};
   b[6] = static_cast<std::uint8_t>((bank + 1) >> 8);
   b[7] = static_cast<std::uint8_t>(bank + 1);
   // The index lies in the low half of the address, beyond the /64 prefix. Within a bank, the
   // entries are therefore told apart under their masks by label and TOS, a pair that repeats
   // after 255 x 64 = 16320 indexes.
   const std::uint32_t last = index + 1;
   b[12] = static_cast<std::uint8_t>(last >> 24);
   b[13] = static_cast<std::uint8_t>(last >> 16);
   b[14] = static_cast<std::uint8_t>(last >> 8);
   b[15] = static_cast<std::uint8_t>(last);
   e.source = Zonet::Ip6Addr(b);
   e.prefixLength = 64;
   return e;
}

std::uint32_t vrfLabAction(std::uint16_t bank, std::uint32_t index) {
   const std::uint32_t te = index % 5 ? index & 0xfff : 4095;
   const std::uint32_t lem = (bank * 100u + index) & 0xffff;
   // The LEM part fills the upper 16 bits: bank 3, index 7 gives 307 there and 7 below, or
   // 0x01330007.
   return te | lem << 16;
}

void layOutTcams(const LabSpec& spec, ShadowChunkWriter& chunk) {
   // Comes before the early return so that a lab with SRv6 entries but no others still gets them
   // laid out.
   layOutSrv6Tcam(spec, chunk);
   const std::uint32_t n = spec.tcamEntriesPerBank;
   if (!n) return;
   TunnelTerminationTcamTableWriter tcam(n);
   TcamActionTableWriter actions(n), vrfActions(n);
   Ip6VrfSelectionTcamTableWriter vrf(n);
   for (std::uint8_t bank = 0; bank < bankCount; ++bank) {
      for (std::uint32_t i = 0; i < n; ++i) {
         tcam.entryIs(bank, i, tcamLabEntry(bank, i));
         actions.actionIs(bank, i, tcamLabAction(bank, i));
         // An even bank holds keys and the odd bank after it the actions, so bank 0 pairs with
         // bank 1 at the same index.
         if (bank % 2 == 0) {
            vrf.entryIs(bank, i, vrfLabEntry(bank, i));
         } else {
            vrfActions.actionIs(bank, i, vrfLabAction(bank, i));
         }
      }
   }
   // The tables are handed over after the loops, when each bank has been filled.
   chunk.tableIs("arad-tunnel-term-2-tcam", tcam.data());
   chunk.tableIs("arad-tunnel-term-1-action", actions.data());
   chunk.tableIs("ip-vrf-select-tcam", vrf.data());
   chunk.tableIs("ip-vrf-select-action", vrfActions.data());
}

const LabPart tcamGrantStatusPart{"tcamGrantStatus", makeGrants, writeGrants};

}  // namespace velklab
