#pragma once
// Runs the entity's operations as a host does: by member name through the
// object runtime, with the output descriptor on a memfd that the test reads
// back.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Pindle/Inspect.h"
#include "Pindle/String.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "support/CliHelperFixture.h"

namespace velktest {

// An in-memory file for output.
class MemfdOutput {
public:
   MemfdOutput() : fd_(::memfd_create("velk-view-output", MFD_CLOEXEC)) {
      if (fd_ < 0) throw std::runtime_error("memfd_create failed");
   }
   ~MemfdOutput() { ::close(fd_); }
   MemfdOutput(const MemfdOutput&) = delete;
   MemfdOutput& operator=(const MemfdOutput&) = delete;

   int fd() const noexcept { return fd_; }
   // Everything written since the last clear().
   std::string contents() const {
      std::string out;
      char buf[65536];
      off_t at = 0;
      ssize_t n;
      while ((n = ::pread(fd_, buf, sizeof buf, at)) > 0) {
         out.append(buf, static_cast<std::size_t>(n));
         at += n;
      }
      return out;
   }
   void clear() {
      if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
         throw std::runtime_error("cannot empty the memfd");
   }

private:
   int fd_;
};

struct ViewResult {
   std::uint8_t code = 0xff;  // the dispatcher's result code
   std::string output;        // printed on the output descriptor by the call
   std::string text;          // returned by a text operation
   bool flag = false;         // returned by a bool operation
};

// An entity made from params, printing on a memfd.
class ViewRun {
public:
   explicit ViewRun(Params params = {}) {
      params.outputFileDescriptor = out_.fd();
      entity_ = params.create();
   }

   Hardware::VelkTunnel::CliHelper& entity() { return *entity_; }
   MemfdOutput& out() { return out_; }

   // The entity's member of that name, as the runtime lists it; null when absent.
   static std::optional<Pindle::FieldDescriptor> field(std::string_view name) {
      const Pindle::TypeDescriptor* type = Pindle::Inspect::type("Hardware::VelkTunnel::CliHelper");
      if (!type) return std::nullopt;
      return Pindle::Inspect::member(*type, name);
   }

   // Calls the member function with one argument array entry per argument,
   // each pointing to the given value: pass each argument as the type the
   // member reads (std::uint8_t for a format or a bool, std::uint32_t for a
   // 32-bit number, the value type itself for a by-reference parameter).
   template <class... A>
   ViewResult call(std::string_view name, A... args) {
      ViewResult r;
      const auto f = field(name);
      if (!f) {
         ADD_FAILURE() << "no member " << name;
         return r;
      }
      const Pindle::MemberRecord& m = *f->member();
      if (!argumentsFit<A...>(m)) return r;
      void* array[] = {static_cast<void*>(&args)..., nullptr};
      Pindle::String text;
      std::uint8_t flag = 0;
      void* slot = nullptr;
      switch (m.result) {
         case Pindle::ResultKind::none:
            break;
         case Pindle::ResultKind::text:
            slot = &text;
            break;
         case Pindle::ResultKind::boolean:
            slot = &flag;
            break;
         default:
            ADD_FAILURE() << name << ": ViewRun reads text, bool or no result";
            return r;
      }
      out_.clear();
      r.code = Pindle::Inspect::inspectOperation(slot, entity_.ptr(), *f, Pindle::Op::call, nullptr,
                                                 array);
      r.output = out_.contents();
      r.text = std::string(text);
      r.flag = flag != 0;
      return r;
   }

private:
   template <class... A>
   static bool argumentsFit(const Pindle::MemberRecord& m) {
      constexpr std::size_t sizes[] = {sizeof(A)..., 0};
      if (m.params.size() != sizeof...(A)) {
         ADD_FAILURE() << m.name << " takes " << m.params.size() << " arguments, given "
                       << sizeof...(A);
         return false;
      }
      for (std::size_t i = 0; i < m.params.size(); ++i) {
         const Pindle::ParamRecord& p = m.params[i];
         const bool byWidth = p.pass == Pindle::ParamPass::val || p.pass == Pindle::ParamPass::byte;
         if (byWidth && p.width != sizes[i]) {
            ADD_FAILURE() << m.name << ": " << p.name << " is read as " << unsigned{p.width}
                          << " bytes, given " << sizes[i];
            return false;
         }
      }
      return true;
   }

   MemfdOutput out_;
   Hardware::VelkTunnel::CliHelper::Ptr entity_;
};

// A compact JSON document: one line ending in a line feed, no blank outside
// strings, that parses and equals `expected`, members in the same order.
inline testing::AssertionResult compactJsonEq(std::string_view output, std::string_view expected) {
   if (output.empty() || output.back() != '\n')
      return testing::AssertionFailure() << "does not end in a line feed: " << output;
   const std::string_view doc = output.substr(0, output.size() - 1);
   if (doc.find('\n') != std::string_view::npos)
      return testing::AssertionFailure() << "more than one line: " << output;
   bool inString = false;
   bool escaped = false;
   for (const char c : doc) {
      if (inString) {
         if (escaped)
            escaped = false;
         else if (c == '\\')
            escaped = true;
         else if (c == '"')
            inString = false;
      } else if (c == '"') {
         inString = true;
      } else if (c == ' ' || c == '\t' || c == '\r') {
         return testing::AssertionFailure() << "a blank outside a string: " << output;
      }
   }
   const auto got = nlohmann::ordered_json::parse(doc, nullptr, false);
   if (got.is_discarded()) return testing::AssertionFailure() << "not JSON: " << output;
   const auto want = nlohmann::ordered_json::parse(expected);
   if (got != want)
      return testing::AssertionFailure() << "got " << got.dump() << "\nwant " << want.dump();
   return testing::AssertionSuccess();
}

}  // namespace velktest
