/*
 * Names a VLAN-editing profile by a prefix and its number, with a word in place of 0: IVE profile
 * 0 is iveProfileDefault, 7 is iveProfile7.
 */
#include "Hardware/Velk/VlanEditProfile.h"

namespace Hardware::Velk {

namespace {

std::string profileName(const char* prefix, std::uint32_t value) {
   if (value == 0) return std::string(prefix) + "Default";
   return prefix + std::to_string(value);
}

}  // namespace

std::string stringValue(IveProfile profile) {
   return profileName("iveProfile", static_cast<std::uint32_t>(profile));
}

std::string stringValue(EveProfile profile) {
   return profileName("eveProfile", static_cast<std::uint32_t>(profile));
}

}  // namespace Hardware::Velk
