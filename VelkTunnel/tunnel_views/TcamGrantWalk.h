#pragma once
// The walk of a TCAM database's granted banks, shared by every TCAM view.
//
// The TCAM manager grants each lookup database some banks of a TCAM; a view
// finds its database's bank map (tcamGrantBankMap) and walks only those banks,
// bank by bank ascending and index by index ascending. What differs per view
// is a parameter: the database (or the bank map, for a view that falls back
// from one database to another), the entry test applied before anything is
// decoded, and the entry type read.

#include <cstdint>
#include <utility>

#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionActionTable.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTable.h"
#include "Hardware/VelkTunnel/TcamActionBank.h"
#include "Hardware/VelkTunnel/TcamEntryType.h"
#include "Hardware/VelkTunnel/TunnelTerminationActionTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTable.h"
#include "VelkTcam/GrantStatus.h"
#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel {

// The owner every lookup of this system asks as.
inline constexpr std::uint16_t tcamRequestOwner = 2046;

namespace TcamDatabase {
inline constexpr VelkTcam::Database decapGroups = 57;
inline constexpr VelkTcam::Database greTermination = 70;
inline constexpr VelkTcam::Database tunnelTermination = 140;
inline constexpr VelkTcam::Database ip6VrfSelection = 175;
}  // namespace TcamDatabase

// Banks 0 to 11; bank-map bits 12 to 15 are never looked at.
inline constexpr unsigned tcamBankCount = 12;

// The bank map of {tcamRequestOwner, database}: 0 without a status, when the
// key is absent or when its grant equals the default grant.
std::uint16_t tcamGrantBankMap(const VelkTcam::GrantStatus* status, VelkTcam::Database database);

enum class TcamEntryTest {
   none,   // every entry
   isV4,   // isV4TcamEntry must hold
   isV6,   // isV6TcamEntry must hold
   notV4,  // isV4TcamEntry must not hold
};

// The walk itself, each granted bank looked up once: visit(bankEntries, bank,
// index) for every entry that passes the test, bankEntries the bank's
// TunnelTerminationTcamTable::Bank, which reads the entry as the view's type
// (a view whose type depends on the entry, as the decapsulation groups' does,
// tests and reads through it). entriesPerBank is read once; a null table
// visits nothing.
template <class Visit>
void walkTcamBankEntries(std::uint16_t bankMap, const TunnelTerminationTcamTable* table,
                         TcamEntryTest test, Visit&& visit) {
   if (!table || !bankMap) return;
   const std::uint32_t n = table->entriesPerBank();
   if (!n) return;
   for (unsigned b = 0; b < tcamBankCount; ++b) {
      if (!(bankMap & (1u << b))) continue;
      const auto bank = static_cast<std::uint8_t>(b);
      const TunnelTerminationTcamTable::Bank entries = table->bank(bank);
      for (std::uint32_t i = 0; i < n; ++i) {
         switch (test) {
            case TcamEntryTest::none:
               break;
            case TcamEntryTest::isV4:
               if (!entries.isV4(i)) continue;
               break;
            case TcamEntryTest::isV6:
               if (!entries.isV6(i)) continue;
               break;
            case TcamEntryTest::notV4:
               if (entries.isV4(i)) continue;
               break;
         }
         visit(entries, bank, i);
      }
   }
}

namespace detail {

template <class ActionTable>
TcamActionBank actionBank(const ActionTable* actions, std::uint16_t bank) {
   return actions ? actions->bank(bank) : TcamActionBank();
}

}  // namespace detail

// visit(bank, index) for every entry of the granted banks that passes the
// test. entriesPerBank is read once; a null table visits nothing.
template <class Visit>
void walkTcamBanks(std::uint16_t bankMap, const TunnelTerminationTcamTable* table,
                   TcamEntryTest test, Visit&& visit) {
   walkTcamBankEntries(bankMap, table, test,
                       [&](const TunnelTerminationTcamTable::Bank&, std::uint8_t bank,
                           std::uint32_t index) { visit(bank, index); });
}

// The same, reading each entry that passes the test as type T:
// visit(bank, index, entry). The view checks the valid flag.
template <TcamEntryType T, class Visit>
void walkTcamEntries(std::uint16_t bankMap, const TunnelTerminationTcamTable* table,
                     TcamEntryTest test, Velk::FapType, Visit&& visit) {
   walkTcamBankEntries(
       bankMap, table, test,
       [&](const TunnelTerminationTcamTable::Bank& entries, std::uint8_t bank,
           std::uint32_t index) { visit(bank, index, entries.template read<T>(index)); });
}

// The same with the actions at the same bank and index: visit(bank, index,
// entry, actions), actions.action(index) read only for the entries the view
// shows. A null action table gives every action 0.
template <TcamEntryType T, class Visit>
void walkTcamEntries(std::uint16_t bankMap, const TunnelTerminationTcamTable* table,
                     const TunnelTerminationActionTable* actions, TcamEntryTest test, Velk::FapType,
                     Visit&& visit) {
   std::uint16_t actionsOf = 0xffff;
   TcamActionBank bankActions;
   walkTcamBankEntries(bankMap, table, test,
                       [&](const TunnelTerminationTcamTable::Bank& entries, std::uint8_t bank,
                           std::uint32_t index) {
                          if (bank != actionsOf) {
                             actionsOf = bank;
                             bankActions = detail::actionBank(actions, bank);
                          }
                          visit(bank, index, entries.template read<T>(index), bankActions);
                       });
}

// The paired walk of the extended IPv6 VRF-selection TCAM: banks in pairs
// (0, 1) ... (10, 11), the key of an entry in the even bank and its action at
// the same index of the odd bank. visit(evenBank, index, entry, actions) for
// every valid key, actions those of the odd bank. A pair whose even bank is
// granted without its odd bank is grant data the walk cannot use: it is
// skipped after a level-0 trace of fn.
template <class Visit>
void walkTcamBankPairs(std::uint16_t bankMap, const Ip6VrfSelectionTcamTable* table,
                       const Ip6VrfSelectionActionTable* actions, Velk::FapType, const char* fn,
                       Visit&& visit) {
   if (!table || !bankMap) return;
   const std::uint32_t n = table->entriesPerBank();
   for (unsigned b = 0; b < tcamBankCount; b += 2) {
      if (!(bankMap & (1u << b))) continue;
      if (!(bankMap & (1u << (b + 1)))) {
         VELK_TRACE(0, fn << ": ( 1 << ( bank + 1 ) ) & bankMap does not hold for bank " << b
                          << ", bank map " << bankMap << "; the pair is skipped");
         continue;
      }
      const auto bank = static_cast<std::uint16_t>(b);
      const Ip6VrfSelectionTcamTable::Bank keys = table->bank(bank);
      const TcamActionBank pairActions =
          detail::actionBank(actions, static_cast<std::uint16_t>(b + 1));
      for (std::uint32_t i = 0; i < n; ++i) {
         const Ip6VrfSelectionTcamEntry entry = keys.read(i);
         if (entry.valid()) visit(bank, i, entry, pairActions);
      }
   }
}

}  // namespace Hardware::VelkTunnel
