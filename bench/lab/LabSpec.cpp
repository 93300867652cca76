#include "LabSpec.h"

#include <stdexcept>

namespace velklab {

LabSpec fullLab() {
   LabSpec s;
   s.name = "full";
   s.semEntries = 262144;
   s.inLifsPerBank = 131072;
   s.tpids = 65536;
   return s;
}

LabSpec smallLab() {
   LabSpec s = fullLab();
   s.name = "small";
   s.semEntries /= smallDivisor;
   s.inLifsPerBank /= smallDivisor;
   s.tpids /= smallDivisor;
   return s;
}

LabSpec labNamed(const std::string& name) {
   if (name == "full") return fullLab();
   if (name == "small") return smallLab();
   throw std::invalid_argument("no lab \"" + name + "\" (full or small)");
}

}  // namespace velklab
