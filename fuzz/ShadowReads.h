#pragma once
// Reads the shadows that doInit built the way the views do: every entry of the
// bound tables, every GLEM slot, the exact-match walks and keyed lookups.

#include <cstdint>
#include <span>

#include "VelkTunnel/Cli/CliHelper.h"

namespace velkfuzz {

// Every entry of every bound hardware table, on every FAP it lists.
void readHwTables(const Hardware::VelkTunnel::CliHelper& entity);

// populateGlemTables over the whole GLEM shadow, then the slot past its end.
void readGlem(Hardware::VelkTunnel::CliHelper& entity);

// Every exact-match table walked in each FAP form, with and without a prefix
// filter, and looked up on walked keys and on keys made from extra (the fuzz
// input's own bytes).
void readSem(const Hardware::VelkTunnel::CliHelper& entity, std::span<const std::uint8_t> extra);

}  // namespace velkfuzz
