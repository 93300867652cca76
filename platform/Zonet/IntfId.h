#pragma once
// Interface identifiers. An id is a 64-bit value that encodes the interface's
// kind and numbers; ids order and hash by that value, and the empty id (value 0)
// stands for "no interface". Names come in a full form ("Ethernet1/2.100",
// "Port-Channel10") and a short form ("Et1/2.100", "Po10"); both parse.
//
// Kinds and their name forms:
//   Cpu            "Cpu"
//   Ethernet       "Ethernet<a>[/<b>[/<c>]][.<sub>]"   short "Et"
//   FecId          "FecId<n>"
//   L3Flood        "L3Flood<n>"
//   Loopback       "Loopback<n>"                        short "Lo"
//   Management     "Management<a>[/<b>[/<c>]]"          short "Ma"
//   Port-Channel   "Port-Channel<n>[.<sub>]"            short "Po"
//   Pseudowire     "Pseudowire<n>"                      short "Pw"
//   Switch         "Switch<a>[/<b>[/<c>]]"              short "Sw"
//   Vlan           "Vlan<1..4094>"                      short "Vl"
//   Vxlan          "Vxlan<n>"                           short "Vx"
// A sub-interface has the kind of its parent.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Zonet {

enum class IntfKind : std::uint8_t {
   none = 0,
   cpu,
   ethernet,
   fecId,
   l3Flood,
   loopback,
   management,
   portChannel,
   pseudowire,
   switchIntf,
   vlan,
   vxlan,
};

// An interface name held in place, without an allocation: for views that
// write thousands of names. The longest name takes 30 characters.
struct IntfNameText {
   std::array<char, 40> text{};
   std::uint8_t size = 0;
   std::string_view view() const noexcept { return {text.data(), size}; }
};

class IntfId {
public:
   // Largest numbers a name may carry.
   static constexpr std::uint32_t maxFirstComponent = 4095;     // Ethernet<a>
   static constexpr std::uint32_t maxOtherComponent = 1023;     // .../<b>/<c>
   static constexpr std::uint32_t maxSubIntf = (1u << 22) - 1;  // .<sub>, at least 1
   static constexpr std::uint32_t maxNumber = 0xffffffffu;      // Port-Channel<n> etc.

   constexpr IntfId() noexcept = default;
   // The id of a full or short name; the empty id when the name is malformed.
   explicit IntfId(std::string_view name) : IntfId(handleInitialized(name)) {}

   // The id of a full or short name, nothing when the name is malformed
   // (empty, unknown kind, number out of range, leading zeros, trailing text).
   static std::optional<IntfId> parse(std::string_view name);
   // As parse, the empty id for a malformed name.
   static IntfId handleInitialized(std::string_view name);
   static IntfId fromShortName(std::string_view name) { return handleInitialized(name); }
   // The id of a raw value, nothing when the value encodes no interface.
   static std::optional<IntfId> fromValue(std::uint64_t value);

   std::uint64_t value() const noexcept { return value_; }
   bool isEmpty() const noexcept { return value_ == 0; }

   IntfKind kind() const noexcept;
   bool isSubIntf() const noexcept;
   bool isEthernet() const noexcept { return kind() == IntfKind::ethernet; }
   bool isPortChannel() const noexcept { return kind() == IntfKind::portChannel; }
   bool isVlan() const noexcept { return kind() == IntfKind::vlan; }
   bool isLoopback() const noexcept { return kind() == IntfKind::loopback; }
   bool isVxlan() const noexcept { return kind() == IntfKind::vxlan; }
   bool isManagement() const noexcept { return kind() == IntfKind::management; }
   bool isPseudowire() const noexcept { return kind() == IntfKind::pseudowire; }
   bool isCpu() const noexcept { return kind() == IntfKind::cpu; }
   bool isFecId() const noexcept { return kind() == IntfKind::fecId; }
   bool isSwitch() const noexcept { return kind() == IntfKind::switchIntf; }
   bool isL3Flood() const noexcept { return kind() == IntfKind::l3Flood; }

   // The parent of a sub-interface; the empty id for any other interface.
   IntfId parentIntfId() const noexcept;
   // The VLAN of a VLAN interface; 0 for any other interface.
   std::uint16_t vlanId() const noexcept;

   // Full name ("Ethernet1/2.100"); "" for the empty id.
   std::string stringValue() const;
   // Short name ("Et1/2.100"); "" for the empty id.
   std::string shortName() const;
   // The same names in place.
   IntfNameText stringValueText() const noexcept;
   IntfNameText shortNameText() const noexcept;

   bool isEq(const IntfId& o) const noexcept { return value_ == o.value_; }
   std::size_t hash() const noexcept { return hash(0); }
   std::size_t hash(std::size_t seed) const noexcept;

   friend constexpr bool operator==(const IntfId&, const IntfId&) noexcept = default;
   friend constexpr std::strong_ordering operator<=>(const IntfId&,
                                                     const IntfId&) noexcept = default;

private:
   explicit constexpr IntfId(std::uint64_t value) noexcept : value_(value) {}
   std::uint64_t value_ = 0;
};

std::ostream& operator<<(std::ostream& os, const IntfId& id);

// Natural order of interface names: kinds by name, then numbers numerically,
// a parent before its sub-interfaces (Ethernet9 < Ethernet10, Ethernet1/2 <
// Ethernet1/10, Ethernet1 < Ethernet1.5 < Ethernet1/1 < Ethernet2). Negative when
// a comes first, zero for equal names. The empty id comes before every other.
int compareIntfName(const IntfId& a, const IntfId& b) noexcept;

// The name order as a value: a comes before b exactly when compareIntfName(a,
// b) is negative, and the two compare equal exactly when it is zero. Made once
// per id, it sorts many ids without taking each apart at every comparison.
struct IntfNameOrder {
   std::uint64_t hi = 0;
   std::uint64_t lo = 0;
   friend constexpr auto operator<=>(const IntfNameOrder&, const IntfNameOrder&) noexcept = default;
};
IntfNameOrder intfNameOrder(const IntfId& id) noexcept;

// The parent of a sub-interface; any other interface itself.
IntfId parentIntfIdIfSubIntf(const IntfId& id) noexcept;

// Kind tests under the names the views use.
struct EthIntfId {
   static bool isEthIntfId(const IntfId& id) noexcept { return id.isEthernet(); }
   static bool isSwitch(const IntfId& id) noexcept { return id.isSwitch(); }
};
struct PortChannelIntfId {
   static bool isPortChannelIntfId(const IntfId& id) noexcept { return id.isPortChannel(); }
};
struct SubIntfId {
   static bool isSubIntfId(const IntfId& id) noexcept { return id.isSubIntf(); }
   static IntfId parentIntfId(const IntfId& id) noexcept { return id.parentIntfId(); }
};
struct VlanIntfId {
   static bool isVlanIntfId(const IntfId& id) noexcept { return id.isVlan(); }
   static std::uint16_t vlanId(const IntfId& id) noexcept { return id.vlanId(); }
};
// A pseudowire interface stands on its own: its parent is itself.
struct PseudowireIntfId {
   static bool isPseudowireIntfId(const IntfId& id) noexcept { return id.isPseudowire(); }
   static IntfId parentIntfId(const IntfId& id) noexcept {
      return id.isPseudowire() ? id : IntfId();
   }
};
struct CpuIntfId {
   static bool isCpuIntfId(const IntfId& id) noexcept { return id.isCpu(); }
};
struct FecIdIntfId {
   static bool isFecIdIntfId(const IntfId& id) noexcept { return id.isFecId(); }
};

}  // namespace Zonet

template <>
struct std::hash<Zonet::IntfId> {
   std::size_t operator()(const Zonet::IntfId& id) const noexcept { return id.hash(); }
};
