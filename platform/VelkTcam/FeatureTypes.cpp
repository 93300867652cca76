/*
 * Translates InLIF feature numbers to names and back through one table, searched from the start in
 * both directions.
 */
#include "VelkTcam/FeatureTypes.h"

#include <charconv>

namespace VelkTcam {

namespace {

struct FeatureName {
   std::uint8_t type;
   const char* name;
};

// The numbers have gaps, such as 17 and 28, so a number is not an index into the table. Names and
// numbers must stay unique, as the first match wins.
constexpr FeatureName featureNames[] = {
    {0, "inLifBi"},         {1, "inLifAgs"},       {2, "inLifAgsIgIf"}, {3, "inLifAgsSvi"},
    {4, "inLifAgsBp"},      {5, "inLifArp"},       {6, "inLifBf"},      {7, "inLifCpu"},
    {8, "inLifDs"},         {9, "inLifDm"},        {10, "inLifEsi"},    {11, "inLifEsiTunnelId"},
    {12, "inLifFs"},        {13, "inLifPolicerB"}, {14, "inLifGip"},    {15, "inLifPolicerA"},
    {16, "inLifDip"},       {18, "inLifL2P"},      {19, "inLifL2Sub"},  {20, "inLifMac"},
    {21, "inLifMe1"},       {22, "inLifMe2"},      {23, "inLifNdVlan"}, {24, "inLifV4"},
    {25, "inLifV6"},        {26, "inLifPbr"},      {27, "inLifPvlan"},  {29, "inLifQos"},
    {30, "inLifV4R"},       {31, "inLifV6R"},      {32, "inLifSft"},    {33, "inLifSgsc"},
    {34, "inLifSflowFilt"}, {35, "inLifSflow"},    {36, "inLifL2Sc"},   {38, "inLifV6TunnelAcl"},
    {40, "inLifQbp"},       {41, "inLifUlv"},      {43, "inLifVer"},    {44, "inLifVrf"},
};

}  // namespace

std::string stringValue(InLifFeatureType type) {
   const auto n = static_cast<std::uint8_t>(type);
   for (const FeatureName& f : featureNames) {
      if (f.type == n) return f.name;
   }
   // For 17 this gives inLifFeature17, a form the parser below does not take back; it takes the
   // plain number 17.
   return "inLifFeature" + std::to_string(n);
}

std::optional<InLifFeatureType> inLifFeatureTypeFromString(std::string_view text) noexcept {
   for (const FeatureName& f : featureNames) {
      if (text == f.name) return static_cast<InLifFeatureType>(f.type);
   }
   unsigned n = 0;
   const char* end = text.data() + text.size();
   auto [p, ec] = std::from_chars(text.data(), end, n);
   // Comparing p with end refuses trailing text such as 24x, and the bound of 255 keeps the cast
   // to the 8-bit enum from turning 256 into 0. A number without a name is accepted.
   if (text.empty() || ec != std::errc() || p != end || n > 255) return std::nullopt;
   return static_cast<InLifFeatureType>(n);
}

}  // namespace VelkTcam
