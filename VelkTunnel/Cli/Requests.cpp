/*
 * Implements removal from the per-FAP requests and the refusal to parse them from text.
 */
#include "VelkTunnel/Cli/Requests.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

FapRequests Requests::fapRequestsDel(Velk::FapId fapId) {
   auto removed = fapRequests_.erase(fapId);
   // The removed requests are moved out, not copied; an absent FAP gives a fresh empty value.
   return removed ? std::move(*removed) : FapRequests{};
}

Requests Requests::fromCharRange(Vorn::CharRange&) {
   Vorn::noStringConstructorHasCollection("Requests");
}

constinit const Pindle::TypeDescriptor requestsType =
    valueType("Hardware::VelkTunnel::LabelSharing::Requests", 20);

}  // namespace Hardware::VelkTunnel::LabelSharing
