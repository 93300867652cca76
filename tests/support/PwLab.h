/*
 * Backs tests of patches between attachment circuits and pseudowires. Status objects reach the
 * entity through the switch parameters, while label entries and in-LIFs go into table writers
 * inherited from the base lab. Those writers become bytes only when the base's create() lays out
 * the chunk, so entries must be programmed before that call.
 */
#pragma once
// The sub-interface lab grown by the pseudowire state: patches, adjacency
// groups, the LFIB, decapsulation info, service interfaces and the two
// shared-memory tables, with the ISEM MPLS table and pseudowire in-LIFs.

#include <string>
#include <vector>

#include "Hardware/Velk/PwePortConnectors.h"
#include "Hardware/VelkTunnel/PwxAcDestCliInfoColl.h"
#include "Hardware/VelkTunnel/PwxAcStatusColl.h"
#include "Lag/Config.h"
#include "Mpls/LfibStatus.h"
#include "Omba/IntfEncapServiceIntfColl.h"
#include "Omba/ServiceIntfFwdInfoColl.h"
#include "Oxa/PwxDecapInfoTable.h"
#include "Pseudowire/Status.h"
#include "support/SubIntfLab.h"

namespace velktest {

// With both tags left at 4095 the result stands for a whole interface; pwPatch names the
// pseudowire end this way.
inline Omba::IntfEncap acOf(const std::string& intf, std::uint16_t outer = 4095,
                            std::uint16_t inner = 4095) {
   Omba::IntfEncap ac;
   ac.intfId = Zonet::IntfId(intf);
   ac.vlanTagEncap.outerVid = outer;
   ac.vlanTagEncap.innerVid = inner;
   return ac;
}

struct PwLab : SubIntfLab {
   Pseudowire::Status::Ptr pwe = Pindle::make<Pseudowire::Status>();
   H::Velk::PwePortConnectors::Ptr connectors = Pindle::make<H::Velk::PwePortConnectors>();
   Mpls::LfibStatus::Ptr lfib = Pindle::make<Mpls::LfibStatus>();
   Oxa::PwxDecapInfoTable::Ptr decap = Pindle::make<Oxa::PwxDecapInfoTable>();
   Omba::IntfEncapServiceIntfColl::Ptr services = Pindle::make<Omba::IntfEncapServiceIntfColl>();
   Omba::ServiceIntfFwdInfoColl::Ptr fwd = Pindle::make<Omba::ServiceIntfFwdInfoColl>();
   H::VelkTunnel::PwxAcStatusColl::Ptr acStatus = Pindle::make<H::VelkTunnel::PwxAcStatusColl>();
   H::VelkTunnel::PwxAcDestCliInfoColl::Ptr dests =
       Pindle::make<H::VelkTunnel::PwxAcDestCliInfoColl>();
   Lag::Config::Ptr lagConfig = Pindle::make<Lag::Config>();

   // The base constructor has already filled its share of the parameters. Tests can fill these
   // members afterwards, since the parameters point at the same objects.
   explicit PwLab(H::Velk::FapType type = H::Velk::fapTypeJericho) : SubIntfLab(type) {
      sem.tableIs(H::VelkTunnel::semKeyType::isemMplsDecap);
      auto& p = sw.params;
      p.pweStatus = pwe;
      p.pwePortConnector = connectors;
      p.pweLfib = lfib;
      p.pwxDecapInfoTable = decap;
      p.intfEncapServiceIntf = services;
      p.serviceIntfFwdInfo = fwd;
      p.pwxAcStatusColl = acStatus;
      p.pwxAcDestCliInfoColl = dests;
      p.lagConfig = lagConfig;
   }

   // The ISEM pseudowire-termination entry of a label, read on every FAP.
   void mplsEntry(std::uint32_t label, bool bos, std::uint32_t lif) {
      // The bottom-of-stack flag takes bit 0 and the label starts at bit 1: label 100 gives 201
      // with bos set, 200 without.
      sem.allFapsEntryIs(H::VelkTunnel::semKeyType::isemMplsDecap,
                         {label << 1 | (bos ? 1u : 0u), 0x3400, 0, 0}, basicPayload(lif));
   }
   void pweLif(std::uint32_t lif, std::uint32_t type, std::uint64_t dest, std::uint64_t tp) {
      // Bank 3 is given here because the inherited lifEntry always writes to bank 2.
      lifTable.lifEntryIs(H::VelkTunnel::VelkLifIndex(lif, 3),
                          H::VelkTunnel::AradLifEntry(type, {dest, tp, 0, 0, 0}));
   }
   // A point-to-point AC in-LIF in bank 2.
   void acLif(std::uint32_t lif, std::uint32_t dest, std::uint32_t ive = 0, std::uint32_t vid1 = 0,
              std::uint32_t vid2 = 0) {
      // Values are widened to 64 bits before shifting, as a 32-bit one can't be shifted by 48. The
      // VIDs sit 12 bits apart unmasked, so a vid1 above 4095 would run into vid2.
      lifEntry(lif, 1,
               {dest | std::uint64_t{ive} << 48, 0, 0,
                std::uint64_t{vid1} << 22 | std::uint64_t{vid2} << 34, 0});
   }
   // A patch across a pseudowire: the AC, its destination and one adjacency group.
   void pwPatch(const std::string& name, const Omba::IntfEncap& ac, const std::string& pw,
                std::uint32_t group, std::vector<Pseudowire::PwEncapAdjacency> adjs) {
      Pseudowire::PatchAcSet patch{name, false, {ac}};
      // ACs already held under this name are carried over, so a second call with another AC hands
      // patchIs both.
      if (const auto& all = pwe->patch(); all.count(name))
         patch.ac.insert(all.at(name).ac.begin(), all.at(name).ac.end());
      pwe->patchIs(patch);
      pwe->acToDestIntfEncapIs({ac, acOf(pw)});
      // The group number ties the AC to the adjacencies stored under it on the next line.
      pwe->acToPwEncapAdjGroupIs(ac, group);
      pwe->adjGroupIs({group, std::move(adjs)});
   }
};

}  // namespace velktest
