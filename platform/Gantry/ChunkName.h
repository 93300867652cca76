#pragma once
// Names of shadow chunks. The name comes from the host and becomes a shared-memory
// object name or a file name: it must not change which object is opened beyond the
// name itself, so only [A-Za-z0-9._-], 1 to 200 characters, and not "." or "..".

#include <cstddef>
#include <string_view>

namespace Gantry {

inline constexpr std::size_t chunkNameMaxLength = 200;

bool isValidChunkName(std::string_view name) noexcept;

}  // namespace Gantry
