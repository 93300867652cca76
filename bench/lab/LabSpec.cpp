/*
 * Builds the lab sizes: fullLab sets the largest ones, labDividedBy scales a copy of them down,
 * and labNamed picks a lab by its exact name. Sizes that fullLab leaves alone keep the defaults of
 * LabSpec.
 */
#include "LabSpec.h"

#include <stdexcept>

namespace velklab {

LabSpec fullLab() {
   LabSpec s;
   s.name = "full";
   s.semEntries = 262144;
   s.inLifsPerBank = 131072;
   s.tpids = 65536;
   s.isemRequests = 65536;
   s.isemEntries = 262144;
   s.subIntfs = 16384;
   s.tcamEntriesPerBank = 4096;
   s.vxlanVnis = 16384;
   s.vxlanIpv4Vteps = 16384;
   s.vxlanIpv6Vteps = 16384;
   s.vxlanIpv6HighParts = 256;
   s.vxlanIsidVsis = 32768;
   s.vxlanEsemVsis = 16384;
   s.ppmcEntriesPerFap = 65536;
   s.pvlanSecondaryVlans = 2048;
   s.iveProfiles = 64;
   s.eveProfiles = 1024;
   return s;
}

LabSpec labDividedBy(std::uint32_t divisor, std::string name) {
   LabSpec s = fullLab();
   s.name = std::move(name);
   // A size set in fullLab must be divided here too, or smaller labs keep it whole. Division
   // rounds down: 64 IVE profiles become 1 at divisor 64 and 0 at a larger one. The divisor must
   // not be 0. FAP counts and bank lists are not scaled.
   s.semEntries /= divisor;
   s.inLifsPerBank /= divisor;
   s.tpids /= divisor;
   s.isemRequests /= divisor;
   s.isemEntries /= divisor;
   s.subIntfs /= divisor;
   s.tcamEntriesPerBank /= divisor;
   s.vxlanVnis /= divisor;
   s.vxlanIpv4Vteps /= divisor;
   s.vxlanIpv6Vteps /= divisor;
   s.vxlanIpv6HighParts /= divisor;
   s.vxlanIsidVsis /= divisor;
   s.vxlanEsemVsis /= divisor;
   s.ppmcEntriesPerFap /= divisor;
   s.pvlanSecondaryVlans /= divisor;
   s.pvlanIntfStatuses /= divisor;
   s.iveProfiles /= divisor;
   s.eveProfiles /= divisor;
   return s;
}

LabSpec smallLab() {
   return labDividedBy(smallDivisor, "small");
}

LabSpec labNamed(const std::string& name) {
   if (name == "full") return fullLab();
   if (name == "small") return smallLab();
   throw std::invalid_argument("no lab \"" + name + "\" (full or small)");
}

}  // namespace velklab
