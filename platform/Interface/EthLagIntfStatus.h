#pragma once
// A port-channel's status: its members, in the order they were added.

#include "Interface/EthIntfStatus.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Interface {

class EthLagIntfStatus : public Pindle::Node {
   PINDLE_HANDLES(EthLagIntfStatus)

   using MemberColl = Vorn::HashMap2018<Zonet::IntfId, EthIntfStatus::PtrConst>;

   explicit EthLagIntfStatus(const Zonet::IntfId& intfId) noexcept : intfId_(intfId) {}

   const Zonet::IntfId& intfId() const noexcept { return intfId_; }

   const MemberColl& member() const noexcept { return member_; }
   // Adds the member under its own interface id (an EthIntfStatus made for it).
   void memberIs(const Zonet::IntfId& memberId) {
      member_.insertOrAssign(memberId, Pindle::make<EthIntfStatus>(memberId));
   }
   void memberDel(const Zonet::IntfId& memberId) { member_.erase(memberId); }

private:
   Zonet::IntfId intfId_;
   MemberColl member_;
};

}  // namespace Interface
