#pragma once
// A value of the state file with the JSON path that leads to it, so that every
// reader's message names the offending value: "$.mdbStatus.mdbSystemProfile".

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velkshow {

// A state file that cannot be read or is not a state: where and why.
class StateError : public std::runtime_error {
public:
   StateError(std::string file, std::string path, std::string reason);
   const std::string& path() const noexcept { return path_; }
   const std::string& reason() const noexcept { return reason_; }

private:
   std::string path_;
   std::string reason_;
};

class JsonNode {
public:
   JsonNode(const nlohmann::json& value, std::string path, const std::string& file)
       : value_(value), path_(std::move(path)), file_(file) {}

   const nlohmann::json& value() const noexcept { return value_; }
   const std::string& path() const noexcept { return path_; }

   // Throws StateError naming this value's path.
   [[noreturn]] void fail(const std::string& reason) const;

   // The member or element, which must exist (check with has() or require()).
   JsonNode operator[](std::string_view key) const;
   JsonNode at(std::size_t i) const;
   bool has(std::string_view key) const;

   // Checks that this is an object whose keys are all allowed; an unknown key
   // fails at its own path with the allowed ones listed.
   void object(std::initializer_list<std::string_view> allowed) const;
   void object(const std::vector<std::string_view>& allowed) const;
   void require(std::string_view key) const;
   // The element count of an array.
   std::size_t array() const;
   std::string string() const;
   // A JSON integer, or a string in decimal or with 0x in hexadecimal, at most max.
   std::uint64_t number(std::uint64_t max) const;

private:
   const nlohmann::json& value_;
   std::string path_;
   const std::string& file_;
};

}  // namespace velkshow
