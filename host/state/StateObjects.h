#pragma once
// The objects a state file can give the entity, one row each: the key in the
// file, which is the construction parameter it is handed in as, the type the
// plug-in expects there, the reader that makes it and what it reads back as.
// The top-level keys, the parsing, the lookup and velk-show's "state"
// operation all come from this one table.
//
// Adding an object: a reader and its read-back in host/state/<Object>.cpp,
// their declarations and row in StateObjects.cpp, and its section in
// docs/state-file.md (table order).

#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "Pindle/Node.h"
#include "Pindle/Ptr.h"
#include "state/JsonNode.h"

namespace velkshow {

// Reads the object from its node; throws StateError for a bad value.
using ObjectReader = Pindle::Ptr<Pindle::Node> (*)(const JsonNode& node);
// The object as its accessors give it, in the keys of its state-file form.
using ObjectShow = nlohmann::json (*)(const Pindle::Node& object);

struct StateObject {
   std::string_view name;  // key in the file and construction parameter name
   std::string_view type;  // the parameter's type as the plug-in's record names it
   ObjectReader read;
   ObjectShow show;
};

// In the order the state file documents them.
std::span<const StateObject> stateObjects() noexcept;
// The row of a construction parameter; null when the state file cannot give it.
const StateObject* stateObject(std::string_view name) noexcept;

}  // namespace velkshow
