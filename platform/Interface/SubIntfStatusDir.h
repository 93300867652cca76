#pragma once
#include "Pindle/Ptr.h"

namespace Interface {

// Sub-interface statuses (forwarding model, operational state) by interface id.
class SubIntfStatusDir : public Pindle::Node {
   PINDLE_HANDLES(SubIntfStatusDir)
};

}  // namespace Interface
