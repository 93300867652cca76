#include "Operations.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "Pindle/Exceptions.h"
#include "Pindle/Inspect.h"
#include "Pindle/String.h"
#include "Zonet/Ip6Prefix.h"
#include "Zonet/IpGenAddr.h"

namespace velkfuzz {

namespace {

constexpr std::string_view entityType = "Hardware::VelkTunnel::CliHelper";
constexpr std::uint8_t formats[] = {1, 2, 0};
constexpr std::uint32_t numbers[] = {0, 100, 5000, 0xffffffff};
// Both tables, Layer 2, Layer 3 and a selector of neither.
constexpr std::uint8_t l2OrL3Selectors[] = {0, 1, 2, 3};

const std::vector<Zonet::IpGenAddr>& addresses() {
   static const std::vector<Zonet::IpGenAddr> list = {*Zonet::IpGenAddr::parse("10.0.0.1"),
                                                      *Zonet::IpGenAddr::parse("2001:db8::1")};
   return list;
}

// doInit and populateGlemTables run once per input before the operations;
// a second run would only repeat them.
// Every SID, and one SID alone.
const std::vector<Zonet::Ip6Prefix>& sids() {
   static const std::vector<Zonet::Ip6Prefix> list = {*Zonet::Ip6Prefix::parse("::/0"),
                                                      *Zonet::Ip6Prefix::parse("fc00:0:1::/48")};
   return list;
}

bool isSid(const Pindle::ParamRecord& p) {
   return std::strcmp(p.type, "Zonet::Ip6Prefix") == 0;
}

bool runElsewhere(std::string_view name) {
   return name == "doInit" || name == "populateGlemTables";
}

bool isFormat(const Pindle::ParamRecord& p) {
   return std::strcmp(p.type, "Agent::OutputFormat") == 0;
}

// Calls the member with one argument array and releases what it leaves in
// the slot.
void call(Pindle::Node& entity, const Pindle::FieldDescriptor& field, const Pindle::MemberRecord& m,
          void** args) {
   Pindle::String text;
   std::uint8_t flag = 0;
   void* raw = nullptr;
   void* slot = m.result == Pindle::ResultKind::text      ? static_cast<void*>(&text)
                : m.result == Pindle::ResultKind::boolean ? static_cast<void*>(&flag)
                                                          : static_cast<void*>(&raw);
   try {
      if (Pindle::Inspect::inspectOperation(slot, &entity, field, Pindle::Op::call, nullptr,
                                            args) != Pindle::Res::done)
         return;
   } catch (const Pindle::RangeException&) {
      // A value out of its type's range ends the operation, as designed.
      return;
   }
   if (m.result == Pindle::ResultKind::handle) {
      (void)Pindle::Ptr<Pindle::Node>::adopt(static_cast<Pindle::Node*>(raw));
   } else if (m.result == Pindle::ResultKind::encodedHandle) {
      (void)Pindle::Inspect::opResDecRelNode(slot);
   }
}

}  // namespace

void runOperations(Pindle::Node& entity) {
   const Pindle::TypeDescriptor* type = Pindle::Inspect::type(entityType);
   if (!type) return;
   for (const Pindle::MemberRecord& m : type->members()) {
      if (m.kind != Pindle::MemberKind::memberFunction || !m.name || runElsewhere(m.name)) continue;
      // A value result is moved into a slot of its own C++ type, which the
      // member record names but the fuzzer cannot make.
      if (m.result == Pindle::ResultKind::value) continue;
      const auto field = Pindle::Inspect::member(*type, m.name);
      if (!field) continue;
      if (m.params.empty()) {
         void* args[1] = {nullptr};
         call(entity, *field, m, args);
      } else if (m.params.size() == 1 && isFormat(m.params[0])) {
         // Text, JSON and one byte that is neither: the operation decides.
         for (std::uint8_t format : formats) {
            void* args[1] = {&format};
            call(entity, *field, m, args);
         }
      } else if (m.params.size() == 1 && std::strcmp(m.params[0].type, "U32") == 0) {
         // A VNI, VSI or index: the lowest, one the seeds use, the largest.
         for (std::uint32_t value : numbers) {
            void* args[1] = {&value};
            call(entity, *field, m, args);
         }
      } else if (m.params.size() == 1 && std::strcmp(m.params[0].type, "Zonet::IpGenAddr") == 0) {
         // The host passes IPv4 and IPv6 addresses only.
         for (const Zonet::IpGenAddr& address : addresses()) {
            Zonet::IpGenAddr arg = address;
            void* args[1] = {&arg};
            call(entity, *field, m, args);
         }
      } else if (m.params.size() == 1 && isSid(m.params[0])) {
         for (const Zonet::Ip6Prefix& sid : sids()) {
            Zonet::Ip6Prefix arg = sid;
            void* args[1] = {&arg};
            call(entity, *field, m, args);
         }
      } else if (m.params.size() == 2 && isFormat(m.params[1]) &&
                 std::strcmp(m.params[0].type, "VelkTunnelLib::L2OrL3Enum") == 0) {
         for (std::uint8_t l2OrL3 : l2OrL3Selectors) {
            for (std::uint8_t format : {std::uint8_t{1}, std::uint8_t{2}}) {
               void* args[2] = {&l2OrL3, &format};
               call(entity, *field, m, args);
            }
         }
      } else if (m.params.size() == 3 && isSid(m.params[0]) && isFormat(m.params[2])) {
         // The SRv6 views: all SIDs, then the one SID, in text and JSON.
         for (const Zonet::Ip6Prefix& sid : sids()) {
            for (std::uint8_t format : {std::uint8_t{1}, std::uint8_t{2}}) {
               Zonet::Ip6Prefix arg = sid;
               std::uint8_t single = sid.len() != 0;
               void* args[3] = {&arg, &single, &format};
               call(entity, *field, m, args);
            }
         }
      }
   }
}

}  // namespace velkfuzz
