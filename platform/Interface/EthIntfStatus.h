#pragma once
#include "Pindle/Ptr.h"
#include "Zonet/IntfId.h"

namespace Interface {

// An Ethernet interface's status, as a port-channel member.
class EthIntfStatus : public Pindle::Node {
   PINDLE_HANDLES(EthIntfStatus)

   explicit EthIntfStatus(const Zonet::IntfId& intfId) noexcept : intfId_(intfId) {}

   const Zonet::IntfId& intfId() const noexcept { return intfId_; }

private:
   Zonet::IntfId intfId_;
};

}  // namespace Interface
