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
   return s;
}

LabSpec labDividedBy(std::uint32_t divisor, std::string name) {
   LabSpec s = fullLab();
   s.name = std::move(name);
   s.semEntries /= divisor;
   s.inLifsPerBank /= divisor;
   s.tpids /= divisor;
   s.isemRequests /= divisor;
   s.isemEntries /= divisor;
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
