#include "LabSpec.h"

#include <stdexcept>

namespace velklab {

LabSpec fullLab() {
   LabSpec s;
   s.name = "full";
   s.semEntries = 262144;
   s.inLifsPerBank = 131072;
   s.tpids = 65536;
   s.subIntfs = 16384;
   s.tcamEntriesPerBank = 4096;
   s.vxlanVnis = 16384;
   s.vxlanIpv4Vteps = 16384;
   s.vxlanIpv6Vteps = 16384;
   s.vxlanIpv6HighParts = 256;
   s.vxlanIsidVsis = 32768;
   s.vxlanEsemVsis = 16384;
   s.ppmcEntriesPerFap = 65536;
   return s;
}

LabSpec smallLab() {
   LabSpec s = fullLab();
   s.name = "small";
   s.semEntries /= smallDivisor;
   s.inLifsPerBank /= smallDivisor;
   s.tpids /= smallDivisor;
   s.subIntfs /= smallDivisor;
   s.tcamEntriesPerBank /= smallDivisor;
   s.vxlanVnis /= smallDivisor;
   s.vxlanIpv4Vteps /= smallDivisor;
   s.vxlanIpv6Vteps /= smallDivisor;
   s.vxlanIpv6HighParts /= smallDivisor;
   s.vxlanIsidVsis /= smallDivisor;
   s.vxlanEsemVsis /= smallDivisor;
   s.ppmcEntriesPerFap /= smallDivisor;
   return s;
}

LabSpec labNamed(const std::string& name) {
   if (name == "full") return fullLab();
   if (name == "small") return smallLab();
   throw std::invalid_argument("no lab \"" + name + "\" (full or small)");
}

}  // namespace velklab
