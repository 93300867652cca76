/*
 * Gives readers checked access to parsed JSON while tracking where a value sits. Indexing makes a
 * child node with a longer path; the type checks and number() report through fail(), which throws
 * StateError with the file, that path and the reason. Nodes refer to the JSON tree and file name
 * without copying them, so both must outlive the nodes.
 */
#include "state/JsonNode.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace velkshow {

// The base is initialised before the members, so the message is built from path and reason before
// they are moved from.
StateError::StateError(std::string file, std::string path, std::string reason)
    : std::runtime_error(file + ": " + path + ": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

namespace {

std::string hex(std::uint64_t v) {
   std::ostringstream s;
   s << std::hex << v;
   return s.str();
}

}  // namespace

void JsonNode::fail(const std::string& reason) const {
   throw StateError(file_, path_, reason);
}

JsonNode JsonNode::operator[](std::string_view key) const {
   return JsonNode(value_.at(std::string(key)), path_ + "." + std::string(key), file_);
}

JsonNode JsonNode::at(std::size_t i) const {
   return JsonNode(value_.at(i), path_ + "[" + std::to_string(i) + "]", file_);
}

// False for a value that isn't an object, so require() on an array reports a missing key unless
// object() ran first.
bool JsonNode::has(std::string_view key) const {
   return value_.is_object() && value_.contains(std::string(key));
}

void JsonNode::object(std::initializer_list<std::string_view> allowed) const {
   object(std::vector<std::string_view>(allowed));
}

void JsonNode::object(const std::vector<std::string_view>& allowed) const {
   if (!value_.is_object()) fail("expected an object");
   for (const auto& [key, v] : value_.items()) {
      if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
      std::string known;
      for (std::string_view a : allowed) {
         known += (known.empty() ? "" : ", ") + std::string(a);
      }
      JsonNode(v, path_ + "." + key, file_).fail("unknown key; expected one of: " + known);
   }
}

void JsonNode::require(std::string_view key) const {
   if (!has(key)) fail("missing key \"" + std::string(key) + "\"");
}

std::size_t JsonNode::array() const {
   if (!value_.is_array()) fail("expected an array");
   return value_.size();
}

std::string JsonNode::string() const {
   if (!value_.is_string()) fail("expected a string");
   return value_.get<std::string>();
}

std::uint64_t JsonNode::number(std::uint64_t max) const {
   const std::string expected = "expected a number from 0 to " + std::to_string(max) +
                                " (decimal, or a string such as \"0x" + hex(max) + "\")";
   std::uint64_t v = 0;
   // Negative and fractional numbers fail both this test and the string test, so they end in the
   // last branch.
   if (value_.is_number_unsigned()) {
      v = value_.get<std::uint64_t>();
   } else if (value_.is_string()) {
      const std::string s = value_.get<std::string>();
      // A bare "0x" is too short to count as hexadecimal; its x then fails the decimal digit
      // check.
      const bool isHex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
      const std::string digits = isHex ? s.substr(2) : s;
      // strtoull() itself would accept leading spaces, a sign or trailing text, so the digits are
      // checked first.
      if (digits.empty() || digits.find_first_not_of(isHex ? "0123456789abcdefABCDEF"
                                                           : "0123456789") != std::string::npos) {
         fail(expected);
      }
      // strtoull() sets errno on overflow but doesn't clear it on success, so an earlier ERANGE
      // would look like a failure here.
      errno = 0;
      v = std::strtoull(digits.c_str(), nullptr, isHex ? 16 : 10);
      if (errno == ERANGE) fail(expected);
   } else {
      fail(expected);
   }
   if (v > max) fail(expected);
   return v;
}

}  // namespace velkshow
