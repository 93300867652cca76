/*
 * Implements lookup, removal and comparison for the two request maps of one FAP. Results are
 * copies, so they outlive later map changes, but a missing key gives the same result as a stored
 * default value.
 */
#include "VelkTunnel/Cli/FapRequests.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

TcamSharingRequest FapRequests::request(const PortVlan& key) const {
   const TcamSharingRequest* r = request_.get(key);
   return r ? *r : TcamSharingRequest{};
}

TcamSharingRequest FapRequests::requestDel(const PortVlan& key) {
   auto removed = request_.erase(key);
   return removed ? *removed : TcamSharingRequest{};
}

PortVlanLookup FapRequests::inProgressRequestDel(const TcamSharingRequest& r) {
   auto removed = inProgressRequest_.erase(r);
   return removed ? *removed : PortVlanLookup{};
}

// Both maps have to match; differing sizes settle a map before its keys are looked up.
bool operator==(const FapRequests& a, const FapRequests& b) {
   return sameMembers(a.request_, b.request_) &&
          sameMembers(a.inProgressRequest_, b.inProgressRequest_);
}

FapRequests FapRequests::fromCharRange(Vorn::CharRange&) {
   // Does not return, so no return statement follows.
   Vorn::noStringConstructorHasCollection("FapRequests");
}

constinit const Pindle::TypeDescriptor fapRequestsType =
    valueType("Hardware::VelkTunnel::LabelSharing::FapRequests", 19);

}  // namespace Hardware::VelkTunnel::LabelSharing
