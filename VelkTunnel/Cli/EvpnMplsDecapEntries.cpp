/*
 * Turns the EVPN-MPLS decapsulation entries into text and back, orders the Layer-3 entries and
 * defines the type descriptors. Writing goes through a ValueTextBuilder and reading through a
 * ValueTextParser opened with the same type name, both taking the attributes in the same order.
 * Entries that derive from the common part run addBase or readBase first, so label, bottomOfStack,
 * lifBank and lifIndex lead their text. Enum and VRF name attributes pass through small wrapper
 * structs that supply their own text conversion.
 */
#include "VelkTunnel/Cli/EvpnMplsDecapEntries.h"

#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

namespace {

// Writer, parser and descriptor share these names, so changing one changes the text that is
// written, the text that is accepted and the described type together.
constexpr const char* baseName = "Hardware::VelkTunnel::EvpnMplsDecapEntry";
constexpr const char* l2Name = "Hardware::VelkTunnel::L2EvpnMplsDecapEntry";
constexpr const char* vlanAwareName = "Hardware::VelkTunnel::L2EvpnMplsVlanAwareDecapEntry";
constexpr const char* l3Name = "Hardware::VelkTunnel::L3EvpnMplsDecapEntry";

// An enum attribute, written and read by its enumerator's name.
template <class E>
struct EnumText {
   E value{};
   // The namespace qualifier is needed: an unqualified stringValue would find this member, which
   // takes no argument.
   std::string stringValue() const { return VelkTunnel::stringValue(value); }
   static EnumText fromCharRange(Vorn::CharRange& r) {
      EnumText t;
      // Throws for a text that names no enumerator, so the zero default of value is never returned
      // in its place.
      sequenceToValue(r, &t.value);
      return t;
   }
};

// A VRF name attribute: quoted text of at most L3::vrfNameMaxLength bytes.
struct VrfNameText {
   L3::VrfName name;
   std::string stringValue() const {
      std::string out;
      Vorn::detail::appendQuoted(out, name);
      return out;
   }
   static VrfNameText fromCharRange(Vorn::CharRange& r) {
      std::string name = Vorn::detail::takeQuoted(r);
      // Checked on the text takeQuoted returns and before the conversion to L3::VrfName; a name of
      // exactly the maximum length passes.
      if (name.size() > L3::vrfNameMaxLength)
         throw Pindle::RangeException("Vorn::String::bytes > maxLength() not allowed");
      return {std::move(name)};
   }
};

void addBase(Vorn::ValueTextBuilder& b, const EvpnMplsDecapEntry& e) {
   b.attr("label", e.label)
       .attr("bottomOfStack", e.bottomOfStack)
       .attr("lifBank", e.lifBank)
       .attr("lifIndex", e.lifIndex);
}

// Fills the common part of a derived entry in place. It mirrors addBase, so an attribute added,
// renamed or moved there needs the same change here.
void readBase(Vorn::ValueTextParser& p, EvpnMplsDecapEntry& e) {
   e.label = p.attr<Zonet::MplsLabel>("label");
   e.bottomOfStack = p.attr<std::uint8_t>("bottomOfStack");
   e.lifBank = p.attr<std::uint8_t>("lifBank");
   e.lifIndex = p.attr<std::uint32_t>("lifIndex");
}

}  // namespace

std::string EvpnMplsDecapEntry::stringValue() const {
   Vorn::ValueTextBuilder b(baseName);
   addBase(b, *this);
   return b.str();
}

EvpnMplsDecapEntry EvpnMplsDecapEntry::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, baseName);
   EvpnMplsDecapEntry e;
   readBase(p, e);
   p.finish();
   return e;
}

std::string L2EvpnMplsDecapEntry::stringValue() const {
   Vorn::ValueTextBuilder b(l2Name);
   addBase(b, *this);
   // Wrapped so that the text holds a name such as evpnLabel instead of the number 1.
   b.attr("labelType", EnumText<L2EvpnMplsDecapLabelType>{labelType})
       .attr("innerTag", innerTag)
       .attr("vlan", vlan)
       .attr("destination", destination)
       .attr("inLifProfile", inLifProfile);
   return b.str();
}

L2EvpnMplsDecapEntry L2EvpnMplsDecapEntry::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, l2Name);
   L2EvpnMplsDecapEntry e;
   readBase(p, e);
   e.labelType = p.attr<EnumText<L2EvpnMplsDecapLabelType>>("labelType").value;
   e.innerTag = p.attr<std::uint16_t>("innerTag");
   e.vlan = p.attr<std::uint16_t>("vlan");
   e.destination = p.attr<std::uint32_t>("destination");
   e.inLifProfile = p.attr<std::uint32_t>("inLifProfile");
   p.finish();
   return e;
}

std::string L2EvpnMplsVlanAwareDecapEntry::stringValue() const {
   return Vorn::ValueTextBuilder(vlanAwareName)
       .attr("innerTag", innerTag)
       .attr("vlan", vlan)
       .attr("destination", destination)
       .attr("inLifProfile", inLifProfile)
       .str();
}

L2EvpnMplsVlanAwareDecapEntry L2EvpnMplsVlanAwareDecapEntry::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, vlanAwareName);
   L2EvpnMplsVlanAwareDecapEntry e;
   e.innerTag = p.attr<std::uint16_t>("innerTag");
   e.vlan = p.attr<std::uint16_t>("vlan");
   e.destination = p.attr<std::uint32_t>("destination");
   e.inLifProfile = p.attr<std::uint32_t>("inLifProfile");
   p.finish();
   return e;
}

std::strong_ordering compareVrfName(std::string_view a, std::string_view b) noexcept {
   // Equality is tested first, otherwise "default" against itself would come out as less.
   // "default" sorts before "blue" although b precedes d, and before the empty name too.
   constexpr std::string_view first = "default";
   if (a == b) return std::strong_ordering::equal;
   if (a == first) return std::strong_ordering::less;
   if (b == first) return std::strong_ordering::greater;
   return a <=> b;
}

std::strong_ordering operator<=>(const L3EvpnMplsDecapEntry& a,
                                 const L3EvpnMplsDecapEntry& b) noexcept {
   // The base references select the base's own defaulted comparison; comparing a and b directly
   // here would call this operator again without end.
   const EvpnMplsDecapEntry& baseA = a;
   const EvpnMplsDecapEntry& baseB = b;
   if (const auto c = baseA <=> baseB; c != 0) return c;
   if (const auto c = a.payloadType <=> b.payloadType; c != 0) return c;
   // The name decides before the RIF index: with equal base and payload type, "default" with
   // rifIndex 9 sorts before "blue" with rifIndex 1.
   if (const auto c = compareVrfName(a.vrfName, b.vrfName); c != 0) return c;
   return a.rifIndex <=> b.rifIndex;
}

std::string L3EvpnMplsDecapEntry::stringValue() const {
   Vorn::ValueTextBuilder b(l3Name);
   addBase(b, *this);
   b.attr("payloadType", EnumText<L3EvpnMplsDecapPayloadType>{payloadType})
       .attr("vrfName", VrfNameText{vrfName})
       .attr("rifIndex", rifIndex);
   return b.str();
}

L3EvpnMplsDecapEntry L3EvpnMplsDecapEntry::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, l3Name);
   L3EvpnMplsDecapEntry e;
   readBase(p, e);
   e.payloadType = p.attr<EnumText<L3EvpnMplsDecapPayloadType>>("payloadType").value;
   // An over-long name throws out of this call; the entry is still local, so the caller never
   // receives a half-filled one.
   e.vrfName = p.attr<VrfNameText>("vrfName").name;
   e.rifIndex = p.attr<std::uint32_t>("rifIndex");
   p.finish();
   return e;
}

// stringValue is not virtual, so the static type picks the text: a derived entry streamed through
// a base reference prints only the common attributes under the base's type name.
std::ostream& operator<<(std::ostream& os, const EvpnMplsDecapEntry& e) {
   return os << e.stringValue();
}
std::ostream& operator<<(std::ostream& os, const L2EvpnMplsDecapEntry& e) {
   return os << e.stringValue();
}
std::ostream& operator<<(std::ostream& os, const L2EvpnMplsVlanAwareDecapEntry& e) {
   return os << e.stringValue();
}
std::ostream& operator<<(std::ostream& os, const L3EvpnMplsDecapEntry& e) {
   return os << e.stringValue();
}

// constinit makes these compile-time initialized, so static initializers elsewhere can use them in
// any order. The numbers 2, 4, 5 and 7 do not overlap the 3 and 6 given to the two enum
// descriptors.
constinit const Pindle::TypeDescriptor evpnMplsDecapEntryType = valueType(baseName, 2);
constinit const Pindle::TypeDescriptor l2EvpnMplsDecapEntryType = valueType(l2Name, 4);
constinit const Pindle::TypeDescriptor l2EvpnMplsVlanAwareDecapEntryType =
    valueType(vlanAwareName, 5);
constinit const Pindle::TypeDescriptor l3EvpnMplsDecapEntryType = valueType(l3Name, 7);

}  // namespace Hardware::VelkTunnel
