#pragma once
// The lab's parts, each in a file of its own; Lab.cpp lists them in state-file order.

#include "Lab.h"

namespace velklab {

extern const LabPart velkSystemStatusPart;         // LabSystem.cpp
extern const LabPart mdbStatusPart;                // LabSystem.cpp
extern const LabPart globalTpidProfileConfigPart;  // LabTpids.cpp
extern const LabPart subIntfConfigDirPart;         // LabLabelSharing.cpp
extern const LabPart vlanDomainStatusPart;         // LabLabelSharing.cpp
extern const LabPart tcamSharingConfigPart;        // LabLabelSharing.cpp

// The chunk: the in-LIF table, then the exact-match region (LabChunk.cpp).
void layOutChunk(const LabSpec& spec, Lab& lab);

}  // namespace velklab
