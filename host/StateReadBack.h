#pragma once
// velk-show's "state" operation: what a state file reads back as. Each object
// through its own accessors (StateObjects.h), the in-LIF entries the file lists
// through the chunk the entity would attach.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <span>

#include "StateFile.h"

namespace velkshow {

// The host's own operation, answered without the plug-in.
inline constexpr const char* stateOperation = "state";

// One document: a member per object the file gives, in the keys of its
// state-file form, and "shadows" with "aradLif" when the file gives that table.
// chunk is the state's shadows as layOutChunk lays them out.
nlohmann::json stateReadBack(const State& state, std::span<const std::byte> chunk);

}  // namespace velkshow
