// VXLAN VNI and VSI maps: VNI to VSI from the ISEM VNI entries (key type 13);
// VSI to VNI from the ESEM entries of key type 22, or on Jericho from the
// ISID table by the rule of VxlanVni.h (its table is VsiToVniTable.cpp).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Hardware/VelkTunnel/SemKeys.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/tunnel_views/TextRow.h"
#include "VelkTunnel/tunnel_views/VxlanVni.h"

namespace Hardware::VelkTunnel {

const char vniToVsiHeaderText[] = "    VNI      | VSI  \n-------------+------";
const char vsiToVniHeaderGen3Text[] = " VSI  |    VNI      \n------+-------------";
// The underline is one character longer than the titles and has its "+"
// after 12 dashes, not under a column bar: it is the system's own.
const char vsiToVniHeaderGen4Text[] =
    "  VSI  | VD |    VNI      | Outlif Profile\n------------+------------------------------";

namespace {

// Key bits 42 to 49 of a VNI entry.
constexpr std::uint8_t vniKeyPrefix = 9;
constexpr SemWalkOptions vniWalk{SemWalkFap::firstFap, vniKeyPrefix};

// The VSI a VNI entry maps to: on Jericho its payload holds the VSI, on later
// chips a type-26 in-LIF that carries it. None for an in-LIF of another type.
std::optional<std::uint16_t> vniEntryVsi(const SemPayload& payload, Velk::FapType fapType,
                                         const AradIhpLifTable* lifShadow) {
   const std::uint64_t data = semPayloadBasic(payload).data;
   if (fapType == Velk::fapTypeJericho) return static_cast<std::uint16_t>(semBits(data, 4, 16));
   if (!lifShadow) return std::nullopt;
   const AradLifEntry lif = lifShadow->lifEntry(
       VelkLifIndex(static_cast<std::uint32_t>(semBits(data, 4, 17)), AradLifBank(3)));
   if (lif.lifType() != AradLifEntry::lifVxlanVni()) return std::nullopt;
   return static_cast<std::uint16_t>(semBits(lif.dword0(), 3, 16));
}

// " %11s | %4d\n": VNI text, VSI.
void appendVniToVsiRow(TextRows& text, const VniText& vni, std::uint16_t vsi) {
   text.literal(" ").text(vni, 11).literal(" | ").number(vsi, 4).literal("\n");
}

// " %5u | %2u | %11s | %14u\n": VSI, VLAN domain, VNI text, out-LIF profile.
void appendGen4Row(TextRows& text, std::uint32_t vsi, std::uint32_t vlanDomain,
                   const EsemPayloadEtpsL2FodoVlans& payload,
                   const VxlanController::Config* config) {
   text.literal(" ")
       .number(vsi, 5)
       .literal(" | ")
       .number(vlanDomain, 2)
       .literal(" | ")
       .text(vniText(payload.vni(), config), 11)
       .literal(" | ")
       .number(payload.outLifProfile(), 14)
       .literal("\n");
}

bool carriesVni(const SemPayload& payload) {
   return payload.payloadType() == SemPayloadType::esemPayloadEtpsL2FodoVlans_;
}

}  // namespace

Pindle::String CliHelper::vniToVsiHeader() const {
   return vniToVsiHeaderText;
}

Pindle::String CliHelper::vsiToVniHeaderGen3() const {
   return vsiToVniHeaderGen3Text;
}

Pindle::String CliHelper::vsiToVniHeaderGen4() const {
   return vsiToVniHeaderGen4Text;
}

Pindle::String CliHelper::vsiToVniHeader() const {
   return oldestFap() == Velk::fapTypeJericho ? vsiToVniHeaderGen3() : vsiToVniHeaderGen4();
}

Pindle::String CliHelper::vniToVsiEntry(std::uint32_t vni) const {
   const Velk::FapType fapType = oldestFap();
   TextRows text;
   // The first entry of the VNI decides, even when its in-LIF gives no VSI.
   semWalk<ISemKeyVxlanVni>(semShadow_, semKeyType::isemVxlanVni, vniWalk,
                            [&](const ISemKeyVxlanVni& key, TolmAccel::FapId,
                                const SemPayload& payload, const TolmAccel::Fapmask&) {
                               if (key.vni() != vni) return true;
                               const VniText vniCell = vniText(vni, vxlanControllerConfig_.ptr());
                               if (auto vsi = vniEntryVsi(payload, fapType, lifShadow_.ptr()))
                                  appendVniToVsiRow(text, vniCell, *vsi);
                               return false;
                            });
   return text.take();
}

Pindle::String CliHelper::vniToVsiTable() const {
   const Velk::FapType fapType = oldestFap();
   std::vector<std::pair<std::uint32_t, std::uint16_t>> pairs;
   semWalk<ISemKeyVxlanVni>(semShadow_, semKeyType::isemVxlanVni, vniWalk,
                            [&](const ISemKeyVxlanVni& key, TolmAccel::FapId,
                                const SemPayload& payload, const TolmAccel::Fapmask&) {
                               if (auto vsi = vniEntryVsi(payload, fapType, lifShadow_.ptr()))
                                  pairs.emplace_back(key.vni(), *vsi);
                            });
   // By VNI, then VSI, as numbers; a pair met twice shows once.
   std::sort(pairs.begin(), pairs.end());
   pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
   TextRows text;
   for (const auto& [vni, vsi] : pairs)
      appendVniToVsiRow(text, vniText(vni, vxlanControllerConfig_.ptr()), vsi);
   return text.take();
}

Pindle::String CliHelper::vsiToVniEntryGen3(std::uint32_t vsi) const {
   TextRows text;
   // " %4d | %11s\n": VSI, VNI text (a VSI with a VNI lies in the ISID table).
   if (auto vni = gen3VsiVni(vsi, epniIsidShadow_.ptr(), vlanToVniMapConfig_.ptr()))
      appendGen3Row(text, vsi, vniText(*vni, vxlanControllerConfig_.ptr()));
   return text.take();
}

Pindle::String CliHelper::vsiToVniEntryGen4(std::uint32_t vsi) const {
   const SemShadowTableReader::Ptr reader = semReader(semShadow_, semKeyType::esemCvidVdFodo);
   TextRows text;
   for (const std::uint32_t domain : NameTables::vlanDomainList) {
      // C-VID 0; the VSI's low 18 bits and the domain's low 9 bits.
      const std::uint64_t value =
          (std::uint64_t{vsi & 0x3ffffu} << 12) | (std::uint64_t{domain & 0x1ffu} << 30);
      const ESemKeyCvidVdFodo key(static_cast<std::uint32_t>(value),
                                  static_cast<std::uint32_t>(value >> 32), 0, 0,
                                  semKeyType::esemCvidVdFodo);
      const SemPayload payload = semLookup(reader, TolmAccel::FapId::allFaps(), key);
      if (!carriesVni(payload)) continue;
      appendGen4Row(text, vsi, domain, EsemPayloadEtpsL2FodoVlans(payload),
                    vxlanControllerConfig_.ptr());
   }
   return text.take();
}

Pindle::String CliHelper::vsiToVniEntry(std::uint32_t vsi) const {
   return oldestFap() == Velk::fapTypeJericho ? vsiToVniEntryGen3(vsi) : vsiToVniEntryGen4(vsi);
}

Pindle::String CliHelper::vsiToVniTableGen4() const {
   TextRows text;
   semWalk<ESemKeyCvidVdFodo>(
       semShadow_, semKeyType::esemCvidVdFodo, {SemWalkFap::allFapsOnly, std::nullopt},
       [&](const ESemKeyCvidVdFodo& key, TolmAccel::FapId, const SemPayload& payload,
           const TolmAccel::Fapmask&) {
          if (!carriesVni(payload)) return;
          appendGen4Row(text, key.vsi(), key.vlanDomain(), EsemPayloadEtpsL2FodoVlans(payload),
                        vxlanControllerConfig_.ptr());
       });
   return text.take();
}

}  // namespace Hardware::VelkTunnel
