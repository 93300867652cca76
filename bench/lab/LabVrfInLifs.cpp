/*
 * Fills a bank of in-LIFs with VRF-selection entries at a regular stride and decoys between them.
 * The writer asks for an entry at each index, and the entry's kind, type and VRFs follow from the
 * spec and that index alone.
 */
#include "LabVrfInLifs.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

constexpr std::uint16_t noVrf = 0xffff;

// 0 means that nothing is kept, and callers must test for it before dividing.
std::uint32_t keptStride(const LabSpec& spec) {
   return spec.vrfSelectionInLifs ? spec.inLifsPerBank / spec.vrfSelectionInLifs : 0;
}

}  // namespace

bool vrfInLifKept(const LabSpec& spec, std::uint32_t index) {
   const std::uint32_t stride = keptStride(spec);
   // The last test drops surplus multiples: 3 kept of 10 gives stride 3 and indexes 0, 3 and 6,
   // but not 9.
   return stride && index % stride == 0 && index / stride < spec.vrfSelectionInLifs;
}

AradLifEntry vrfInLifEntry(const LabSpec& spec, std::uint32_t index) {
   if (!vrfInLifKept(spec, index)) {
      const std::uint32_t decoys[] = {21, 29, 32};
      return AradLifEntry(decoys[index % 3], {index, index, 0, 0, 0});
   }
   // With stride 3, index 6 is the third kept entry and gets type 30, lemVrf 6, no teVrf (6 % 5 is
   // 1) and fallbackVrf 7.
   const std::uint32_t types[] = {20, 28, 30, 31};
   LifVrfSelection v;
   v.lemVrf = index % 7 == 3 ? noVrf : static_cast<std::uint16_t>(index % 4096);
   v.teVrf = index % 5 == 1 ? noVrf : static_cast<std::uint16_t>((index * 3) % 4096);
   v.fallbackVrf = index % 11 == 2 ? noVrf : static_cast<std::uint16_t>(1 + index % 100);
   v.inLifProfile = static_cast<std::uint8_t>(index);
   // Bits beside the fields, which the view must not read.
   return AradLifEntry(types[index / keptStride(spec) % 4],
                       {index, v.dword1() | std::uint64_t{0xa5} << 56, index, 0, 0});
}

void vrfInLifsIs(const LabSpec& spec, AradIhpLifTableWriter& lifs) {
   if (!spec.vrfSelectionInLifs) return;
   for (std::uint32_t i = 0; i < spec.inLifsPerBank; ++i)
      lifs.lifEntryIs(VelkLifIndex(i, vrfInLifBank), vrfInLifEntry(spec, i));
}

}  // namespace velklab
