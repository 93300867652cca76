/*
 * Hashes and prints label-sharing requests, and converts the two resolution answers to text and
 * back. Each answer's writer and parser share one type name constant and use the same attribute
 * names in the same order, so a change to one side has to be made on the other too.
 */
#include "Hardware/VelkTunnel/TcamSharingRequest.h"

#include "Zonet/Hash.h"

namespace Hardware::VelkTunnel {

// Chains the interface's seeded hash with one word built from the other two fields: FAP 3 with
// VLAN 100 gives 0x640003. All three fields that equality compares take part, and no others.
std::size_t TcamSharingRequest::hash(std::size_t seed) const noexcept {
   const std::size_t h = intfId.hash(seed);
   return Zonet::hashMix(h, std::uint64_t{fapId} | std::uint64_t{l3FloodPortVlanId} << 16);
}

std::string TcamSharingRequest::stringValue() const {
   return Vorn::ValueTextBuilder("Hardware::VelkTunnel::TcamSharingRequest")
       .attr("intfId", intfId.stringValue())
       .attr("fapId", fapId)
       .attr("l3FloodPortVlanId", l3FloodPortVlanId)
       .str();
}

std::ostream& operator<<(std::ostream& os, const TcamSharingRequest& r) {
   return os << r.stringValue();
}

namespace {
// Shared by stringValue and fromCharRange, so the written and the expected type name cannot drift
// apart.
constexpr const char* dot1qName = "Hardware::VelkTunnel::TcamSharingDot1qEncapResponse";
constexpr const char* domainName = "Hardware::VelkTunnel::TcamSharingVlanDomainResponse";
}  // namespace

std::string TcamSharingDot1qEncapResponse::stringValue() const {
   return Vorn::ValueTextBuilder(dot1qName)
       .attr("outerVlanTag", outerVlanTag)
       .attr("innerVlanTag", innerVlanTag)
       .attr("success", success)
       .str();
}

TcamSharingDot1qEncapResponse TcamSharingDot1qEncapResponse::fromCharRange(Vorn::CharRange& r) {
   // Parses from the caller's range, held by reference, and fills a default answer attribute by
   // attribute.
   Vorn::ValueTextParser p(r, dot1qName);
   TcamSharingDot1qEncapResponse v;
   v.outerVlanTag = p.attr<std::uint16_t>("outerVlanTag");
   v.innerVlanTag = p.attr<std::uint16_t>("innerVlanTag");
   v.success = p.attr<bool>("success");
   p.finish();
   return v;
}

std::string TcamSharingVlanDomainResponse::stringValue() const {
   return Vorn::ValueTextBuilder(domainName)
       .attr("vlanDomain", vlanDomain)
       .attr("success", success)
       .str();
}

TcamSharingVlanDomainResponse TcamSharingVlanDomainResponse::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, domainName);
   TcamSharingVlanDomainResponse v;
   v.vlanDomain = p.attr<std::uint16_t>("vlanDomain");
   v.success = p.attr<bool>("success");
   p.finish();
   return v;
}

}  // namespace Hardware::VelkTunnel
