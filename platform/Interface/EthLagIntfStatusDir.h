#pragma once
#include "Pindle/Ptr.h"

namespace Interface {

// Ethernet and port-channel interface statuses, with port-channel members.
class EthLagIntfStatusDir : public Pindle::Node {
   PINDLE_HANDLES(EthLagIntfStatusDir)
};

}  // namespace Interface
