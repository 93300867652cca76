/*
 * Defines three plain value records that can be compared, sorted, tested for content, printed and
 * rebuilt from text. Each is created either empty or from its key alone, and the remaining public
 * fields are filled in afterwards. Comparison and the truth test are derived from the fields
 * themselves, so a new field joins them without further code, whereas the text form is spelled out
 * field by field in stringValue and fromCharRange and must be extended by hand.
 */
#pragma once
// One record of each source the SRv6 endpoint views join per SID: the
// configured endpoint, its tunnel-termination TCAM entry (keyed by the SID's
// uSID block) and its uSID exact-match entry (keyed by the SID's node id).
// Fields compare in declaration order; a record is true when it differs from
// its default.

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Pindle/Inspect.h"
#include "Pindle/String.h"
#include "Srv6/EndBehaviorFlavors.h"
#include "Vorn/ValueText.h"
#include "Zonet/Ip6Prefix.h"

namespace Hardware::VelkTunnel {

struct Srv6EndpointUsidEntry {
   Zonet::Ip6Prefix prefix;
   Srv6::EndBehaviorFlavors flavors;
   Pindle::String behavior;
   Pindle::String additionalInfo;

   Srv6EndpointUsidEntry() = default;
   explicit Srv6EndpointUsidEntry(const Zonet::Ip6Prefix& sid) : prefix(sid) {}

   // Builds a default record for each test and compares against it, so a record with only a
   // non-empty behavior is already true.
   explicit operator bool() const { return *this != Srv6EndpointUsidEntry(); }
   std::string stringValue() const;
   static Srv6EndpointUsidEntry fromCharRange(Vorn::CharRange& r);
   static Srv6EndpointUsidEntry fromString(std::string_view text) {
      return Vorn::strepToValue<Srv6EndpointUsidEntry>(text);
   }

   friend bool operator==(const Srv6EndpointUsidEntry&, const Srv6EndpointUsidEntry&) = default;
   friend auto operator<=>(const Srv6EndpointUsidEntry&, const Srv6EndpointUsidEntry&) = default;
};

struct Srv6EndpointUsidTcamEntry {
   Zonet::Ip6Prefix prefix;
   // The key constructor sets only prefix, so these zeros are what keep the other numbers from
   // being indeterminate.
   std::uint32_t bank = 0;
   std::uint32_t index = 0;
   std::uint32_t lifIndex = 0;
   std::uint32_t dipIndexType = 0;
   std::uint8_t inlifProfile = 0;

   Srv6EndpointUsidTcamEntry() = default;
   explicit Srv6EndpointUsidTcamEntry(const Zonet::Ip6Prefix& p) : prefix(p) {}

   explicit operator bool() const { return *this != Srv6EndpointUsidTcamEntry(); }
   std::string stringValue() const;
   static Srv6EndpointUsidTcamEntry fromCharRange(Vorn::CharRange& r);
   static Srv6EndpointUsidTcamEntry fromString(std::string_view text) {
      return Vorn::strepToValue<Srv6EndpointUsidTcamEntry>(text);
   }

   friend bool operator==(const Srv6EndpointUsidTcamEntry&,
                          const Srv6EndpointUsidTcamEntry&) = default;
   // prefix decides first and bank next, so reordering the members changes how lists of these
   // records sort.
   friend auto operator<=>(const Srv6EndpointUsidTcamEntry&,
                           const Srv6EndpointUsidTcamEntry&) = default;
};

struct Srv6EndpointUsidIsemEntry {
   std::uint16_t node = 0;
   std::uint32_t lifIndex = 0;
   std::uint32_t fecIndex = 0;
   std::uint8_t inlifProfile = 0;

   Srv6EndpointUsidIsemEntry() = default;
   explicit Srv6EndpointUsidIsemEntry(std::uint16_t csid) : node(csid) {}

   // A node of 0 with all else 0 tests false, even when 0 was passed as the key; node 5 alone
   // tests true.
   explicit operator bool() const { return *this != Srv6EndpointUsidIsemEntry(); }
   std::string stringValue() const;
   static Srv6EndpointUsidIsemEntry fromCharRange(Vorn::CharRange& r);
   static Srv6EndpointUsidIsemEntry fromString(std::string_view text) {
      return Vorn::strepToValue<Srv6EndpointUsidIsemEntry>(text);
   }

   friend bool operator==(const Srv6EndpointUsidIsemEntry&,
                          const Srv6EndpointUsidIsemEntry&) = default;
   // Node 1 with lifIndex 9 sorts before node 2 with lifIndex 0.
   friend auto operator<=>(const Srv6EndpointUsidIsemEntry&,
                           const Srv6EndpointUsidIsemEntry&) = default;
};

std::ostream& operator<<(std::ostream& os, const Srv6EndpointUsidEntry& e);
std::ostream& operator<<(std::ostream& os, const Srv6EndpointUsidTcamEntry& e);
std::ostream& operator<<(std::ostream& os, const Srv6EndpointUsidIsemEntry& e);

// Namespace-scope const objects have internal linkage by default; these extern declarations let
// other files reach the definitions.
extern const Pindle::TypeDescriptor srv6EndpointUsidEntryType;
extern const Pindle::TypeDescriptor srv6EndpointUsidTcamEntryType;
extern const Pindle::TypeDescriptor srv6EndpointUsidIsemEntryType;

}  // namespace Hardware::VelkTunnel
