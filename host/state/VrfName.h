#pragma once
// A VRF name of the state file: text of at most L3::vrfNameMaxLength bytes.

#include "L3/VrfName.h"
#include "state/JsonNode.h"

namespace velkshow {

inline L3::VrfName readVrfName(const JsonNode& n) {
   std::string name = n.string();
   if (name.size() > L3::vrfNameMaxLength) n.fail("a VRF name is at most 100 bytes");
   return name;
}

}  // namespace velkshow
