// The EVPN-MPLS decapsulation view: the MPLS labels the ISEM terminates for
// EVPN services (key types 6 and, on Jericho2, 18, elsewhere 7), joined with
// their in-LIFs, as an L2 table (IMET and EVPN labels of bridged services,
// with the per-VLAN rows of VLAN-aware labels), an L3 table (labels that end
// in a VRF) or both, through a configured printer.
//
// The walks collect first; every collection is put in its printing order
// once the walks are done: L2 entries by label, flag and entry, each kept
// once; VLAN-aware entries by label and entry; of two L3 entries of one label
// and flag the one walked last.
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Hardware/VelkTunnel/AradLifLabelProtocolOrLsp.h"
#include "Hardware/VelkTunnel/RemPrefixLength.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/EvpnMplsDecapEntries.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/l2_views/DecapTextRow.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr std::uint8_t decapKeyPrefix = 13;
constexpr std::uint8_t decapLifBank = 3;
constexpr std::uint32_t l2DecapLifType = 18;
constexpr std::uint32_t vlanAwareDecapLifType = 25;

constexpr bool showsL2(std::uint8_t selector) noexcept {
   return selector == 0 || selector == 1;
}
constexpr bool showsL3(std::uint8_t selector) noexcept {
   return selector == 0 || selector == 2;
}

constexpr std::uint32_t bits(std::uint64_t w, unsigned lo, unsigned width) noexcept {
   return static_cast<std::uint32_t>(semBits(w, lo, width));
}

struct VlanAwareEntry {
   std::uint32_t label = 0;
   L2EvpnMplsVlanAwareDecapEntry entry;
   friend auto operator<=>(const VlanAwareEntry&, const VlanAwareEntry&) = default;
};

// In order, each value once; a walk often gives them in order already.
template <class T>
void sortUnique(std::vector<T>& v) {
   if (!std::is_sorted(v.begin(), v.end())) std::sort(v.begin(), v.end());
   v.erase(std::unique(v.begin(), v.end()), v.end());
}

// What one call's walks find.
struct DecapEntries {
   std::vector<L2EvpnMplsDecapEntry> l2;
   std::vector<VlanAwareEntry> vlanAware;
   std::vector<L3EvpnMplsDecapEntry> l3;

   // Each collection in its printing order, as the ordered maps and sets of
   // the view would hold it.
   void order() {
      sortUnique(l2);
      sortUnique(vlanAware);
      const auto byLabelAndFlag = [](const L3EvpnMplsDecapEntry& a, const L3EvpnMplsDecapEntry& b) {
         return std::pair(a.label, a.bottomOfStack) < std::pair(b.label, b.bottomOfStack);
      };
      // Keys without an inner tag come in label order already.
      if (!std::is_sorted(l3.begin(), l3.end(), byLabelAndFlag))
         std::stable_sort(l3.begin(), l3.end(), byLabelAndFlag);
      // A later entry of one label and flag replaces an earlier one.
      std::size_t kept = 0;
      for (std::size_t i = 0; i < l3.size(); ++i) {
         const bool replaced = i + 1 < l3.size() && l3[i + 1].label == l3[i].label &&
                               l3[i + 1].bottomOfStack == l3[i].bottomOfStack;
         if (replaced) continue;
         if (kept != i) l3[kept] = std::move(l3[i]);
         ++kept;
      }
      l3.resize(kept);
   }
};

// The walk of one key type's table, an entry at a time.
class DecapWalk {
public:
   DecapWalk(SemKeyType keyType, std::uint8_t selector, std::uint32_t prefixLength,
             DecapEntries& found, std::vector<bool>& rifsMet)
       : keyType_(keyType),
         selector_(selector),
         prefixLength_(prefixLength),
         found_(found),
         rifsMet_(rifsMet) {}

   void run(const SemShadow::PtrConst& semShadow, const AradIhpLifTable::Bank& lifs) {
      SemWalkOptions options;
      if (keyType_ != semKeyType::isemInnerEthVlan) options.prefix = decapKeyPrefix;
      semWalk<SemKey>(semShadow, keyType_, options,
                      [&](const SemKey& key, TolmAccel::FapId, const SemPayload& payload,
                          const TolmAccel::Fapmask&) { visit(key, payload); });
      // The LIFs are read after the walk, each a few entries after its line
      // was asked for: their cache misses overlap. The walk's traces come
      // first, in walk order, as before any LIF is read.
      constexpr std::size_t ahead = 4;
      for (std::size_t i = 0; i < pending_.size(); ++i) {
         if (i + ahead < pending_.size()) lifs.prefetchLifEntry(pending_[i + ahead].lif);
         readLif(pending_[i], lifs);
      }
      pending_.clear();
   }

private:
   // A walked entry whose LIF is yet to be read: the decapsulation key's
   // words (the encoded key's label and flag put in), the entry's own and
   // its LIF index.
   struct Pending {
      std::uint32_t k1w0, k1w1, w0, w1, lif;
   };

   void visit(const SemKey& key, const SemPayload& payload) {
      const std::uint32_t w0 = key.word(0), w1 = key.word(1);
      ISemKeyDot1QTaggedMplsDecap k1(w0, w1, 0, 0, semKeyType::isemMplsDecap);
      const ISemKeyInnerEthVlan k2(w0, w1, 0, 0, semKeyType::isemInnerEthVlan);
      if (keyType_ == semKeyType::isemMplsDecapEncoded) {
         const ISemKeyMplsDecapEncoded encoded(w0, w1, 0, 0, keyType_);
         const std::uint32_t label = encoded.mplsLabel(prefixLength_);
         const bool bos = encoded.bos(prefixLength_);
         VORN_TRACE(trace_, 8,
                    "evpnMplsDecapInfo"
                        << " Encoded key: " << encoded << " Label: " << label << " BOS: " << bos);
         // The encoded key's label and flag where a key of type 6 holds them.
         k1.mplsLabelIs(label);
         k1.bosIs(bos);
      }
      const std::uint32_t lif = semPayloadBasic(payload).result();
      if (keyType_ == semKeyType::isemInnerEthVlan) {
         VORN_TRACE(trace_, 1,
                    "evpnMplsDecapInfo"
                        << " SemEntry key: " << k2 << " payload: " << lif);
      } else {
         VORN_TRACE(trace_, 1,
                    "evpnMplsDecapInfo"
                        << " SemEntry key: " << k1 << " payload: " << lif);
      }
      // 17 bits: always a LIF index of the bank.
      VORN_TRACE(trace_, 1,
                 "evpnMplsDecapInfo"
                     << " LifIndex: " << VelkLifIndex(lif, decapLifBank));
      pending_.push_back({k1.word(0), k1.word(1), w0, w1, lif});
   }

   void readLif(const Pending& p, const AradIhpLifTable::Bank& lifs) {
      const ISemKeyDot1QTaggedMplsDecap k1(p.k1w0, p.k1w1, 0, 0, semKeyType::isemMplsDecap);
      const ISemKeyInnerEthVlan k2(p.w0, p.w1, 0, 0, semKeyType::isemInnerEthVlan);
      const std::uint32_t lif = p.lif;
      const AradLifEntry entry = lifs.lifEntry(lif);

      L2EvpnMplsDecapEntry l2;
      l2.label = Zonet::MplsLabel(k1.mplsLabel());
      l2.bottomOfStack = k1.bos() ? 1 : 0;
      l2.lifBank = decapLifBank;
      l2.lifIndex = lif;
      l2.innerTag = k1.innerDot1QTag();
      switch (entry.lifType()) {
         case l2DecapLifType:
            if (showsL2(selector_) && keyType_ == semKeyType::isemMplsDecap) l2Lif(entry, l2);
            return;
         case vlanAwareDecapLifType:
            if (showsL2(selector_) && keyType_ == semKeyType::isemInnerEthVlan)
               vlanAwareLif(entry, k2);
            return;
         case AradLifLabelProtocolOrLsp::lifType:
            labelLif(entry, l2);
            return;
         default:
            return;
      }
   }

   // Type 18: IMET when any of dword0 bits 4 to 6 is set, else EVPN.
   void l2Lif(const AradLifEntry& entry, L2EvpnMplsDecapEntry& l2) {
      const std::uint64_t dword0 = entry.dword0();
      const bool imet = bits(dword0, 4, 3) != 0;
      l2.labelType =
          imet ? L2EvpnMplsDecapLabelType::imetLabel : L2EvpnMplsDecapLabelType::evpnLabel;
      l2.destination = imet ? bits(dword0, 30, 21) : 0;
      l2.vlan = static_cast<std::uint16_t>(bits(dword0, 13, 16));
      l2.inLifProfile = bits(entry.dword1(), 0, 8);
      found_.l2.push_back(l2);
   }

   // Type 25: the per-VLAN part of a VLAN-aware label, keyed by that label.
   void vlanAwareLif(const AradLifEntry& entry, const ISemKeyInnerEthVlan& k2) {
      const std::uint64_t dword0 = entry.dword0();
      VlanAwareEntry v;
      v.label = k2.vlanAwareLabel();
      v.entry.innerTag = static_cast<std::uint16_t>(k2.innerTag());
      v.entry.vlan = static_cast<std::uint16_t>(bits(dword0, 4, 16));
      v.entry.destination = bits(dword0, 21, 21);
      v.entry.inLifProfile = bits(dword0, 56, 8);
      found_.vlanAware.push_back(v);
   }

   // Type 11: a label into a VRF when dword0 bit 49 is set, else an L2 label
   // by its orientation.
   void labelLif(const AradLifEntry& entry, L2EvpnMplsDecapEntry& l2) {
      const std::uint64_t dword0 = entry.dword0();
      const AradLifLabelProtocolOrLsp label(entry.lifType(), dword0, entry.dword1(),
                                            entry.dword2());
      if (semBits(dword0, 49, 1)) {
         if (!showsL3(selector_)) return;
         L3EvpnMplsDecapEntry l3;
         static_cast<EvpnMplsDecapEntry&>(l3) = l2;
         l3.rifIndex = bits(dword0, 32, 2) | bits(dword0, 37, 12) << 2;
         // Named once the walks are done (nameL3Entries).
         rifsMet_[l3.rifIndex] = true;
         l3.payloadType = l3.bottomOfStack ? L3EvpnMplsDecapPayloadType::ipPayload
                                           : L3EvpnMplsDecapPayloadType::mplsPayload;
         found_.l3.push_back(std::move(l3));
         return;
      }
      if (!showsL2(selector_)) return;
      switch (label.orientation()) {
         case 1:
            l2.labelType = L2EvpnMplsDecapLabelType::evpnLabel;
            l2.destination = 0;
            break;
         case 2:
            l2.labelType = L2EvpnMplsDecapLabelType::imetLabel;
            l2.destination = label.destination();
            break;
         default:
            return;
      }
      l2.vlan = static_cast<std::uint16_t>(bits(dword0, 19, 15));
      l2.inLifProfile = bits(dword0, 7, 4);
      found_.l2.push_back(l2);
   }

   SemKeyType keyType_;
   std::uint8_t selector_;
   std::uint32_t prefixLength_;
   DecapEntries& found_;
   // By RIF index (14 bits), whether an L3 entry names it.
   std::vector<bool>& rifsMet_;
   std::vector<Pending> pending_;
   // Looked up once: up to four trace lines an entry.
   const Vorn::TraceHandle& trace_ = defaultTraceHandle();
};

// The L3 entries' VRF names from rifIndexToVrfMap, read with insert-on-lookup:
// a RIF without a VRF is entered with the empty name and stays. The RIFs are
// looked up in ascending order, each once, walking the map alongside.
void nameL3Entries(std::vector<L3EvpnMplsDecapEntry>& l3, const std::vector<bool>& rifsMet) {
   std::vector<const L3::VrfName*> names(rifsMet.size());
   auto at = rifIndexToVrfMap.begin();
   for (std::uint32_t rif = 0; rif < rifsMet.size(); ++rif) {
      if (!rifsMet[rif]) continue;
      // A few steps along the map, else a search.
      for (int step = 0; step < 8 && at != rifIndexToVrfMap.end() && at->first < rif; ++step) ++at;
      if (at != rifIndexToVrfMap.end() && at->first < rif) at = rifIndexToVrfMap.lower_bound(rif);
      if (at == rifIndexToVrfMap.end() || at->first != rif)
         at = rifIndexToVrfMap.emplace_hint(at, rif, L3::VrfName());
      names[rif] = &at->second;
   }
   for (L3EvpnMplsDecapEntry& e : l3) e.vrfName = *names[e.rifIndex];
}

// The VLAN-aware entries of one label, in their order.
std::span<const VlanAwareEntry> vlanAwareOf(const std::vector<VlanAwareEntry>& all,
                                            std::uint32_t label) {
   const auto first = std::partition_point(
       all.begin(), all.end(), [label](const VlanAwareEntry& v) { return v.label < label; });
   const auto last = std::partition_point(
       first, all.end(), [label](const VlanAwareEntry& v) { return v.label == label; });
   return {first, last};
}

void printL2Table(porlet::Printer& p, std::uint8_t selector, const DecapEntries& found) {
   if (selector == 0) {
      p.addFrills("L2 Decap Information\n");
      p.addFrills("----------------------\n");
   }
   p.addFrills(
       "Label     Type   BOS    InnerTag  VLAN      Destination  LifBank   LifIndex  "
       "InLifProfile\n");
   p.addFrills("%s\n", std::string(89, '-').c_str());
   p.startSubmodel("l2");
   p.startDict("labels");
   const std::vector<L2EvpnMplsDecapEntry>& l2 = found.l2;
   const L2EvpnMplsVlanAwareDecapEntry noVlanAware;
   // The structure writes nothing in text: left out there, row after row.
   const bool structure = !p.isText();
   for (std::size_t i = 0; i < l2.size();) {
      const Zonet::MplsLabel label = l2[i].label;
      const porlet::IntAttrInfo labelAttr("label", static_cast<std::int32_t>(label.value()));
      const std::span<const VlanAwareEntry> vlanAware = vlanAwareOf(found.vlanAware, label.value());
      if (structure) p.startDictEntry(labelAttr);
      while (i < l2.size() && l2[i].label == label) {
         const std::uint8_t flag = l2[i].bottomOfStack;
         const porlet::IntAttrInfo bosAttr("bos", flag);
         if (structure) {
            p.startSubmodel(flag ? "bos1" : "bos0");
            p.startList("decapEntries");
         }
         for (; i < l2.size() && l2[i].label == label && l2[i].bottomOfStack == flag; ++i) {
            if (vlanAware.empty()) {
               printOneL2DecapEntry(&p, labelAttr, bosAttr, false, noVlanAware, l2[i]);
               continue;
            }
            for (const VlanAwareEntry& v : vlanAware)
               printOneL2DecapEntry(&p, labelAttr, bosAttr, true, v.entry, l2[i]);
         }
         if (structure) {
            p.endList();
            p.endSubmodel();
         }
      }
      if (structure) p.endDictEntry();
   }
   p.endDict();
   p.endSubmodel();
   p.addFrills("\n");
}

void printL3Table(porlet::Printer& p, std::uint8_t selector, const DecapEntries& found) {
   if (selector == 0) {
      p.addFrills("L3 Decap Information\n");
      p.addFrills("----------------------\n");
   }
   p.addFrills("Label     VrfName   PayloadType     LifBank   LifIndex  RifIndex\n");
   p.addFrills("%s\n", std::string(76, '-').c_str());
   p.startSubmodel("l3");
   p.startDict("labels");
   const bool text = p.isText();
   const std::vector<L3EvpnMplsDecapEntry>& l3 = found.l3;
   for (std::size_t i = 0; i < l3.size();) {
      const Zonet::MplsLabel label = l3[i].label;
      const porlet::IntAttrInfo labelAttr("label", static_cast<std::int32_t>(label.value()));
      if (!text) p.startDictEntry(labelAttr);
      for (; i < l3.size() && l3[i].label == label; ++i) {
         const L3EvpnMplsDecapEntry& e = l3[i];
         const bool ip = e.payloadType == L3EvpnMplsDecapPayloadType::ipPayload;
         if (text) {
            // The row alone: the submodel writes nothing in text.
            DecapTextRow row(p, 96 + e.vrfName.size());
            row.left(label.value(), 9).put(' ').left(e.vrfName, 9).put(' ');
            row.left(ip ? "IPv4/IPv6" : "MPLS", 15).put(' ').left(e.lifBank, 9).put(' ');
            row.left(e.lifIndex, 9).put(' ').left(e.rifIndex, 9).put('\n');
            continue;
         }
         p.startSubmodel(e.bottomOfStack ? "bos1" : "bos0");
         p.addAttributes(
             "%-9s %-15s %-9d %-9d %-9d\n", porlet::StringAttrInfo("vrfName", e.vrfName),
             porlet::StringAttrInfo("payloadType", ip ? "ip" : "mpls"),
             porlet::Attr32Info("lifBank", e.lifBank), porlet::Attr32Info("lifIndex", e.lifIndex),
             porlet::Attr32Info("rifIndex", e.rifIndex));
         p.endSubmodel();
      }
      if (!text) p.endDictEntry();
   }
   p.endDict();
   p.endSubmodel();
   p.addFrills("\n");
}

}  // namespace

void CliHelper::evpnMplsDecapInfo(VelkTunnelLib::L2OrL3Enum l2OrL3,
                                  porlet::Printer* printer) const {
   VELK_TRACE(8, "evpnMplsDecapInfo");
   const std::uint32_t prefixLength =
       nonNibbleAlignedRemPrefixLength(routingHwRouteStatus_, velkSystemStatus_);
   populateRifIndexToVrfMap();
   if (!printer) return;
   const auto selector = static_cast<std::uint8_t>(l2OrL3);
   DecapEntries found;
   if (const AradIhpLifTable::Ptr lifShadow = lifShadow_) {
      const AradIhpLifTable::Bank lifs = lifShadow->bank(decapLifBank);
      std::vector<bool> rifsMet(std::size_t{1} << 14);
      DecapWalk(semKeyType::isemMplsDecap, selector, prefixLength, found, rifsMet)
          .run(semShadow_, lifs);
      DecapWalk(oldestFap() == Velk::fapTypeJericho2 ? semKeyType::isemInnerEthVlan
                                                     : semKeyType::isemMplsDecapEncoded,
                selector, prefixLength, found, rifsMet)
          .run(semShadow_, lifs);
      nameL3Entries(found.l3, rifsMet);
   }
   found.order();
   if (showsL2(selector)) printL2Table(*printer, selector, found);
   if (showsL3(selector)) printL3Table(*printer, selector, found);
}

void CliHelper::evpnMplsDecap(VelkTunnelLib::L2OrL3Enum l2OrL3, Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "evpnMplsDecap"
                     << "output format :" << Agent::stringValue(outputFormat));
   printInterruptible(outputFileDescriptor_, outputFormat, [&](PrinterOutput& out) {
      porlet::Printer& p = out.printer();
      p.start();
      evpnMplsDecapInfo(l2OrL3, &p);
      p.end();
   });
}

}  // namespace Hardware::VelkTunnel
