#include "Hardware/VelkTunnel/FapRevProperties.h"

namespace Hardware::VelkTunnel {

// The revisions the chip family ships with; the LIF bases are the numbering
// each revision's exact-match results start from. Only Jericho2 keeps the
// out-AC data of a routed attachment circuit in its ESEM entry.
FapRevProperties::FapRevProperties()
    : gen3Properties_{{3, {0x4000}}, {5, {0x4000}}, {6, {0x8000}}},
      properties_{{Velk::fapTypeJericho, Pindle::make<Properties>(0)},
                  {Velk::fapTypeJericho2, Pindle::make<Properties>(1)}} {}

}  // namespace Hardware::VelkTunnel
