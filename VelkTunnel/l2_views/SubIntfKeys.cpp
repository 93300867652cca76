// The keys and encapsulation under which the packet processors hold a
// sub-interface: its tag pair, its ISEM key, the default LIF of its port and
// the ESEM key as held.
#include "Hardware/Velk/DefaultPortLifConfig.h"
#include "Hardware/VelkTunnel/AradLifBank.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/LifIndex.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/l2_views/SubIntfPorts.h"
#include "Vorn/Check.h"

namespace Hardware::VelkTunnel {

namespace {

// Tags with this TPID need no TPID index in the ISEM key, except when the oldest FAP is Jericho2.
constexpr Bridging::VlanTpid defaultTpid = 0x8100;
// What a TPID the profile does not register counts as.
constexpr Velk::GlobalTpidInfo unregisteredTpid{defaultTpid, 5, 0};
constexpr AradLifBank acBank = 2;
// For this revision, unmatchedSubIntfLifIndex derives the LIF base from the effective in-LIF bank
// instead of the bank number.
constexpr Velk::FapRevMajor qumranAxRevision = 5;

// A VID the key holds as a tag: 0 to 4094, and 4097 by its low 12 bits.
constexpr bool tagVid(std::uint32_t vid) noexcept {
   // Values 4095 and 4096 are refused. 4097 is 0x1001, so its low 12 bits give VID 1.
   return vid <= 4094 || vid == 4097;
}

}  // namespace

// Takes the first tag pair of the first flexEncap entry; further pairs and entries are not looked
// at. A missing configuration, no entries or no pair gives a default encapsulation.
Omba::VlanTagEncap CliHelper::subIntfL2L3Encap(
    const Interface::SubIntfConfig::PtrConst& subIntfConfig) const {
   Omba::VlanTagEncap result;
   if (!subIntfConfig) return result;
   // A configuration, once present, must have a flexEncap, since the next line dereferences it.
   VORN_CHECK(subIntfConfig->flexEncap(), "flexEncap");
   const auto& entries = subIntfConfig->flexEncap()->entry();
   if (entries.empty()) return result;
   const auto pair = entries.begin()->second.vlanTagEncapPairIteratorConst();
   if (pair) result = pair.select();
   return result;
}

ISemKeyInAc CliHelper::subIntfL2L3ISemKey(Zonet::IntfId subIntfId, std::uint32_t vlanDomain,
                                          const Omba::VlanTagEncap& encap) const {
   // Returned for tags that the key cannot express. It lacks even the VLAN domain, which is
   // written into the other key.
   const ISemKeyInAc zero(0, 0, 0, 0, semKeyType::isemInAc);
   ISemKeyInAc key = zero;
   key.vlanDomainIs(vlanDomain);
   const std::uint32_t outer = encap.outerVid;
   const std::uint32_t inner = encap.innerVid;

   if (outer == Omba::VlanTagEncap::vidUntagged) {
      if (inner != Omba::VlanTagEncap::vidUntagged) return zero;
      const Bridging::SwitchIntfConfig* parent =
          bridgingConfig_
              ? bridgingConfig_->switchIntfConfig(Zonet::parentIntfIdIfSubIntf(subIntfId))
              : nullptr;
      if (!parent) return zero;
      // Untagged traffic is keyed by the parent interface's native VLAN. Tag format and TPID
      // indexes keep their initial values.
      key.outerVidIs(parent->nativeVlan);
      return key;
   }
   if (!tagVid(outer)) return zero;
   key.outerVidIs(outer);

   const auto hwIndex = [this](Bridging::VlanTpid tpid) -> std::uint32_t {
      const Velk::GlobalTpidInfo* info =
          globalTpidProfileConfig_ ? globalTpidProfileConfig_->tpidInfo(tpid) : nullptr;
      return (info ? *info : unregisteredTpid).hwTpidIndex(velkSystemStatus_);
   };
   const bool jericho2 = oldestFap() == Velk::fapTypeJericho2;
   // An inner VID that is no tag makes this a single-tag key, with format 2; two tags give format
   // 3.
   if (!tagVid(inner)) {
      key.tagFormatIs(2);
      if (jericho2 || encap.outerTpid != defaultTpid)
         key.outerTpidIndexIs(hwIndex(encap.outerTpid));
      return key;
   }
   key.tagFormatIs(3);
   key.innerVidIs(inner);
   // One unusual TPID is enough to set both indexes. With outer 0x88a8 and inner 0x8100, the inner
   // index is written too.
   if (jericho2 || encap.outerTpid != defaultTpid || encap.innerTpid != defaultTpid) {
      key.outerTpidIndexIs(hwIndex(encap.outerTpid));
      key.innerTpidIndexIs(hwIndex(encap.innerTpid));
   }
   return key;
}

// The default LIF has two sources. Jericho takes it from a configuration keyed by interface and
// must convert it; other FAP types find a ready index in a mapping keyed by port.
VelkLifIndex CliHelper::unmatchedSubIntfLifIndex(Zonet::IntfId intfId) const {
   const char* fn = "unmatchedSubIntfLifIndex";
   VELK_TRACE(8, fn << ": intfId:" << intfId);
   const Velk::PortMap portMap = intfPortMap(velkSystemStatus_, intfId);
   if (portMap.isInvalid()) {
      VELK_TRACE(0, fn << ": invalid portMap for intfId: " << intfId);
      return VelkLifIndex::invalid();
   }
   const Velk::FapId fapId = Velk::checkedFapId(portMap.fapId);
   const Velk::FapType fapType = fapTypeOfFap(velkSystemStatus_, fapId);

   if (fapType != Velk::fapTypeJericho) {
      const VelkLifIndexStatebase* lif =
          defaultPortLifMapping_ ? defaultPortLifMapping_->lifIndex(portMap) : nullptr;
      if (!lif) {
         VELK_TRACE(0, fn << ": inLif not found in defaultPortLifMapping");
         return VelkLifIndex::invalid();
      }
      return VelkLifIndex(lif->index, acBank);
   }

   const Velk::DefaultPortLif* entry =
       unmatchedSubIntfDefaultLifConfig_ ? unmatchedSubIntfDefaultLifConfig_->defaultPortLif(intfId)
                                         : nullptr;
   // An entry equal to a default-constructed one counts as absent.
   if (!entry || Velk::DefaultPortLif::isEq(*entry, Velk::DefaultPortLif{})) {
      VELK_TRACE(0, fn << ": inLif not found in unmatchedSubIntfDefaultLifConfig.");
      return VelkLifIndex::invalid();
   }
   VELK_TRACE(7, fn << ": unmatched subintf port Lif: " << *entry);
   const Velk::FapRevision* found = velkSystemStatus_->fapRevision(fapId);
   // An unknown revision counts as 0, and the properties lookup below decides whether that has a
   // LIF base.
   const Velk::FapRevision revision = found ? *found : 0;
   const FapRevProperties::Gen3Properties* gen3 =
       fapRevProperties_ ? fapRevProperties_->gen3Properties(revision) : nullptr;
   if (!gen3) {
      VELK_TRACE(0, fn << ": no LIF base for revision " << revision);
      return VelkLifIndex::invalid();
   }
   const std::uint32_t multiplier =
       revision == qumranAxRevision ? qumranAxEffectiveInLifBank(acBank).value : acBank.value;
   // Numbers below the bank's base belong to no LIF of it; the subtraction
   // must not wrap into a huge index.
   const std::uint64_t base = std::uint64_t{multiplier} * gen3->lifBase;
   if (entry->lif < base) {
      VELK_TRACE(0, fn << ": lif " << entry->lif << " below the base " << base);
      return VelkLifIndex::invalid();
   }
   // The configured number includes the bank's base. With multiplier 2 and a lifBase of 1000, LIF
   // 2345 becomes number 345 within the bank.
   const std::uint32_t number = static_cast<std::uint32_t>(entry->lif - base);
   return VelkLifIndex(isemToSwLifIndex(acBank, number, oldestFap(), fapRevProperties_), acBank);
}

// Rebuilds the key from its two low words, with the upper two set to zero. On FAP types other than
// Jericho2 those low words pass unchanged.
ESemKeyVdVsi CliHelper::maybeZeroFieldsInEsemKey(const ESemKeyVdVsi& eKey) const {
   std::uint32_t w0 = eKey.word(0);
   std::uint32_t w1 = eKey.word(1);
   if (oldestFap() == Velk::fapTypeJericho2) {
      // The VSI (bits 12 to 27) and bits 37 up stay.
      w0 &= 0x0ffff000u;
      // The two masks together remove the VLAN domain in bits 28 to 36: 0x2030005000 becomes
      // 0x2000005000.
      w1 &= 0xffffffe0u;
   }
   return ESemKeyVdVsi(w0, w1, 0, 0, semKeyType::esemVdVsi);
}

}  // namespace Hardware::VelkTunnel
