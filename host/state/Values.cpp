/*
 * Turns single JSON nodes into the typed values that the object readers share. Each function
 * bounds or parses the raw number or text first and builds the typed value after that, so a bad
 * input is reported at its own node. The VLAN and IVEC readers all go through one template, while
 * the port map and tag pair readers take an object and check its keys before they read any field.
 * No state is kept between calls.
 */
#include "state/Values.h"

#include "Pindle/Exceptions.h"

namespace velkshow {

namespace {

constexpr std::uint64_t u32max = 0xffffffff;

// The value type's own check decides; its message names the type and bounds.
// VLAN ids and IVEC indexes alike.
template <class Vlan>
Vlan checkedVlan(const JsonNode& n) {
   // The bound makes the narrowing below lossless. Without it 4294967297 would wrap to 1 and pass
   // the type's own range check.
   const std::uint64_t v = n.number(u32max);
   try {
      return Vlan(static_cast<std::uint32_t>(v));
   } catch (const Pindle::RangeException& e) {
      // There is no return after this call: the function relies on fail to leave by itself, as do
      // the parse checks below, which dereference their result right after it.
      n.fail(e.what());
   }
}

}  // namespace

Zonet::IntfId readIntfId(const JsonNode& n) {
   const auto id = Zonet::IntfId::parse(n.string());
   if (!id) n.fail("expected an interface name such as \"Ethernet1\" or \"Port-Channel10.5\"");
   return *id;
}

Zonet::IntfId readSubIntfId(const JsonNode& n) {
   const Zonet::IntfId id = readIntfId(n);
   if (!id.isSubIntf()) n.fail("expected a sub-interface name such as \"Ethernet1.100\"");
   return id;
}

Bridging::VlanId readVlanId(const JsonNode& n) {
   return checkedVlan<Bridging::VlanId>(n);
}

Hardware::Velk::IvecIndex readIvecIndex(const JsonNode& n) {
   return checkedVlan<Hardware::Velk::IvecIndex>(n);
}

Bridging::VlanIdOrNone readVlanIdOrNone(const JsonNode& n) {
   return checkedVlan<Bridging::VlanIdOrNone>(n);
}

Bridging::VlanIdOrAnyOrNone readVlanIdOrAnyOrNone(const JsonNode& n) {
   return checkedVlan<Bridging::VlanIdOrAnyOrNone>(n);
}

Hardware::Velk::PortMap readPortMap(const JsonNode& n) {
   n.object({"fap", "fapPort", "core"});
   n.require("fap");
   n.require("fapPort");
   n.require("core");
   // All three parts are required above, because a port map with a part left at its default would
   // name a different port rather than an incomplete one.
   Hardware::Velk::PortMap m;
   // The null FAP id would make it the invalid port map.
   m.fapId = static_cast<Hardware::Velk::FapId>(n["fap"].number(Hardware::Velk::fapIdNull - 1));
   m.fapPortId = static_cast<Hardware::Velk::FapPortId>(n["fapPort"].number(u32max));
   m.localCoreId = static_cast<Hardware::Velk::LocalCoreId>(n["core"].number(0xffff));
   return m;
}

Omba::VlanTagEncap readVlanTagEncap(const JsonNode& n) {
   n.object({"outerVid", "outerTpid", "innerVid", "innerTpid"});
   Omba::VlanTagEncap e;
   // An absent key leaves the field as the default encapsulation set it. VIDs stop at vidUntagged,
   // so 4096 is taken and 4097 fails, though both would fit the 16-bit field.
   const auto vid = [&](std::string_view key, std::uint16_t& field) {
      if (n.has(key))
         field = static_cast<std::uint16_t>(n[key].number(Omba::VlanTagEncap::vidUntagged));
   };
   const auto tpid = [&](std::string_view key, Bridging::VlanTpid& field) {
      if (n.has(key)) field = static_cast<Bridging::VlanTpid>(n[key].number(0xffff));
   };
   vid("outerVid", e.outerVid);
   tpid("outerTpid", e.outerTpid);
   vid("innerVid", e.innerVid);
   tpid("innerTpid", e.innerTpid);
   return e;
}

Zonet::Ip6Prefix readIp6Prefix(const JsonNode& n) {
   const auto p = Zonet::Ip6Prefix::parse(n.string());
   if (!p) n.fail("expected an IPv6 prefix such as \"fc00:0:1::/48\"");
   return *p;
}

}  // namespace velkshow
