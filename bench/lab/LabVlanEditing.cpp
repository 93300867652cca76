// The VLAN-editing profile views' objects: iveProfiles IVE profiles of 34 tag
// formats over 128 IVEC formats, and the EVEC entries of eveProfiles EVE
// profiles of 32 tag formats in both FAP modes, over 256 EVEC formats.
#include <ostream>

#include "LabParts.h"

namespace velklab {

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::EveProfile;
using Hardware::Velk::IveProfile;

constexpr std::uint8_t iveTagFormats = 34;
// Numbered 1 to 32 in makeEve, unlike the IVE tag formats, which start at 0.
constexpr std::uint8_t eveTagFormats = 32;
// Ids 0 to 255 exactly fill the 8-bit EVEC index and the 8 bits that formatOf splits; more would
// repeat both.
constexpr std::uint32_t evecFormats = 256;

// Makes both the IVECT and the IVEC table, since the second part's maker does nothing. Without IVE
// profiles both stay unset and their writers return false.
void makeIve(const LabSpec& spec, Lab& lab) {
   if (spec.iveProfiles == 0) return;
   auto ivect = Pindle::make<IvectEntries>("ivect");
   auto ivec = Pindle::make<IvecEntries>("ivec");
   for (std::uint32_t p = 0; p < spec.iveProfiles; ++p) {
      for (std::uint8_t f = 0; f < iveTagFormats; ++f) {
         // Runs through 0 to 128 and starts again. Profile 3, tag format 26 gives 3 x 34 + 26 =
         // 128, an index for which the loop below makes no IVEC format, so a reader of both tables
         // must cope with a lookup that finds nothing.
         ivect->ivecIndexIs({IveProfile{p}, f},
                            static_cast<std::uint16_t>((p * iveTagFormats + f) % 129));
      }
   }
   for (std::uint32_t i = 0; i < 128; ++i) {
      const auto b = static_cast<std::uint8_t>(i);
      // The different moduli keep each field small and make neighbouring formats differ. Index 5
      // gives 2, 1, 0, 1, 5, 5, 1, 0 in the order of the initializer.
      ivec->ivecFormatIs(Hardware::Velk::IvecIndex(i),
                         {static_cast<std::uint8_t>(b % 3), static_cast<std::uint8_t>(b % 4),
                          static_cast<std::uint8_t>(b % 5), static_cast<std::uint8_t>(b % 2), i % 6,
                          i % 7, i % 4, i % 5});
   }
   lab.ivectTable = ivect;
   lab.ivecTable = ivec;
}

// Splits an id below 256 into three fields: bits 0 and 1, bits 2 to 4, and bits 5 to 7. Id 181
// gives 1, 5 and 5. No bit is dropped, so different ids give different formats, which matters
// because makeEve uses the format as the key of the mapping.
EvecFormat formatOf(std::uint32_t id) {
   EvecFormat f;
   f.tagsToRemove = static_cast<std::uint8_t>(id & 3);
   f.outerVidSource = (id >> 2) & 7;
   f.innerVidSource = id >> 5;
   return f;
}

// Makes the status and the mapping together, so that a format in a status entry is also a key in
// the mapping of the same FAP mode. Without EVE profiles both stay unset.
void makeEve(const LabSpec& spec, Lab& lab) {
   if (spec.eveProfiles == 0) return;
   auto status = Pindle::make<EvecStatus>();
   auto mapping = Pindle::make<EvecMapping>();
   for (std::uint8_t m = 0; m < 2; ++m) {
      auto formats = Pindle::make<FapModeEvecMapping>();
      for (std::uint32_t id = 0; id < evecFormats; ++id) {
         formats->evecFormatIs(formatOf(id), {static_cast<std::uint8_t>(id)});
      }
      mapping->fapModeEvecMappingIs(static_cast<EvecFapMode>(m), formats);
      // The test decrements p, so the body sees eveProfiles - 1 down to 0 and the unsigned counter
      // never wraps inside it.
      for (std::uint32_t p = spec.eveProfiles; p-- > 0;) {
         for (std::uint8_t f = 1; f <= eveTagFormats; ++f) {
            // Halving f gives tag formats 2 and 3 the same EVEC format, and adding m shifts the
            // choice between the modes. Profile 3, tag format 4, mode 1 gives id 3 + 2 + 1 = 6.
            // The remainder keeps the id among those mapped above.
            status->entryIs({static_cast<EvecFapMode>(m), EveProfile{p}, f},
                            {formatOf((p + f / 2 + m) % evecFormats)});
         }
      }
   }
   lab.evecStatus = status;
   lab.evecMapping = mapping;
}

// For parts whose object another part's maker has already set; creating one here would replace or
// duplicate that work.
void makeNothing(const LabSpec&, Lab&) {}

bool writeIvect(const Lab& lab, std::ostream& out) {
   if (!lab.ivectTable) return false;
   out << "{\"ivecIndex\": [";
   const char* comma = "";
   for (const auto& [key, index] : lab.ivectTable->ivecIndex()) {
      out << comma << "{\"profile\": " << static_cast<std::uint32_t>(key.profile)
          << ", \"tagFormat\": " << unsigned{key.tagFormat} << ", \"ivecIndex\": " << index << "}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

bool writeIvec(const Lab& lab, std::ostream& out) {
   if (!lab.ivecTable) return false;
   out << "{\"ivecFormat\": [";
   const char* comma = "";
   for (const auto& [index, f] : lab.ivecTable->ivecFormat()) {
      out << comma << "{\"ivecIndex\": " << index.value()
          << ", \"tagsToRemove\": " << unsigned{f.tagsToRemove}
          << ", \"tpidProfile\": " << unsigned{f.tpidProfile}
          << ", \"outerTpidIndex\": " << unsigned{f.outerTpidIndex}
          << ", \"innerTpidIndex\": " << unsigned{f.innerTpidIndex}
          << ", \"outerVidSource\": " << f.outerVidSource
          << ", \"innerVidSource\": " << f.innerVidSource
          << ", \"outerPcpDeiSource\": " << f.outerPcpDeiSource
          << ", \"innerPcpDeiSource\": " << f.innerPcpDeiSource << "}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

// Closes only the format's own object and returns the stream, so that callers can append further
// members or the closing brace of the enclosing object.
std::ostream& evecFormatJson(std::ostream& out, const EvecFormat& f) {
   return out << "{\"tagsToRemove\": " << unsigned{f.tagsToRemove}
              << ", \"innerPcpDeiSource\": " << f.innerPcpDeiSource
              << ", \"outerPcpDeiSource\": " << f.outerPcpDeiSource
              << ", \"innerVidSource\": " << f.innerVidSource
              << ", \"outerVidSource\": " << f.outerVidSource
              << ", \"innerTpidIndex\": " << unsigned{f.innerTpidIndex}
              << ", \"outerTpidIndex\": " << unsigned{f.outerTpidIndex}
              << ", \"reserved\": " << unsigned{f.reserved} << "}";
}

bool writeEvecStatus(const Lab& lab, std::ostream& out) {
   if (!lab.evecStatus) return false;
   out << "{\"entry\": [";
   const char* comma = "";
   for (const auto& [key, entry] : lab.evecStatus->entry()) {
      out << comma << "{\"mode\": " << static_cast<unsigned>(key.mode)
          << ", \"profile\": " << static_cast<std::uint32_t>(key.profile)
          << ", \"tagFormat\": " << unsigned{key.tagFormat} << ", \"evecFormat\": ";
      evecFormatJson(out, entry.evecFormat) << "}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

bool writeEvecMapping(const Lab& lab, std::ostream& out) {
   if (!lab.evecMapping) return false;
   out << "{\"fapModeEvecMapping\": [";
   const char* comma = "";
   for (const auto& [mode, formats] : lab.evecMapping->fapModeEvecMapping()) {
      out << comma << "{\"mode\": " << static_cast<unsigned>(mode) << ", \"evecFormat\": [";
      // Starts empty again for each mode, so that no inner list begins with a comma.
      const char* c = "";
      for (const auto& [format, entry] : formats->evecFormat()) {
         out << c << "{\"format\": ";
         evecFormatJson(out, format) << ", \"evecIndex\": " << unsigned{entry.evecIndex} << "}";
         c = ",\n      ";
      }
      out << "]}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

}  // namespace

const LabPart ivectTablePart{"ivectTable", makeIve, writeIvect};
// Has an object to write only once makeIve, the maker of the part above, has run on the same lab.
const LabPart ivecTablePart{"ivecTable", makeNothing, writeIvec};
const LabPart evecStatusPart{"evecStatus", makeEve, writeEvecStatus};
// Likewise depends on makeEve having run through evecStatusPart.
const LabPart evecMappingPart{"evecMapping", makeNothing, writeEvecMapping};

}  // namespace velklab
