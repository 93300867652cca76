#pragma once
// What the switch's command line runs around the operation of a show: the
// set-up operations after doInit, and the header printed above the text of a
// table or entry operation.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkshow {

// Run after doInit, in this order, each without arguments; an entry whose
// operation the plug-in does not have (yet) is skipped.
std::span<const std::string_view> setUpOperations() noexcept;

struct HeaderCall {
   std::string_view operation;
   std::vector<std::string> args;  // in parameter order, as on velk-show's command line
};

// The header of each table or entry operation that has one, by operation.
const std::map<std::string_view, HeaderCall, std::less<>>& headerCalls();
// The header of an operation; null when it has none.
const HeaderCall* headerOf(std::string_view operation);

}  // namespace velkshow
