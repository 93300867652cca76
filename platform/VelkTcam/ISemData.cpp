/*
 * Cuts labels out of an ISEM value by the offset and width that the layout gives for a feature,
 * and maps qualifier numbers to short names and back.
 */
#include "VelkTcam/ISemData.h"

#include <iterator>

namespace VelkTcam {

std::uint16_t ISemData::getValueNoCheck(ISemFeatureType feature) const noexcept {
   auto i = layout_.find(feature);
   // A null handle stored in the layout reads 0, just like a missing feature.
   if (i == layout_.end() || !i->second) return 0;
   const unsigned offset = i->second->offset();
   const unsigned width = i->second->width();
   // Shifting a 64-bit value by 64 or more is undefined, so such an offset reads 0.
   if (offset >= 64) return 0;
   // With value 0xABCD, offset 4 and width 8, the mask is 0xff and the label 0xBC. Widths of 64
   // and up take their own branch to avoid the undefined shift.
   const std::uint64_t mask = width >= 64 ? ~0ull : (1ull << width) - 1;
   return static_cast<std::uint16_t>((value_ >> offset) & mask);
}

TcamShareQualInfo::PtrConst ISemData::tcamShareQualInfoNoCheck(ISemFeatureType feature) const {
   auto i = layout_.find(feature);
   return i == layout_.end() ? nullptr : i->second;
}

namespace {

struct QualName {
   TcamQualifier qualifier;
   const char* name;
};

constexpr QualName qualNames[] = {
    {1, "QosLbl"},
    {2, "PbrLbl"},
    {3, "V4Lbl"},
    {4, "V6Lbl"},
    {5, "V6EgLbl"},
    {6, "FlowLbl"},
    {7, "UserLbl0"},
    {8, "UserLbl1"},
    // The qualifiers of the InLIF data.
    {20, "InLifV4Lbl"},
    {21, "InLifV6Lbl"},
    {22, "InLifQosLbl"},
    {23, "InLifPbrLbl"},
    {24, "InLifMacLbl"},
    {25, "InLifGipLbl"},
    {26, "InLifL2pLbl"},
    {27, "InLifMeterA"},
    {28, "InLifMeterB"},
    {29, "InLifSflow"},
    {30, "InLifUserLbl"},
};

}  // namespace

const char* TcamQualifierName::tcamShareQualShortName(TcamQualifier qualifier) noexcept {
   for (const QualName& q : qualNames) {
      if (q.qualifier == qualifier) return q.name;
   }
   return "Unknown";
}

bool TcamQualifierName::tcamShareQualFromShortName(const std::string& name,
                                                   TcamQualifier& out) noexcept {
   for (const QualName& q : qualNames) {
      if (name == q.name) {
         out = q.qualifier;
         return true;
      }
   }
   // out keeps its earlier value here, so callers must check the result first.
   return false;
}

}  // namespace VelkTcam
