// The VXLAN underlay multicast routes programmed in hardware: the IPv4 (S,G)
// routes of the exact-match table of key type 17 and the IPv6 multicast
// destinations of the tunnel-termination TCAM (grant of database 140), as two
// lists of values, their headers, and one command printing both sections as
// text or JSON through a configured printer.
#include <cstdint>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"
#include "Zonet/IpAddr.h"

namespace Hardware::VelkTunnel {

namespace {

const char v4HeaderText[] =
    "Sip             Dip             Vlan ID    LIF Index \n"
    "--------------- --------------- ---------- ----------";

const char v6HeaderText[] =
    "Sip                                         Dip                                         "
    "Vlan ID    LIF Index \n"
    "------------------------------------------- ------------------------------------------- "
    "---------- ----------";

// Every IPv6 route the TCAM terminates lands on this in-LIF.
constexpr std::uint32_t v6RouteLif = 22;

}  // namespace

VxlanUnderlayMrouteEntries CliHelper::underlayMrouteV4HwEntries() const {
   VxlanUnderlayMrouteEntries routes;
   const SemShadowTable::PtrConst table = semTable(semShadow_, semKeyType::isemVxlanMcastSgi);
   // Every entry may be a route; the count is bounded by the table's bytes.
   if (table) routes.entryReserve(table->entryCount());
   semWalk<ISemKeyVxlanMcastSgi>(table, {},
                                 [&](const ISemKeyVxlanMcastSgi& key, TolmAccel::FapId,
                                     const SemPayload& payload, const TolmAccel::Fapmask&) {
                                    VxlanUnderlayMrouteEntry e;
                                    e.sip = Zonet::IpAddr(key.sip()).stringValue();
                                    e.dip = Zonet::IpAddr(key.group()).stringValue();
                                    e.vlanId = static_cast<std::uint16_t>(key.vlanId());
                                    e.lifIndex = semPayloadBasic(payload).result();
                                    routes.entryPush(std::move(e));
                                 });
   return routes;
}

VxlanUnderlayMrouteEntries CliHelper::underlayMrouteV6HwEntries() const {
   VxlanUnderlayMrouteEntries routes;
   const std::uint16_t bankMap =
       tcamGrantBankMap(tcamGrantStatus_.get(), TcamDatabase::tunnelTermination);
   walkTcamEntries<TcamEntryType::ipv6UnderlayMulticast>(
       bankMap, tunnelTerminationTcamShadow_.get(), TcamEntryTest::isV6, oldestFap(),
       [&](std::uint8_t, std::uint32_t, const Ipv6UnderlayMulticastTcamEntry& e) {
          if (!e.valid || !e.destination.isMulticast()) return;
          routes.entryPush({"::", e.destination.stringValue(), 0, v6RouteLif});
       });
   return routes;
}

Pindle::String CliHelper::underlayMrouteV4HeaderStr() const {
   return v4HeaderText;
}

Pindle::String CliHelper::underlayMrouteV6HeaderStr() const {
   return v6HeaderText;
}

void CliHelper::underlayMrouteV4Header(porlet::Printer* printer) const {
   printer->addFrills("IPv4:\n");
   printer->addFrills("-----\n");
   printer->addFrills("%s", v4HeaderText);
   printer->addFrills("\n");
}

void CliHelper::underlayMrouteV6Header(porlet::Printer* printer) const {
   printer->addFrills("IPv6:\n");
   printer->addFrills("-----\n");
   printer->addFrills("%s", v6HeaderText);
   printer->addFrills("\n");
}

// The attributes are made once and refilled for every row: their texts keep
// their storage from row to row.
void CliHelper::underlayMrouteV4Table(porlet::Printer* printer) const {
   const VxlanUnderlayMrouteEntries routes = underlayMrouteV4HwEntries();
   porlet::Printer& p = *printer;
   porlet::StringAttrInfo source("source"), destination("destination");
   porlet::IntAttrInfo vlanId("vlanId"), lifIndex("lifIndex");
   p.startList("underlayMrouteEntries");
   for (const VxlanUnderlayMrouteEntry& e : routes.entry()) {
      p.startListEntry();
      source.setValue(e.sip);
      destination.setValue(e.dip);
      vlanId.setValue(e.vlanId);
      lifIndex.setValue(static_cast<std::int32_t>(e.lifIndex));
      p.addAttributes("%15s %15s %10d %10d\n", source, destination, vlanId, lifIndex);
      p.addFrills("\n");
      p.endListEntry();
   }
   p.endList();
}

void CliHelper::underlayMrouteV6Table(porlet::Printer* printer) const {
   const VxlanUnderlayMrouteEntries routes = underlayMrouteV6HwEntries();
   porlet::Printer& p = *printer;
   porlet::StringAttrInfo destination("destination");
   porlet::IntAttrInfo lifIndex("lifIndex");
   p.startList("underlayMrouteV6Entries");
   for (const VxlanUnderlayMrouteEntry& e : routes.entry()) {
      p.startListEntry();
      destination.setValue(e.dip);
      lifIndex.setValue(static_cast<std::int32_t>(e.lifIndex));
      p.addFrills("%43s ", "-");
      p.addAttributes("%43s ", destination);
      p.addFrills("%10s ", "-");
      p.addAttributes("%10d\n", lifIndex);
      p.addFrills("\n");
      p.endListEntry();
   }
   p.endList();
}

void CliHelper::underlayMrouteV4Info(porlet::Printer* printer) const {
   VELK_TRACE(7, "underlayMrouteV4Info");
   underlayMrouteV4Header(printer);
   underlayMrouteV4Table(printer);
}

void CliHelper::underlayMrouteV6Info(porlet::Printer* printer) const {
   VELK_TRACE(7, "underlayMrouteV6Info");
   underlayMrouteV6Header(printer);
   underlayMrouteV6Table(printer);
}

void CliHelper::underlayMroute(Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "underlayMroute"
                     << "output format :" << Agent::stringValue(outputFormat));
   printInterruptible(outputFileDescriptor_, outputFormat, [&](PrinterOutput& out) {
      porlet::Printer& p = out.printer();
      p.start();
      underlayMrouteV4Info(&p);
      p.addFrills("\n");
      underlayMrouteV6Info(&p);
      p.end();
   });
}

}  // namespace Hardware::VelkTunnel
