#pragma once
// Attribute descriptions: a JSON key and a value. In text output the value is
// handed to the row's printf-style format; in JSON it is written under the key.
//
// The name is kept by pointer, not copied: pass a string literal (or text that
// outlives the description).

#include <cstdint>
#include <string>
#include <string_view>

#include "Agent/OutputFormat.h"

namespace porlet {

template <class T>
class NumberAttrInfo {
public:
   using ValueType = T;
   explicit NumberAttrInfo(const char* name, T value = T{}) : name_(name), value_(value) {}
   // The shape the views use: named, made for the printer's format, set later.
   NumberAttrInfo(const char* name, Agent::OutputFormat) : name_(name) {}

   std::string_view name() const noexcept { return name_; }
   T value() const noexcept { return value_; }
   void setValue(T value) noexcept { value_ = value; }
   // The argument a printf-style format receives in text output.
   T printfArg() const noexcept { return value_; }

private:
   std::string_view name_;
   T value_{};
};

using IntAttrInfo = NumberAttrInfo<std::int32_t>;
using Attr32Info = NumberAttrInfo<std::uint32_t>;
using Attr64Info = NumberAttrInfo<std::uint64_t>;

class BoolAttrInfo {
public:
   explicit BoolAttrInfo(const char* name, bool value = false) : name_(name), value_(value) {}
   BoolAttrInfo(const char* name, Agent::OutputFormat) : name_(name) {}

   std::string_view name() const noexcept { return name_; }
   bool value() const noexcept { return value_; }
   void setValue(bool value) noexcept { value_ = value; }
   // Text output shows the word, for a "%s" conversion.
   const char* printfArg() const noexcept { return value_ ? "true" : "false"; }

private:
   std::string_view name_;
   bool value_ = false;
};

class StringAttrInfo {
public:
   explicit StringAttrInfo(const char* name, std::string_view value = {})
       : name_(name), value_(value) {}
   StringAttrInfo(const char* name, Agent::OutputFormat) : name_(name) {}

   std::string_view name() const noexcept { return name_; }
   const std::string& value() const noexcept { return value_; }
   void setValue(const char* text, std::size_t length) { value_.assign(text, length); }
   void setValue(std::string_view text) { value_.assign(text); }
   // For a "%s" conversion; text with a NUL byte is cut there in text output.
   const char* printfArg() const noexcept { return value_.c_str(); }

private:
   std::string_view name_;
   std::string value_;
};

}  // namespace porlet
