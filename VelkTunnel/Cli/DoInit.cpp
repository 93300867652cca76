// doInit: attach the tunnel agent's shadow chunk, build the table shadows for the
// chip generation, bind the tables the chunk lists and build the exact-match
// shadow; and doInitInLifFeatureSms, the VLAN physical-interface state it ends with.

#include <limits>

#include "Hardware/Velk/DmamemMode.h"
#include "Hardware/VelkTunnel/ChunkSize.h"
#include "Hardware/VelkTunnel/EedbAcMaxEntries.h"
#include "Hardware/VelkTunnel/GlemTableFactory.h"
#include "Hardware/VelkTunnel/J2EedbAcTable.h"
#include "Hardware/VelkTunnel/Jericho2Gen.h"
#include "Hardware/VelkTunnel/PrtVirtualPortTcamTable.h"
#include "Hardware/VelkTunnel/SemShadowConstants.h"
#include "Hardware/VelkTunnel/SemShadowRegistration.h"
#include "Hardware/VelkTunnel/ShadowChunkFormat.h"
#include "Hardware/VelkTunnel/SnoopTable.h"
#include "Hardware/VelkTunnel/TcamZeroTable.h"
#include "VelkMdb/Utils.h"
#include "VelkTcam/TcamDbStatusInterface.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/FeatureToggles.h"
#include "VelkTunnel/Cli/ShadowChunkReader.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "Vorn/Check.h"

namespace Hardware::VelkTunnel {

namespace {

// The capability key of the status that asks for the larger EEDB AC tables.
constexpr std::uint32_t extendedEedbAcKey = 10;
// The MDB physical table the mock capability state lists.
constexpr VelkMdb::PhysicalTableId mockMdbPhysicalTable = 68;

}  // namespace

bool CliHelper::doInit() {
   // The host always hands these in; without them there is nothing to attach.
   if (!gantry_ || !velkSystemStatus_ || !mdbStatus_) {
      VELK_TRACE(0, "doInit: missing " << (!gantry_             ? "gantry"
                                           : !velkSystemStatus_ ? "velkSystemStatus"
                                                                : "mdbStatus"));
      return false;
   }
   const Velk::FapType fapType = velkSystemStatus_->fapType();

   // The revision properties every table is made with, and the EEDB AC size.
   fapRevPropertiesIs();
   const std::uint32_t eedbAcEntries = EedbAcMaxEntries::maxEntriesPerFap(
       fapType, velkSystemStatus_->capabilityHas(extendedEedbAcKey));

   // Attach the chunk and check its header.
   const Velk::MdbSystemProfile mdbProfile = mdbStatus_->mdbSystemProfile();
   Gantry::FixedSizeChunk::Ptr size = fixedSizeChunkFactory(velkSystemStatus_, mdbProfile);
   size->initialize(gantry_->platformType());
   // Reported under the entity's type-definition source and line, not this file.
   VORN_CHECK_AT(size->isValid(), "Unsupported Gantry PlatformType", "/src/VelkTunnel/Cli", 305);
   const Gantry::DmamemMode dmamem = Velk::getGantryDmamemMode(velkSystemStatus_);
   gantryChunk_ = gantry_->createChunk(name_, size->size(), Gantry::ChunkMode::readOnly, dmamem);
   if (!gantryChunk_ || gantryChunk_->size() < ShadowChunk::chunkHeaderSize) return false;
   const std::optional<ShadowChunkHeader> header = readChunkHeader(*gantryChunk_);
   if (!header || header->magic != ShadowChunk::chunkMagic) {
      VELK_TRACE(1, "Shadow not ready");
      return false;
   }
   if (header->tableCount > ShadowChunk::maxTables) {
      // The header has room for 45 offsets; a larger count is no header the agent writes.
      VELK_TRACE(0, "doInit: table count " << header->tableCount << " above "
                                           << ShadowChunk::maxTables << ", shadow not ready");
      return false;
   }

   // The mock MDB capability state of Jericho2.
   if (fapType == Velk::fapTypeJericho2) {
      mdbCapabilitiesMockConfigIs();
      mdbCapabilitiesMockConfig_->tableIs(mockMdbPhysicalTable);
      VelkMdb::MdbLocalStatus::PtrConst local =
          VelkMdb::Utils::mockMdbLocalStatusGen(velkSystemStatus_, mdbProfile);
      mdbCapabilitiesMockStatusIs();
      mdbCapabilitiesMockSmIs(local, mdbCapabilitiesMockConfig_, mdbCapabilitiesMockStatus_);
   }

   // The registry and the table objects, in registration order.
   hwShadowIs("VelkTunnelShadow");
   const TolmAccel::HwShadow::Ptr registry = hwShadow_;
   const Velk::Status::PtrConst& status = velkSystemStatus_;
   const FapRevProperties::PtrConst frp = fapRevProperties_;
   auto reg = [&](const auto& table) { registry->tableIs(table); };

   reg(epniIsidShadowIs("arad-epni-isid", status, frp));
   if (fapType == Velk::fapTypeJericho2) {
      eedbAcShadow_ = j2EedbAcTableFactory("j2-eedb-ac", status, frp, eedbAcEntries);
   } else {
      eedbAcShadow_ = jerichoEedbAcTableFactory("arad-eedb-ac", status, frp, eedbAcEntries);
   }
   eedbAcShadow_->entryLayoutIs(1);
   reg(eedbAcShadow_);
   eedbAcSviEgressShadow_ =
       jerichoEedbAcTableFactory("arad-eedb-ac-sviegress", status, frp, eedbAcEntries);
   reg(eedbAcSviEgressShadow_);
   reg(evecShadowIs("arad-evec", status, frp, tapAggFapmaskFactory()));
   reg(lifShadowIs("arad-lif", status, frp, nullptr));
   reg(ivectShadowIs("ivect", status, frp, ivectEntriesFactory("dummy")));
   reg(ivecShadowIs("ivec", status, frp, ivecEntriesFactory("dummy")));
   reg(fheiIveSizeShadowIs("fheiIveSize", status, frp, Pindle::make<FheiIveSizeRegEntries>()));
   reg(tpidShadowIs("tpid", status, frp));
   pmToVdStatusIs();
   reg(iVlanDomainShadowIs("arad-ivd", status, frp, pmToVdStatus_));
   if (toggleJ2VxlanBudNodeEnabled() && isJericho2GenSupported(status)) {
      reg(prtVirtualPortTcamTableFactory("prt-virtual-port-tcam-table", status, frp, nullptr));
      reg(snoopTableFactory("snoopTable", status, frp, nullptr));
   }
   reg(defaultPortLifShadowIs("default-port-lif", status, frp,
                              Pindle::make<DefaultPortLifMapping>("dummy")));
   reg(lifProfileAttrTableIs("lifProfile-attr", status, frp));
   glemShadow_ = createGlemTable(status, frp);
   reg(glemShadow_);
   if (isJericho2GenSupported(status)) {
      ppmcShadow_ = createPpmcTable(status, frp);
      reg(ppmcShadow_);
   }
   reg(lemShadowIs("lem-table", status, mdbCapabilitiesMockStatus_,
                   "VelkTunnel-LemTableAuditBuffer", routingHwRouteStatus_, nullptr, false));
   aradTcamHwStatusIs("tcamHwRouteStatus");
   reg(Pindle::make<TcamZeroTable>("arad-tunnel-term-0-tcam", status, frp, aradTcamHwStatus_));
   reg(tunnelTerminationTcamShadowIs("arad-tunnel-term-2-tcam", status, frp, aradTcamHwStatus_));
   reg(tunnelTerminationTcamActionShadowIs("arad-tunnel-term-1-action", status, frp,
                                           aradTcamHwStatus_));
   ip6VrfSelectionTcamHwStatusIs("ip6VrfSelectionTcamHwStatus");
   reg(ip6VrfSelectionActionShadowIs("ip-vrf-select-action", status, frp,
                                     ip6VrfSelectionTcamHwStatus_));
   reg(ip6VrfSelectionTcamShadowIs("ip-vrf-select-tcam", status, frp,
                                   ip6VrfSelectionTcamHwStatus_));

   // Bind the tables the chunk lists, in the header's order.
   std::vector<ShadowTableHeader> tables;
   tables.reserve(header->tableOffsets.size());
   for (std::uint32_t offset : header->tableOffsets) {
      tables.push_back(readTableHeader(*gantryChunk_, offset));
      const ShadowTableHeader& t = tables.back();
      if (!t.readable) {
         VELK_TRACE(0, "doInit: table header at " << t.offset << " lies outside the chunk of "
                                                  << gantryChunk_->size() << " bytes");
         continue;
      }
      VELK_TRACE(8, "Loading table \"" << t.name << "\"");
      if (defaultTraceHandle().enabled(8) && t.magic != ShadowChunk::tableMagic) {
         VELK_TRACE(8, "Table magic: " << t.magic << ", should be: " << ShadowChunk::tableMagic);
      }
      auto table = Pindle::dynamicCast<Velk::HwTableBase>(registry->table(t.name));
      if (!table) {
         VELK_TRACE(0, "doInit: no table registered as \"" << t.name << "\", left unbound");
         continue;
      }
      table->chunkIs(gantryChunk_);
      table->dataOffsetIs(t.offset + ShadowChunk::tableHeaderSize);
   }
   const std::uint64_t regionStart = tableManagerRegionStart(tables);

   // The exact-match shadow over the table-manager region. The region is
   // kept inside the chunk: a start or size beyond it leaves nothing to read.
   semShadowIs("SemShadow");
   std::uint64_t allowed = SemShadowConstants::tableManagerAllowedSize(status);
   const std::uint64_t chunkSize = gantryChunk_->size();
   if (regionStart >= chunkSize) {
      // A chunk without exact-match tables ends before the region would start.
      VELK_TRACE(8, "doInit: no table-manager region: it would start at "
                        << regionStart << ", the chunk has " << chunkSize << " bytes");
      allowed = 0;
   } else if (allowed > chunkSize - regionStart) {
      VELK_TRACE(8,
                 "doInit: table-manager region clipped to " << chunkSize - regionStart << " bytes");
      allowed = chunkSize - regionStart;
   }
   const auto start = static_cast<std::uint32_t>(
       std::min<std::uint64_t>(regionStart, std::numeric_limits<std::uint32_t>::max()));
   tableManagerIs("VelkTunnel", gantryChunk_, start, static_cast<std::uint32_t>(allowed));
   registerSemShadowTables(tableManager_, semShadow_, status, frp);

   // One ISEM entry set per FAP, in ascending FAP id.
   for (const auto& [fapId, fapName] : status->fap()) allIsemEntriesFromShadowIs(fapId);

   // The TCAM database status interface answers for this system from now on.
   auto& tcamDb = VelkTcam::TcamDbStatusInterface::tcamDbStatusInterface();
   tcamDb.hwVelkStatusIs(status);
   tcamDb.pmfInfoIs(pmfInfo_);

   // The VLAN physical-interface state; on Jericho2 the EEDB AC shadow's AC indexes.
   doInitInLifFeatureSms();
   if (fapType == Velk::fapTypeJericho2) {
      if (auto j2 = Pindle::dynamicCast<J2EedbAcTable>(eedbAcShadow_)) j2->populateAcIndexes();
   }
   return true;
}

void CliHelper::doInitInLifFeatureSms() {
   // Unchanged arguments keep the existing objects, so calling it again is harmless.
   vlanPhyIntfConfigDirIs("VelkTunnel");
   vlanPhyIntfConfigLibSmIs(bridgingConfig_, lagConfig_, vlanPhyIntfConfigDir_);
}

}  // namespace Hardware::VelkTunnel
