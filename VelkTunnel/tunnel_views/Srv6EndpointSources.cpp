/*
 * Gathers what the SRv6 endpoint views join for a SID from three tables: the endpoint
 * configuration, the tunnel-termination TCAM and the uSID exact-match table. Each finder walks its
 * table, turns the matching entries into records and then calls finish, which puts them in the key
 * order that later lookups rely on. The SID ties the records together: its /32 block leads to the
 * TCAM record and its node id to the exact-match one. Both hardware finders take the profile from
 * the same in-LIF table.
 */
#include "VelkTunnel/tunnel_views/Srv6EndpointSources.h"

#include <charconv>
#include <iterator>
#include <optional>
#include <string>

#include "Hardware/VelkTunnel/SemKeys.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "Krell/CorruptionRule.h"
#include "VelkTunnel/Cli/LifIndex.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr AradLifBank srv6LifBank = 3;
constexpr std::uint8_t forwardingActionKind = 2;

// A non-null prefix must have at least three letters, since the caller copies exactly three; fec
// picks which configured id follows them.
struct BehaviorTexts {
   const char* behavior;
   const char* prefix;  // of the FEC or VRF id; null for "N/A"
   bool fec;
};

BehaviorTexts behaviorTexts(std::uint8_t code) noexcept {
   switch (code) {
      case 1:
         return {"END", nullptr, false};
      case 2:
         return {"END.X", "FEC", true};
      case 3:
         return {"END.DX4", "FEC", true};
      case 4:
         return {"END.DX6", "FEC", true};
      case 5:
         return {"END.DT4", "VRF", false};
      case 6:
         return {"END.DT6", "VRF", false};
      default:
         return {"Unknown", nullptr, false};
   }
}

// Bits 41 to 48 of the in-LIF's first data word; 0 without a LIF. The bank's
// place in the chunk is found once for all the reads of a walk.
class InLifProfiles {
public:
   explicit InLifProfiles(const AradIhpLifTable* lifs) {
      if (lifs) bank_.emplace(lifs->bank(srv6LifBank));
   }
   std::uint8_t operator()(std::uint32_t lifIndex) const noexcept {
      // Comes before the read, so neither a null table nor an index at or above null, such as the
      // invalid 0x20000, reaches lifEntry.
      if (!bank_ || lifIndex >= VelkLifIndex::null) return 0;
      // The shift drops bits 0 to 40 and the cast keeps the next eight: a word of 5 << 41 gives 5,
      // whatever bits 49 and up hold.
      return static_cast<std::uint8_t>(bank_->lifEntry(lifIndex).dword0() >> 41);
   }

private:
   std::optional<AradIhpLifTable::Bank> bank_;
};

}  // namespace

Zonet::Ip6Prefix srv6UsidBlock(const Zonet::Ip6Prefix& sid) {
   return Zonet::Ip6Prefix(sid.address(), 32);
}

// 2001:db8:102:: has 0x01 and 0x02 in bytes 4 and 5, which gives 0x0102, or 258.
std::uint16_t srv6UsidNode(const Zonet::Ip6Prefix& sid) noexcept {
   const auto& b = sid.address().bytes();
   return static_cast<std::uint16_t>(b[4] << 8 | b[5]);
}

void findSrv6EndpointInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                          const Krell::Oxa::OxaPdSrv6EndpointConfig* config,
                          Srv6EndpointMap& endpoints) {
   if (!config) return;
   const auto& table = config->sidTable();
   using Table = Krell::Oxa::OxaPdSrv6EndpointConfig::SidTable;
   if (!singleSid) endpoints.reserve(table.size());
   Krell::walkEntries(table, [&](const Krell::WalkEntry<Table>& at) {
      const Zonet::Ip6Prefix& key = at.key();
      // Returning true goes on to the next entry and false ends the walk, so a single-SID call
      // stops right after its match.
      if (singleSid && !key.isEq(sid)) return true;
      const Krell::Oxa::Srv6SidConfig& c = at.value();
      Srv6EndpointUsidEntry e(key);
      e.flavors = Srv6::EndBehaviorFlavors(c.flavors);
      const BehaviorTexts t = behaviorTexts(c.endBehavior);
      e.behavior = t.behavior;
      if (!t.prefix) {
         e.additionalInfo = "N/A";
      } else {
         // The 21 characters after the prefix hold any 64-bit number. to_chars writes no
         // terminator, so its end pointer bounds the text: fecId 17 gives "FEC17".
         char text[24] = {t.prefix[0], t.prefix[1], t.prefix[2]};
         const auto end = t.fec ? std::to_chars(text + 3, text + sizeof text, c.fecId).ptr
                                : std::to_chars(text + 3, text + sizeof text, c.vrfId).ptr;
         e.additionalInfo.assign(text, end);
      }
      endpoints.add(key, std::move(e));
      return !singleSid;
   });
   endpoints.finish();
}

void findSrv6EndpointTcamInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                              Srv6EndpointTcamMap& entries, const VelkTcam::GrantStatus* grants,
                              const TunnelTerminationTcamTable* tcam,
                              const TunnelTerminationActionTable* actions,
                              const AradIhpLifTable* lifs, Velk::FapType fapType,
                              const FapRevProperties::PtrConst& fapRevProperties) {
   // The entries are matched by block, so a single-SID call compares with the SID's /32; otherwise
   // the default prefix here goes unused.
   const Zonet::Ip6Prefix filter = singleSid ? srv6UsidBlock(sid) : Zonet::Ip6Prefix();
   const std::uint16_t bankMap = tcamGrantBankMap(grants, TcamDatabase::tunnelTermination);
   const InLifProfiles inLifProfile(lifs);
   // The visitor below returns nothing and so cannot end the walk; once this is set, it skips the
   // remaining entries.
   bool done = false;
   walkTcamEntries<TcamEntryType::srv6Usid>(
       bankMap, tcam, actions, TcamEntryTest::notV4, fapType,
       [&](std::uint8_t bank, std::uint32_t index, const Srv6UsidTcamEntry& e,
           const TcamActionBank& bankActions) {
          if (done || e.label != 0 || !e.valid) return;
          if (singleSid && !e.prefix.isEq(filter)) return;
          const TunnelTerminationAction action = bankActions.fullAction(index);
          if (action.kind != forwardingActionKind) return;
          // Below the offset: the null number, kept and shown as such. Past
          // the null index: the range exception leaves the view (Jericho2's
          // in-LIF was checked in the call; another chip's number is here).
          const TcamActionLif lif = tcamActionLifIndex(action.value, fapType, fapRevProperties);
          Srv6EndpointUsidTcamEntry t(e.prefix);
          t.bank = bank;
          t.index = index;
          t.lifIndex = VelkLifIndex(lif.lif, lif.inLif.bank()).index();
          t.dipIndexType = action.dipIndexType;
          // Must follow the assignment of lifIndex, which it reads.
          t.inlifProfile = inLifProfile(t.lifIndex);
          entries.add(e.prefix, t);
          done = singleSid;
       });
   entries.finish();
}

void findSrv6EndpointIsemInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                              Srv6EndpointIsemMap& entries, const SemShadowTable::PtrConst& table,
                              const AradIhpLifTable* lifs) {
   // Only these 16 bits are compared, so SIDs of different blocks with the same node id share one
   // record.
   const std::uint16_t wanted = srv6UsidNode(sid);
   const InLifProfiles inLifProfile(lifs);
   semWalk<ISemKeyUsidEm16>(table, SemWalkOptions{},
                            [&](const ISemKeyUsidEm16& key, TolmAccel::FapId,
                                const SemPayload& payload, const TolmAccel::Fapmask&) {
                               const std::uint16_t node = key.csid();
                               if (singleSid && node != wanted) return true;
                               Srv6EndpointUsidIsemEntry e(node);
                               e.lifIndex = semPayloadBasic(payload).result();
                               entries.add(node, e);
                               return !singleSid;
                            });
   // Drops duplicate nodes first, so the pass below reads one profile for each node kept.
   entries.finish();
   // In node order, which the table's walk is not: the LIFs of neighbouring
   // nodes tend to be near each other.
   entries.forEachValue(
       [&](Srv6EndpointUsidIsemEntry& e) { e.inlifProfile = inLifProfile(e.lifIndex); });
}

// A range exception from the TCAM finder leaves before the third walk, and the caller gets no
// partial result.
Srv6EndpointSources gatherSrv6EndpointSources(
    const Zonet::Ip6Prefix& sid, bool singleSid, const Krell::Oxa::OxaPdSrv6EndpointConfig* config,
    const VelkTcam::GrantStatus* grants, const TunnelTerminationTcamTable* tcam,
    const TunnelTerminationActionTable* actions, const AradIhpLifTable* lifs, Velk::FapType fapType,
    const FapRevProperties::PtrConst& fapRevProperties, const SemShadowTable::PtrConst& isemTable) {
   Srv6EndpointSources s;
   findSrv6EndpointInfo(sid, singleSid, config, s.endpoints);
   findSrv6EndpointTcamInfo(sid, singleSid, s.tcam, grants, tcam, actions, lifs, fapType,
                            fapRevProperties);
   findSrv6EndpointIsemInfo(sid, singleSid, s.isem, isemTable, lifs);
   return s;
}

}  // namespace Hardware::VelkTunnel
