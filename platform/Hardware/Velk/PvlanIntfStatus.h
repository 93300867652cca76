#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// Private-VLAN interface statuses.
class PvlanIntfStatus : public Pindle::Node {
   PINDLE_HANDLES(PvlanIntfStatus)
};

}  // namespace Hardware::Velk
