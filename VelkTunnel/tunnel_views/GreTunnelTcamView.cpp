// The GRE tunnel-termination view: every valid GRE entry of the grant of TCAM
// database 70, with its underlay VRF, the in-LIF its action selects, that
// LIF's data and its overlay VRF and RIF, as rows of text below
// greTunnelTcamHeader.
//
// The action is a Jericho exact-match LIF number offset by three LIF bases of
// the revision in use. An action below that offset (or a revision without
// properties) names no LIF: the row still shows the action, with the null LIF
// read as nothing, rather than a LIF index wrapped round to a huge number.
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Hardware/VelkTunnel/IpTtInRif.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/LifIndex.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"
#include "Zonet/IpAddr.h"

namespace Hardware::VelkTunnel {

const char greTunnelTcamHeaderText[] =
    "Tunnel Source      Tunnel Destination   UnderlayVrf    LIF       LIF Data OverlayVrf     RIF "
    "              \n"
    "------------------ -------------------- -------------- --------- -------- -------------- "
    "------------------";

namespace {

constexpr AradLifBank greLifBank = 3;

// The in-LIF number of an action, before the conversion to a LIF index; none
// when the action lies below three revision bases.
std::optional<std::uint32_t> lifNumber(std::uint32_t action, const TcamActionRevision& rev) {
   if (!rev.properties) {
      VELK_TRACE(0, "greTunnelTcamEntries: no LIF base for revision " << rev.major);
      return std::nullopt;
   }
   const std::uint64_t base = 3 * std::uint64_t{rev.properties->lifBase};
   if (action < base) {
      VELK_TRACE(0, "greTunnelTcamEntries: action " << action << " below the LIF base " << base
                                                    << " of revision " << rev.major);
      return std::nullopt;
   }
   return static_cast<std::uint32_t>(action - base);
}

// A row, "%-18s %-20s %-14s 0x%-7x %-8lld %-14s 0x%-7x\n", written cell by
// cell and appended to the rows in one piece: the table runs to tens of
// thousands of rows. The VRF names are the only cells of no fixed bound; a
// row with longer ones than the buffer holds is written in a buffer of its size.
class GreRow {
public:
   // Room for the row; the names' lengths bound it.
   explicit GreRow(std::size_t textBytes)
       : chars_(textBytes + fixedBytes <= sizeof small_ ? small_ : nullptr) {
      if (!chars_) {
         large_.resize(textBytes + fixedBytes);
         chars_ = large_.data();
      }
      at_ = chars_;
   }
   GreRow(const GreRow&) = delete;
   GreRow& operator=(const GreRow&) = delete;

   // Byte by byte: the cells are a few bytes, which a call to copy costs more than.
   GreRow& left(std::string_view s, std::size_t width) noexcept {
      for (const char c : s) *at_++ = c;
      for (std::size_t i = s.size(); i < width; ++i) *at_++ = ' ';
      return *this;
   }
   // The address's text (Zonet::IpAddr::stringValue), dotted decimal.
   GreRow& address(Zonet::IpAddr a, std::size_t width) noexcept {
      char text[16];
      char* t = text;
      for (int shift = 24; shift >= 0; shift -= 8) {
         if (shift != 24) *t++ = '.';
         const std::uint32_t octet = (a.value() >> shift) & 0xff;
         if (octet >= 100) *t++ = static_cast<char>('0' + octet / 100);
         if (octet >= 10) *t++ = static_cast<char>('0' + octet / 10 % 10);
         *t++ = static_cast<char>('0' + octet % 10);
      }
      return left(std::string_view(text, static_cast<std::size_t>(t - text)), width);
   }
   // "0x%-7x".
   GreRow& hex(std::uint32_t v) noexcept {
      char digits[8];
      const auto end = std::to_chars(digits, digits + sizeof digits, v, 16).ptr;
      *at_++ = '0';
      *at_++ = 'x';
      return left(std::string_view(digits, static_cast<std::size_t>(end - digits)), 7);
   }
   // "%-8lld".
   GreRow& number(std::int64_t v) noexcept {
      char digits[20];
      const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
      return left(std::string_view(digits, static_cast<std::size_t>(end - digits)), 8);
   }
   GreRow& literal(char c) noexcept {
      *at_++ = c;
      return *this;
   }
   std::size_t size() const noexcept { return static_cast<std::size_t>(at_ - chars_); }
   void appendTo(Pindle::String& rows) const { rows.append(chars_, at_); }

private:
   // Everything but the names: the addresses and numbers at their longest,
   // the widest padding of each cell, the separators and the line feed.
   static constexpr std::size_t fixedBytes = 2 * (15 + 20) + 14 + 14 + 2 * (2 + 8) + 20 + 7;

   // Two names of 100 bytes fit.
   char small_[384];
   std::vector<char> large_;
   char* chars_;
   char* at_;
};

}  // namespace

Pindle::String CliHelper::greTunnelTcamHeader() const {
   return greTunnelTcamHeaderText;
}

Pindle::String CliHelper::greTunnelTcamEntries() const {
   Pindle::String rows;
   const std::uint16_t bankMap =
       tcamGrantBankMap(tcamGrantStatus_.get(), TcamDatabase::greTermination);
   if (!bankMap) return rows;
   populateRifIndexToVrfMap();
   populateVrfIdToVrfNameMap();
   const Velk::FapType fapType = oldestFap();
   const TcamActionRevision rev = tcamActionRevision(velkSystemStatus_.get(), fapRevProperties_);
   const AradIhpLifTable* lifs = lifShadow_.get();
   const TunnelTerminationTcamTable* tcam = tunnelTerminationTcamShadow_.get();
   // The entries the walk may show, each about as long as the first.
   const std::size_t candidates =
       tcam ? std::size_t{tcam->entriesPerBank()} *
                  static_cast<std::size_t>(std::popcount(bankMap & ((1u << tcamBankCount) - 1)))
            : 0;
   walkTcamEntries<TcamEntryType::gre>(
       bankMap, tcam, tunnelTerminationTcamActionShadow_.get(), TcamEntryTest::none, fapType,
       [&](std::uint8_t, std::uint32_t index, const GreTcamEntry& e,
           const TcamActionBank& actions) {
          if (!e.valid) return;
          const std::uint32_t action = actions.action(index);
          std::uint32_t lif = VelkLifIndex::null;
          if (const auto number = lifNumber(action, rev)) {
             lif = isemToSwLifIndex(greLifBank, *number, fapType, fapRevProperties_);
          }
          // Above the null index: the range exception leaves the view.
          const VelkLifIndex lifIndex(lif, greLifBank);
          std::string_view overlay;
          AradLifEntry entry;
          if (lif != VelkLifIndex::null) {
             if (lifs) entry = lifs->lifEntry(lifIndex);
          }
          const auto rif = static_cast<std::uint16_t>((entry.dword0() >> 3) & 0xfff);
          if (lif != VelkLifIndex::null) {
             overlay = rifIndexToVrfMap[ipTtInRifForFapType(rif, Velk::fapTypeJericho)];
          }
          const L3::VrfName& underlay = vrfIdToVrfNameMap[e.underlayVrfId];
          GreRow row(underlay.size() + overlay.size());
          row.address(e.source, 18).literal(' ').address(e.destination, 20).literal(' ');
          row.left(underlay, 14).literal(' ').hex(action).literal(' ');
          row.number(static_cast<std::int64_t>(entry.inLifData())).literal(' ');
          row.left(overlay, 14).literal(' ').hex(rif).literal('\n');
          if (rows.empty()) rows.reserve(row.size() * candidates);
          row.appendTo(rows);
       });
   return rows;
}

}  // namespace Hardware::VelkTunnel
