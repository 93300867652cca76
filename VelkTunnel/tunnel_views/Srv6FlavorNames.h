#pragma once
// The SRv6 end-behaviour flavours in the order the endpoint views list them,
// with their JSON keys and text names.

#include <cstdint>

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

}  // namespace Hardware::VelkTunnel
