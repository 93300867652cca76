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

using L2OrL3 = VelkTunnelLib::L2OrL3Enum;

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

// What one call's walks find.
struct DecapEntries {
   std::vector<L2EvpnMplsDecapEntry> l2;
   std::vector<VlanAwareEntry> vlanAware;
   std::vector<L3EvpnMplsDecapEntry> l3;

   // Each collection in its printing order, as the ordered maps and sets of
   // the view would hold it.
   void order() {
      std::sort(l2.begin(), l2.end());
      l2.erase(std::unique(l2.begin(), l2.end()), l2.end());
      std::sort(vlanAware.begin(), vlanAware.end());
      vlanAware.erase(std::unique(vlanAware.begin(), vlanAware.end()), vlanAware.end());
      // A later entry of one label and flag replaces an earlier one.
      std::stable_sort(
          l3.begin(), l3.end(), [](const L3EvpnMplsDecapEntry& a, const L3EvpnMplsDecapEntry& b) {
             return std::pair(a.label, a.bottomOfStack) < std::pair(b.label, b.bottomOfStack);
          });
      std::vector<L3EvpnMplsDecapEntry> kept;
      kept.reserve(l3.size());
      for (std::size_t i = 0; i < l3.size(); ++i) {
         const bool replaced = i + 1 < l3.size() && l3[i + 1].label == l3[i].label &&
                               l3[i + 1].bottomOfStack == l3[i].bottomOfStack;
         if (!replaced) kept.push_back(std::move(l3[i]));
      }
      l3 = std::move(kept);
   }
};

// The entries of one key type's table.
void walkDecapTable(SemKeyType keyType, std::uint8_t selector, std::uint32_t prefixLength,
                    DecapEntries& found, const CliHelper& cli) {
   const AradIhpLifTable::Ptr lifShadow = cli.lifShadow();
   if (!lifShadow) return;
   const AradIhpLifTable::Bank lifs = lifShadow->bank(decapLifBank);
   // Looked up once: two trace lines an entry.
   const Vorn::TraceHandle& trace = defaultTraceHandle();
   SemWalkOptions options;
   if (keyType != semKeyType::isemInnerEthVlan) options.prefix = decapKeyPrefix;
   semWalk<SemKey>(cli.semShadow(), keyType, options,
                   [&](const SemKey& key, TolmAccel::FapId, const SemPayload& payload,
                       const TolmAccel::Fapmask&) {
                      const std::uint32_t w0 = key.word(0), w1 = key.word(1);
                      ISemKeyDot1QTaggedMplsDecap k1(w0, w1, 0, 0, semKeyType::isemMplsDecap);
                      const ISemKeyInnerEthVlan k2(w0, w1, 0, 0, semKeyType::isemInnerEthVlan);
                      if (keyType == semKeyType::isemMplsDecapEncoded) {
                         const ISemKeyMplsDecapEncoded encoded(w0, w1, 0, 0, keyType);
                         const std::uint32_t label = encoded.mplsLabel(prefixLength);
                         const bool bos = encoded.bos(prefixLength);
                         VORN_TRACE(trace, 8,
                                    "evpnMplsDecapInfo"
                                        << " Encoded key: " << encoded << " Label: " << label
                                        << " BOS: " << bos);
                         k1.mplsLabelIs(label);
                         k1.bosIs(bos);
                      }
                      const std::uint32_t labelValue = k1.mplsLabel();
                      const bool bos = k1.bos();
                      const std::uint32_t lif = semPayloadBasic(payload).result();
                      if (keyType == semKeyType::isemInnerEthVlan) {
                         VORN_TRACE(trace, 1,
                                    "evpnMplsDecapInfo"
                                        << " SemEntry key: " << k2 << " payload: " << lif);
                      } else {
                         VORN_TRACE(trace, 1,
                                    "evpnMplsDecapInfo"
                                        << " SemEntry key: " << k1 << " payload: " << lif);
                      }
                      const VelkLifIndex lifIndex(lif, decapLifBank);
                      VORN_TRACE(trace, 1,
                                 "evpnMplsDecapInfo"
                                     << " LifIndex: " << lifIndex);
                      const AradLifEntry entry = lifs.lifEntry(lifIndex.index());
                      const std::uint64_t dword0 = entry.dword0();

                      L2EvpnMplsDecapEntry l2;
                      l2.label = Zonet::MplsLabel(labelValue);
                      l2.bottomOfStack = bos ? 1 : 0;
                      l2.lifBank = decapLifBank;
                      l2.lifIndex = lif;
                      l2.innerTag = k1.innerDot1QTag();

                      switch (entry.lifType()) {
                         case l2DecapLifType:
                            if (!showsL2(selector) || keyType != semKeyType::isemMplsDecap) return;
                            if (bits(dword0, 4, 3) != 0) {
                               l2.labelType = L2EvpnMplsDecapLabelType::imetLabel;
                               l2.destination = bits(dword0, 30, 21);
                            } else {
                               l2.labelType = L2EvpnMplsDecapLabelType::evpnLabel;
                               l2.destination = 0;
                            }
                            l2.vlan = static_cast<std::uint16_t>(bits(dword0, 13, 16));
                            l2.inLifProfile = bits(entry.dword1(), 0, 8);
                            found.l2.push_back(l2);
                            return;
                         case vlanAwareDecapLifType: {
                            if (!showsL2(selector) || keyType != semKeyType::isemInnerEthVlan)
                               return;
                            VlanAwareEntry v;
                            v.label = k2.vlanAwareLabel();
                            v.entry.innerTag = static_cast<std::uint16_t>(k2.innerTag());
                            v.entry.vlan = static_cast<std::uint16_t>(bits(dword0, 4, 16));
                            v.entry.destination = bits(dword0, 21, 21);
                            v.entry.inLifProfile = bits(dword0, 56, 8);
                            found.vlanAware.push_back(v);
                            return;
                         }
                         case AradLifLabelProtocolOrLsp::lifType: {
                            const AradLifLabelProtocolOrLsp label(entry.lifType(), dword0,
                                                                  entry.dword1(), entry.dword2());
                            if (semBits(dword0, 49, 1)) {
                               if (!showsL3(selector)) return;
                               L3EvpnMplsDecapEntry l3;
                               static_cast<EvpnMplsDecapEntry&>(l3) = l2;
                               l3.rifIndex = bits(dword0, 32, 2) | bits(dword0, 37, 12) << 2;
                               // Insert-on-lookup: a RIF index without a VRF stays, with the empty
                               // name.
                               l3.vrfName = rifIndexToVrfMap[l3.rifIndex];
                               l3.payloadType = bos ? L3EvpnMplsDecapPayloadType::ipPayload
                                                    : L3EvpnMplsDecapPayloadType::mplsPayload;
                               found.l3.push_back(std::move(l3));
                               return;
                            }
                            if (!showsL2(selector)) return;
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
                            found.l2.push_back(l2);
                            return;
                         }
                         default:
                            return;
                      }
                   });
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
   for (std::size_t i = 0; i < l2.size();) {
      const Zonet::MplsLabel label = l2[i].label;
      const porlet::IntAttrInfo labelAttr("label", static_cast<std::int32_t>(label.value()));
      const std::span<const VlanAwareEntry> vlanAware = vlanAwareOf(found.vlanAware, label.value());
      p.startDictEntry(labelAttr);
      while (i < l2.size() && l2[i].label == label) {
         const std::uint8_t flag = l2[i].bottomOfStack;
         const porlet::IntAttrInfo bosAttr("bos", flag);
         p.startSubmodel(flag ? "bos1" : "bos0");
         p.startList("decapEntries");
         for (; i < l2.size() && l2[i].label == label && l2[i].bottomOfStack == flag; ++i) {
            if (vlanAware.empty()) {
               printOneL2DecapEntry(&p, labelAttr, bosAttr, false, noVlanAware, l2[i]);
               continue;
            }
            for (const VlanAwareEntry& v : vlanAware)
               printOneL2DecapEntry(&p, labelAttr, bosAttr, true, v.entry, l2[i]);
         }
         p.endList();
         p.endSubmodel();
      }
      p.endDictEntry();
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
   DecapTextRow row;
   const std::vector<L3EvpnMplsDecapEntry>& l3 = found.l3;
   for (std::size_t i = 0; i < l3.size();) {
      const Zonet::MplsLabel label = l3[i].label;
      const porlet::IntAttrInfo labelAttr("label", static_cast<std::int32_t>(label.value()));
      p.startDictEntry(labelAttr);
      for (; i < l3.size() && l3[i].label == label; ++i) {
         const L3EvpnMplsDecapEntry& e = l3[i];
         const bool ip = e.payloadType == L3EvpnMplsDecapPayloadType::ipPayload;
         if (text) {
            // The row as one frill: the submodel writes nothing in text.
            row.left(label.value(), 9).put(' ').left(e.vrfName, 9).put(' ');
            row.left(ip ? "IPv4/IPv6" : "MPLS", 15).put(' ').left(e.lifBank, 9).put(' ');
            row.left(e.lifIndex, 9).put(' ').left(e.rifIndex, 9).put('\n').writeTo(p);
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
      p.endDictEntry();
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
   walkDecapTable(semKeyType::isemMplsDecap, selector, prefixLength, found, *this);
   walkDecapTable(oldestFap() == Velk::fapTypeJericho2 ? semKeyType::isemInnerEthVlan
                                                       : semKeyType::isemMplsDecapEncoded,
                  selector, prefixLength, found, *this);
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
