#include "Hardware/VelkTunnel/FapRevProperties.h"

namespace Hardware::VelkTunnel {

// The revisions the chip family ships with; the LIF bases are the numbering
// each revision's exact-match results start from.
FapRevProperties::FapRevProperties()
    : gen3Properties_{{3, {0x4000}}, {5, {0x4000}}, {6, {0x8000}}} {}

}  // namespace Hardware::VelkTunnel
