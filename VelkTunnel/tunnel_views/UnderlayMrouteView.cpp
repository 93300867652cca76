// The VXLAN underlay multicast routes programmed in hardware: the IPv4 (S,G)
// routes of the exact-match table of key type 17 and the IPv6 multicast
// destinations of the tunnel-termination TCAM (grant of database 140), as two
// lists of values, their headers, and one command printing both sections as
// text or JSON through a configured printer.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "Pindle/String.h"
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

// A text row built in place: the bytes of the row's attribute formats and
// frills, "%<width>s" of a text as printf reads it (up to a NUL) and
// "%<width>d" of a value, right-justified and never cut.
class MrouteRow {
public:
   struct Cell {
      std::string_view text;
      std::size_t width;
   };
   static std::string_view cText(const Pindle::String& s) noexcept { return s.c_str(); }

   // The cells joined by single blanks, then "\n\n".
   const char* text(std::initializer_list<Cell> cells) {
      std::size_t size = 2;
      for (const Cell& c : cells) size += std::max(c.text.size(), c.width) + 1;
      line_.resize(size - 1);
      char* at = line_.data();
      for (const Cell& c : cells) {
         if (at != line_.data()) *at++ = ' ';
         for (std::size_t i = c.text.size(); i < c.width; ++i) *at++ = ' ';
         at = std::copy(c.text.begin(), c.text.end(), at);
      }
      *at++ = '\n';
      *at = '\n';
      return line_.c_str();
   }

private:
   Pindle::String line_;
};

// "%d" of a value, in a buffer of the caller's.
std::string_view decimal(std::int32_t v, char (&digits)[12]) noexcept {
   const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
   return {digits, static_cast<std::size_t>(end - digits)};
}

// An address's dotted text written straight into a route's string: it fits
// the string's inline room, so no temporary text is made and copied.
void setAddressText(Pindle::String& text, std::uint32_t address) {
   text.resize(Zonet::IpAddr::maxTextLength);
   text.resize(Zonet::IpAddr(address).writeText(text.data()));
}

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
                                    setAddressText(e.sip, key.sip());
                                    setAddressText(e.dip, key.group());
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

// A text row goes out as one frill of the bytes its attribute format and its
// frills write: the list calls write nothing in text, and the tables run to
// tens of thousands of rows. In JSON the attributes are made once and refilled
// for every row: their texts keep their storage from row to row, and each
// row goes out in one call.
void CliHelper::underlayMrouteV4Table(porlet::Printer* printer) const {
   const VxlanUnderlayMrouteEntries routes = underlayMrouteV4HwEntries();
   porlet::Printer& p = *printer;
   p.startList("underlayMrouteEntries");
   if (p.isText()) {
      MrouteRow row;
      char vlan[12], lif[12];
      for (const VxlanUnderlayMrouteEntry& e : routes.entry()) {
         // "%15s %15s %10d %10d\n", then the frill "\n".
         p.addFrills("%s", row.text({{MrouteRow::cText(e.sip), 15},
                                     {MrouteRow::cText(e.dip), 15},
                                     {decimal(e.vlanId, vlan), 10},
                                     {decimal(static_cast<std::int32_t>(e.lifIndex), lif), 10}}));
      }
   } else {
      porlet::StringAttrInfo source("source"), destination("destination");
      porlet::IntAttrInfo vlanId("vlanId"), lifIndex("lifIndex");
      for (const VxlanUnderlayMrouteEntry& e : routes.entry()) {
         source.setValue(e.sip);
         destination.setValue(e.dip);
         vlanId.setValue(e.vlanId);
         lifIndex.setValue(static_cast<std::int32_t>(e.lifIndex));
         p.addListEntryJson(source, destination, vlanId, lifIndex);
      }
   }
   p.endList();
}

void CliHelper::underlayMrouteV6Table(porlet::Printer* printer) const {
   const VxlanUnderlayMrouteEntries routes = underlayMrouteV6HwEntries();
   porlet::Printer& p = *printer;
   p.startList("underlayMrouteV6Entries");
   if (p.isText()) {
      MrouteRow row;
      char lif[12];
      for (const VxlanUnderlayMrouteEntry& e : routes.entry()) {
         // The frill "%43s " of "-", "%43s " of the destination, the frill
         // "%10s " of "-", "%10d\n" of the LIF, then the frill "\n".
         p.addFrills("%s", row.text({{"-", 43},
                                     {MrouteRow::cText(e.dip), 43},
                                     {"-", 10},
                                     {decimal(static_cast<std::int32_t>(e.lifIndex), lif), 10}}));
      }
   } else {
      porlet::StringAttrInfo destination("destination");
      porlet::IntAttrInfo lifIndex("lifIndex");
      for (const VxlanUnderlayMrouteEntry& e : routes.entry()) {
         destination.setValue(e.dip);
         lifIndex.setValue(static_cast<std::int32_t>(e.lifIndex));
         p.addListEntryJson(destination, lifIndex);
      }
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
