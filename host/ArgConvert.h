#pragma once
// Converts command-line texts to the parameters of a reflected member, from
// its member record: each value is stored here and passed by an untyped
// pointer, as the runtime's dispatcher takes it.

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Agent/OutputFormat.h"
#include "Pindle/Inspect.h"
#include "Pindle/String.h"
#include "TolmAccel/Fapmask.h"
#include "Zonet/IntfId.h"
#include "Zonet/Ip6Prefix.h"
#include "Zonet/IpGenAddr.h"

namespace velkshow {

// A value that does not suit its parameter; the text names both.
class ArgError : public std::runtime_error {
public:
   using std::runtime_error::runtime_error;
};

// The output-format parameter is taken from --format, not from the positional arguments.
bool isFormatParam(const Pindle::ParamRecord& p) noexcept;
// Whether velk-show can make this parameter from text.
bool convertible(const Pindle::ParamRecord& p);
// The form a value of the parameter takes on the command line, for messages and --list.
std::string expectedForm(const Pindle::ParamRecord& p);

class CallArgs {
public:
   // Throws ArgError for a wrong count or a bad value.
   CallArgs(const Pindle::MemberRecord& member, const std::vector<std::string>& texts,
            Agent::OutputFormat format);
   CallArgs(const CallArgs&) = delete;
   CallArgs& operator=(const CallArgs&) = delete;

   // One pointer per parameter, in parameter order.
   void* array() noexcept { return pointers_.data(); }

private:
   using Value = std::variant<std::uint64_t, Pindle::String, Zonet::IntfId, Zonet::IpGenAddr,
                              Zonet::Ip6Prefix, TolmAccel::Fapmask>;
   void* convert(const Pindle::ParamRecord& p, std::string_view text);
   template <class T>
   void* keep(T value) {
      return &std::get<T>(values_.emplace_back(std::move(value)));
   }

   std::deque<Value> values_;  // stable addresses
   std::vector<void*> pointers_;
};

}  // namespace velkshow
