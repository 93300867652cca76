#pragma once
// The SRv6 end-behaviour flavours in the order the endpoint views list them,
// with their JSON keys and text names.

#include <array>
#include <cstdint>
#include <string>

#include "Srv6/EndBehaviorFlavors.h"

namespace Hardware::VelkTunnel {

struct Srv6FlavorName {
   std::uint8_t bit;
   const char* key;
   const char* text;
};

inline constexpr Srv6FlavorName srv6FlavorNames[] = {
    {Srv6::EndBehaviorFlavors::psp, "psp", "PSP"},
    {Srv6::EndBehaviorFlavors::usp, "usp", "USP"},
    {Srv6::EndBehaviorFlavors::usd, "usd", "USD"},
    {Srv6::EndBehaviorFlavors::nextCsid, "nextCsid", "NEXT-CSID"},
    {Srv6::EndBehaviorFlavors::nextOnlyCsid, "nextOnlyCsid", "NEXT-ONLY-CSID"},
};

// The text names of the set flavours joined by ", "; empty when none is set.
// The bits past the five flavours name nothing.
inline const std::string& srv6FlavorText(Srv6::EndBehaviorFlavors flavors) {
   static const std::array<std::string, 32> texts = [] {
      std::array<std::string, 32> t;
      for (unsigned set = 0; set < t.size(); ++set) {
         for (const Srv6FlavorName& f : srv6FlavorNames) {
            if (!(set & f.bit)) continue;
            if (!t[set].empty()) t[set] += ", ";
            t[set] += f.text;
         }
      }
      return t;
   }();
   return texts[flavors.value() & 0x1f];
}

// The member "flavors": the submodel with the set flavours as members, key:
// true, in JSON form; made once for each set.
inline const std::string& srv6FlavorsJson(Srv6::EndBehaviorFlavors flavors) {
   static const std::array<std::string, 32> texts = [] {
      std::array<std::string, 32> t;
      for (unsigned set = 0; set < t.size(); ++set) {
         t[set] = "\"flavors\":{";
         const char* comma = "";
         for (const Srv6FlavorName& f : srv6FlavorNames) {
            if (!(set & f.bit)) continue;
            t[set] = t[set] + comma + "\"" + f.key + "\":true";
            comma = ",";
         }
         t[set] += "}";
      }
      return t;
   }();
   return texts[flavors.value() & 0x1f];
}

}  // namespace Hardware::VelkTunnel
