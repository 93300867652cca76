/*
 * Keeps two integer codes beside an interface id that is set at construction. The setters store
 * the value they are given without comparing it with the constants defined here.
 */
#pragma once
// One sub-interface's status: operational state and forwarding model.

#include <cstdint>

#include "Pindle/Ptr.h"
#include "Zonet/IntfId.h"

namespace Interface {

using IntfOperStatus = std::uint32_t;
inline constexpr IntfOperStatus intfOperUp = 1;

using IntfForwardingModel = std::uint8_t;
inline constexpr IntfForwardingModel intfForwardingModelBridged = 7;
inline constexpr IntfForwardingModel intfForwardingModelRouted = 8;

class SubIntfStatus : public Pindle::Node {
   PINDLE_HANDLES(SubIntfStatus)

   explicit SubIntfStatus(const Zonet::IntfId& intfId) noexcept : intfId_(intfId) {}

   // Has no setter: SubIntfStatusDir files the status under this id, and a later change would
   // leave it under the wrong key.
   const Zonet::IntfId& intfId() const noexcept { return intfId_; }

   IntfOperStatus operStatus() const noexcept { return operStatus_; }
   void operStatusIs(IntfOperStatus s) noexcept { operStatus_ = s; }

   IntfForwardingModel forwardingModel() const noexcept { return forwardingModel_; }
   void forwardingModelIs(IntfForwardingModel m) noexcept { forwardingModel_ = m; }

private:
   Zonet::IntfId intfId_;
   // 0 differs from intfOperUp, so a new status is not up until operStatusIs says so.
   IntfOperStatus operStatus_ = 0;
   IntfForwardingModel forwardingModel_ = 0;
};

}  // namespace Interface
