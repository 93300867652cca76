#pragma once
// The printer of the PPMC table's Layer-2 label-sharing entries.
//
// An entry of the "ppmc" table (generic layout, HwTableBase.h) is four words:
//   word 0  bit 0: valid; the other bits are not read
//   word 1  the entry's key
//   word 2  QoS label (bits 0-15), ACL label (bits 16-31)
//   word 3  PBR label (bits 0-15); the other bits are not read
// Shorter entries read zero past their end.

#include <array>
#include <cstdint>
#include <functional>

#include "Hardware/Velk/PpmcTable.h"
#include "Hardware/Velk/Types.h"
#include "Pindle/Node.h"
#include "Pindle/Ptr.h"
#include "porlet/Printer.h"

namespace Hardware::Velk {

inline constexpr std::uint32_t ppmcEntryWords = 4;
inline constexpr std::uint32_t ppmcEntrySize = 4 * ppmcEntryWords;

struct PpmcEntry {
   bool valid = false;
   std::uint32_t key = 0;
   std::uint16_t qosLabel = 0;
   std::uint16_t aclLabel = 0;
   std::uint16_t pbrLabel = 0;
   friend bool operator==(const PpmcEntry&, const PpmcEntry&) = default;
};

PpmcEntry ppmcEntry(const std::array<std::uint32_t, ppmcEntryWords>& words) noexcept;

class PpmcLabelSharingCliHelper : public Pindle::Node {
   PINDLE_HANDLES(PpmcLabelSharingCliHelper)

   // A null table is an empty one.
   explicit PpmcLabelSharingCliHelper(PpmcTable::PtrConst table) noexcept
       : table_(std::move(table)) {}

   const PpmcTable::PtrConst& table() const noexcept { return table_; }

   // Writes the valid entries of every FAP (ascending FAP id, then index) into
   // the printer's open dictionary: text, a header line and a row each; JSON,
   // one entry each under "<fap>:<index>". A FAP the table lists twice is
   // printed once. Throws nothing for what the table holds.
   virtual void printLabelSharingPpmcHelper(porlet::Printer& printer) const;

private:
   PpmcTable::PtrConst table_;
};

// The printer over the table; never null.
PpmcLabelSharingCliHelper::Ptr ppmcLabelSharingCliHelperFactory(const PpmcTable::PtrConst& table);

// What the factory makes the printer with: empty for the platform's own. Tests
// put a double of the printer in its place; returns the maker it replaces.
using PpmcLabelSharingCliHelperMaker =
    std::function<PpmcLabelSharingCliHelper::Ptr(const PpmcTable::PtrConst&)>;
PpmcLabelSharingCliHelperMaker ppmcLabelSharingCliHelperMakerIs(
    PpmcLabelSharingCliHelperMaker maker);

}  // namespace Hardware::Velk
