#pragma once
// The VLAN-editing profiles of a port: 32-bit numbers the agent assigns.

#include <cstdint>
#include <string>

namespace Hardware::Velk {

enum class IveProfile : std::uint32_t {};
enum class EveProfile : std::uint32_t {};

// The platform's names of the profiles.
std::string stringValue(IveProfile profile);
std::string stringValue(EveProfile profile);

}  // namespace Hardware::Velk
