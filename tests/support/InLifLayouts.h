#pragma once
// InLIF data layouts of a TCAM for the parser's tests: qualifiers by feature
// type, with their bit offsets and widths.

#include <cstdint>
#include <vector>

#include "Pindle/Ptr.h"
#include "VelkTcam/InLifData.h"

namespace velktest {

struct Qual {
   unsigned type;
   std::uint16_t offset;
   std::uint16_t width;
};

inline VelkTcam::InLifData inLifLayout(const std::vector<Qual>& quals) {
   VelkTcam::InLifData::Layout l;
   for (const Qual& q : quals) {
      l[static_cast<VelkTcam::InLifFeatureType>(q.type)] =
          Pindle::make<VelkTcam::TcamShareQualInfo>(1, q.offset, q.width);
   }
   return VelkTcam::InLifData(l);
}

// The default parser's nine features where the default layout puts them.
inline VelkTcam::InLifData defaultInLifLayout() {
   return inLifLayout({{24, 0, 10},
                       {25, 10, 10},
                       {29, 20, 10},
                       {26, 30, 15},
                       {20, 45, 19},
                       {15, 0, 18},
                       {18, 37, 5},
                       {13, 44, 12},
                       {35, 55, 1}});
}

}  // namespace velktest
