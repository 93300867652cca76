#pragma once
// The pieces the ingress and egress VLAN-editing views share: the working
// map of profile to command index to tag formats, the row cells and the
// sections' order.

#include <cstdint>
#include <string>
#include <vector>

#include "Hardware/Velk/NameTypes.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::VelkTunnel::vlanEditing {

// Profile (all 32 bits) to command index to the tag formats that select it,
// each level in the order first met.
using IndexFormats = Vorn::HashMap2018<std::uint32_t, std::vector<Velk::VlanTagFormat>>;
using ProfileRows = Vorn::HashMap2018<std::uint32_t, IndexFormats>;

// The formats' names joined by ","; a format without a name raises
// std::out_of_range("_Map_base::at").
std::string tagFormatList(const std::vector<Velk::VlanTagFormat>& formats);

// "VS,PS,TI" of one tag.
std::string newTagCell(std::uint32_t vidSource, std::uint32_t pcpDeiSource,
                       std::uint32_t tpidIndex);

// The profile number and name on a profile's first row, 40 blanks on the others.
void appendProfileColumn(std::string& out, bool firstRow, std::uint32_t profile,
                         const std::string& name);

// The sections sorted byte-wise (by profile number, as each starts with it
// right-aligned) and joined.
std::string joinSections(std::vector<std::string>& sections);

}  // namespace Hardware::VelkTunnel::vlanEditing
