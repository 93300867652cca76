// showTpid's objects: the global TPID profile with spec.tpids registrations.
#include "LabEntries.h"
#include "LabParts.h"

namespace velklab {

namespace {

void makeTpids(const LabSpec& spec, Lab& lab) {
   auto config = Pindle::make<Hardware::Velk::GlobalTpidProfileConfig>();
   // With spec.tpids at 0 the loop adds nothing, yet the lab still gets a config, so writeTpids
   // prints an empty list instead of returning false.
   for (std::uint32_t i = 0; i < spec.tpids; ++i) {
      const Hardware::Velk::GlobalTpidInfo t = tpidEntry(i);
      config->tpidInfoIs(t.tpid, t);
   }
   lab.globalTpidProfileConfig = config;
}

bool writeTpids(const Lab& lab, std::ostream& out) {
   if (!lab.globalTpidProfileConfig) return false;
   out << "{\"tpidInfo\": [";
   const char* comma = "";
   for (const auto& [tpid, info] : lab.globalTpidProfileConfig->tpidInfo()) {
      // Converting to unsigned prints the index as digits even if its type is character-sized.
      out << comma << "{\"tpid\": " << info.tpid << ", \"index\": " << unsigned{info.index} << "}";
      comma = ",\n    ";
   }
   out << "]}";
   return true;
}

}  // namespace

const LabPart globalTpidProfileConfigPart{"globalTpidProfileConfig", makeTpids, writeTpids};

}  // namespace velklab
