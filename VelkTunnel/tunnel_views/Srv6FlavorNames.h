#pragma once
// The SRv6 end-behaviour flavours in the order the endpoint views list them,
// with their JSON keys and text names.

#include <array>
#include <cstdint>
#include <string>

#include "Srv6/EndBehaviorFlavors.h"
#include "porlet/Printer.h"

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

// The set flavours as JSON members, key: true, in one printer call (a view
// of many SIDs spends its time in the calls); none, no call.
inline void addSrv6FlavorsJson(porlet::Printer& p, Srv6::EndBehaviorFlavors flavors) {
   std::array<const char*, std::size(srv6FlavorNames)> keys{};
   int n = 0;
   for (const Srv6FlavorName& f : srv6FlavorNames) {
      if (flavors.has(f.bit)) keys[static_cast<std::size_t>(n++)] = f.key;
   }
   if (n == 0) return;
   for (std::size_t i = static_cast<std::size_t>(n); i < keys.size(); ++i) keys[i] = "";
   p.addAttributesJson(n, porlet::BoolAttrInfo(keys[0], true), porlet::BoolAttrInfo(keys[1], true),
                       porlet::BoolAttrInfo(keys[2], true), porlet::BoolAttrInfo(keys[3], true),
                       porlet::BoolAttrInfo(keys[4], true));
}

}  // namespace Hardware::VelkTunnel
