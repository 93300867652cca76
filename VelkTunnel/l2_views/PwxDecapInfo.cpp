// The pseudowire labels of the LFIB, recorded per pseudowire interface for
// the decapsulation rows: one walk over the routes, first via of each.
#include "Krell/CorruptionRule.h"
#include "VelkTunnel/Cli/CliHelper.h"

namespace Hardware::VelkTunnel {

namespace {
constexpr std::uint8_t pwViaKindTerminating = 1;
constexpr std::uint8_t pwTypeFifteen = 15;
}  // namespace

void CliHelper::doInitPwxDecapInfoTable() {
   if (!pweLfib_ || !pwxDecapInfoTable_) return;
   const Mpls::LfibStatus& lfib = *pweLfib_;
   const Mpls::LfibViaSet noViaSet{};
   // Entries of earlier runs stay unless a route of this run writes them.
   Krell::walkKeys(lfib.route(), [&](const Mpls::RouteKey& routeKey) {
      const Mpls::LfibRoute route = Krell::readByKey(lfib.route(), routeKey);
      const Mpls::LfibViaSet viaSet = Krell::readByKey(lfib.viaSet(), route.viaSetKey);
      // A set without vias has no first via: skipped like an absent one.
      if (Mpls::LfibViaSet::isEq(viaSet, noViaSet) || viaSet.via.empty()) return true;
      const Mpls::LfibPwVia via = Krell::readByKey(lfib.pwVia(), viaSet.via.front());
      if (via.pwViaKind != pwViaKindTerminating ||
          !Zonet::PseudowireIntfId::isPseudowireIntfId(via.intfId))
         return true;
      Oxa::PwxDecapInfo info;
      info.intfId = via.intfId;
      info.topLabel = routeKey.topLabel();
      info.flowLabel = (via.flags & Mpls::LfibPwVia::flagFlowLabel) ? 1 : 0;
      info.controlWord = (via.flags & Mpls::LfibPwVia::flagControlWord) ? 1 : 0;
      info.typeFifteen = via.pwType == pwTypeFifteen ? 1 : 0;
      pwxDecapInfoTable_->decapInfoIs(info);
      return true;
   });
}

}  // namespace Hardware::VelkTunnel
