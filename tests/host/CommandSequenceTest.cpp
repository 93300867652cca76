// What velk-show runs around an operation must suit the plug-in's records of
// those operations, as far as the plug-in has them yet.
#include <gtest/gtest.h>

#include <string>

#include "Pindle/Inspect.h"
#include "host/CommandSequence.cpp"

namespace {

const Pindle::MemberRecord* memberFunction(std::string_view name) {
   const Pindle::TypeDescriptor* type = Pindle::Inspect::type("Hardware::VelkTunnel::CliHelper");
   if (!type) return nullptr;
   for (const Pindle::MemberRecord& m : type->members()) {
      if (m.kind == Pindle::MemberKind::memberFunction && m.name && name == m.name) return &m;
   }
   return nullptr;
}

TEST(HostCommandSequence, SetUpsTakeNothingAndReturnNothing) {
   for (std::string_view name : velkshow::setUpOperations()) {
      const Pindle::MemberRecord* m = memberFunction(name);
      if (!m) continue;  // not built yet: velk-show skips it
      EXPECT_TRUE(m->params.empty()) << name;
      EXPECT_EQ(m->result, Pindle::ResultKind::none) << name;
   }
   EXPECT_NE(memberFunction("populateGlemTables"), nullptr);
}

TEST(HostCommandSequence, HeadersTakeTheirArgumentsAndReturnText) {
   for (const auto& [operation, header] : velkshow::headerCalls()) {
      if (const Pindle::MemberRecord* m = memberFunction(operation)) {
         EXPECT_EQ(m->result, Pindle::ResultKind::text) << operation << " prints no text";
      }
      const Pindle::MemberRecord* h = memberFunction(header.operation);
      if (!h) continue;
      EXPECT_EQ(h->params.size(), header.args.size()) << header.operation;
      EXPECT_EQ(h->result, Pindle::ResultKind::text) << header.operation;
   }
}

}  // namespace
