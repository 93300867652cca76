/*
 * Builds a lab from its spec and writes its objects out as a JSON state file, both driven by one
 * table of parts. makeLab runs each part's make function on a shared Lab, then lays out the shadow
 * chunk from the result. writeStateFile walks the same table and asks each part for its section's
 * value. A new kind of object therefore needs just an entry in the table to take part in both.
 */
#include "Lab.h"

#include <sstream>

#include "LabParts.h"

namespace velklab {

namespace {

// The order is that of the make calls and of the file's sections. A part that uses another's
// object has to come after it.
const LabPart* const parts[] = {&velkSystemStatusPart,
                                &mdbStatusPart,
                                &globalTpidProfileConfigPart,
                                &subIntfConfigDirPart,
                                &subIntfStatusDirPart,
                                &ethLagIntfStatusDirPart,
                                &vlanDomainStatusPart,
                                &bridgingConfigPart,
                                &subIntfOutLifStatusPart,
                                &tcamSharingConfigPart,
                                &tcamGrantStatusPart,
                                &vxlanControllerConfigPart,
                                &vlanToVniMapConfigPart,
                                &routingHwRouteStatusPart,
                                &vrfToRifIndexMapConfigPart,
                                &srv6EndpointConfigPart,
                                &sidToSoidMapConfigPart,
                                &counterEngineStatusPart,
                                &srv6CountersTablePart,
                                &vtiStatusDirPart,
                                &vxlanVidToFidMapPart,
                                &fidClassToFidStatusPart,
                                &privateVlanStatusPart,
                                &ivectTablePart,
                                &ivecTablePart,
                                &evecStatusPart,
                                &evecMappingPart,
                                &evpnStatusPart,
                                &tcamSharingConfigInLifPart,
                                &inLifFeatureRequestInputDirPart,
                                &pmfInfoPart};

}  // namespace

Lab makeLab(const LabSpec& spec) {
   Lab lab;
   lab.spec = spec;
   for (const LabPart* p : parts) p->make(spec, lab);
   // Has to follow the parts, as the layout reads velkSystemStatus from the lab.
   layOutChunk(spec, lab);
   return lab;
}

void writeStateFile(const Lab& lab, std::ostream& out) {
   out << "{\n  \"description\": \"The " << lab.spec.name << " lab of velk-lab\"";
   // A section the lab has no object for is left out: the reader gives a null handle.
   for (const LabPart* p : parts) {
      // Buffered because the key may go out only once the part has reported a value. The
      // description comes first, so each section can lead with its comma.
      std::ostringstream value;
      if (p->writeState(lab, value)) out << ",\n  \"" << p->name << "\": " << value.str();
   }
   out << "\n}\n";
}

}  // namespace velklab
