#pragma once
// The switch's state as velk-show reads it from a state file (docs/state-file.md):
// the configuration and status objects handed to the entity, by construction
// parameter name (host/state/StateObjects.h), and the hardware-table shadows.

#include <map>
#include <string>
#include <string_view>

#include "Pindle/Node.h"
#include "Pindle/Ptr.h"
#include "state/JsonNode.h"
#include "state/Shadows.h"

namespace velkshow {

struct State {
   // By construction parameter name; only those the file gives.
   std::map<std::string, Pindle::Ptr<Pindle::Node>, std::less<>> objects;
   ShadowState shadows;

   // The object handed in as that construction parameter; null when the file has none.
   const Pindle::Node* object(std::string_view parameter) const noexcept;
};

// Reads and checks the whole file; throws StateError.
State readStateFile(const std::string& file);
// The same for text already read; `file` names it in messages.
State parseState(std::string_view text, const std::string& file);

}  // namespace velkshow
