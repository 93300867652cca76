#pragma once
// Values several objects of the state file share: interface names, VLAN ids,
// port maps, tag pairs and IPv6 prefixes. Each fails at its node's path, and a
// VLAN id goes through its type's checking constructor, whose range message
// becomes the reason.

#include <cstdint>

#include "Bridging/VlanId.h"
#include "Hardware/Velk/IvecIndex.h"
#include "Hardware/Velk/PortMap.h"
#include "Omba/VlanTagEncap.h"
#include "Zonet/IntfId.h"
#include "Zonet/Ip6Prefix.h"
#include "state/JsonNode.h"

namespace velkshow {

// A full or short interface name ("Ethernet1/2.100", "Po10").
Zonet::IntfId readIntfId(const JsonNode& n);
// The same, of a sub-interface.
Zonet::IntfId readSubIntfId(const JsonNode& n);

Bridging::VlanId readVlanId(const JsonNode& n);
Bridging::VlanIdOrNone readVlanIdOrNone(const JsonNode& n);
Bridging::VlanIdOrAnyOrNone readVlanIdOrAnyOrNone(const JsonNode& n);
// 0 to 128.
Hardware::Velk::IvecIndex readIvecIndex(const JsonNode& n);

// {"fap", "fapPort", "core"}: a valid port map (not the null FAP id).
Hardware::Velk::PortMap readPortMap(const JsonNode& n);

// {"outerVid", "outerTpid", "innerVid", "innerTpid"}, each optional with the
// default encapsulation's value; VIDs 0 to 4096 (4095 no tag, 4096 untagged).
Omba::VlanTagEncap readVlanTagEncap(const JsonNode& n);

// "address/length".
Zonet::Ip6Prefix readIp6Prefix(const JsonNode& n);

// Calls f(element) for each element of an array.
template <class F>
void forEachElement(const JsonNode& n, F f) {
   for (std::size_t i = 0, count = n.array(); i < count; ++i) f(n.at(i));
}

}  // namespace velkshow
