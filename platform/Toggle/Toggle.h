#pragma once
// Feature toggles, read by name from a toggle file: a flat JSON object of
// toggle names to true/false or a number, e.g. {"J2VxlanBudNode": false}.
// The file lives in the directory named by VELK_TOGGLE_DIR (default /etc/velk).
// A missing file, a malformed file or an absent toggle gives the default.

#include <cstdint>
#include <string>
#include <string_view>

namespace Toggle {

inline constexpr const char* toggleDirVariable = "VELK_TOGGLE_DIR";
inline constexpr const char* defaultToggleDir = "/etc/velk";

std::uint32_t getToggleState(std::string_view toggle, std::string_view file, bool defaultState);

// The state a toggle file's text gives a toggle, or the default.
std::uint32_t toggleStateFromText(std::string_view text, std::string_view toggle,
                                  bool defaultState);

}  // namespace Toggle
