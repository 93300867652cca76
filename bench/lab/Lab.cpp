#include "Lab.h"

#include "LabParts.h"

namespace velklab {

namespace {

const LabPart* const parts[] = {
    &velkSystemStatusPart,    &mdbStatusPart,          &globalTpidProfileConfigPart,
    &subIntfConfigDirPart,    &subIntfStatusDirPart,   &ethLagIntfStatusDirPart,
    &vlanDomainStatusPart,    &bridgingConfigPart,     &subIntfOutLifStatusPart,
    &tcamSharingConfigPart,   &tcamGrantStatusPart,    &vxlanControllerConfigPart,
    &vlanToVniMapConfigPart,  &srv6EndpointConfigPart, &sidToSoidMapConfigPart,
    &counterEngineStatusPart, &srv6CountersTablePart};

}  // namespace

Lab makeLab(const LabSpec& spec) {
   Lab lab;
   lab.spec = spec;
   for (const LabPart* p : parts) p->make(spec, lab);
   layOutChunk(spec, lab);
   return lab;
}

void writeStateFile(const Lab& lab, std::ostream& out) {
   out << "{\n  \"description\": \"The " << lab.spec.name << " lab of velk-lab\"";
   for (const LabPart* p : parts) {
      out << ",\n  \"" << p->name << "\": ";
      if (!p->writeState(lab, out)) out << "null";
   }
   out << "\n}\n";
}

}  // namespace velklab
