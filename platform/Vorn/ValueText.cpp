/*
 * Supplies the scanning steps, string quoting and error reporting behind the text form of value
 * types. The reader and writer templates call these functions attribute by attribute on one shared
 * read position, which only moves forward. Malformed text ends in an exception.
 */
#include "Vorn/ValueText.h"

#include <exception>

#include "Pindle/Exceptions.h"
#include "Vorn/Check.h"

namespace Vorn {

// A mismatch leaves the position alone, so a caller can try another literal, as readValueText does
// with "true" and then "false".
bool CharRange::consume(std::string_view lit) noexcept {
   if (rest_.substr(0, lit.size()) != lit) return false;
   rest_.remove_prefix(lit.size());
   return true;
}

void CharRange::expect(std::string_view lit) {
   if (!consume(lit))
      throw TextParseError("expected \"" + std::string(lit) + "\" at \"" + std::string(rest_) +
                           "\"");
}

// The stop character stays unread for the caller to check. Without one, n is npos and substr takes
// everything left.
std::string_view CharRange::takeUntilAny(std::string_view stops) noexcept {
   auto n = rest_.find_first_of(stops);
   std::string_view out = rest_.substr(0, n);
   rest_.remove_prefix(out.size());
   return out;
}

void CharRangeCheckAllDataConsumed(const CharRange& r) {
   if (!r.empty()) throw TextParseError("unexpected text \"" + std::string(r.rest()) + "\"");
}

void rethrowFromDeserializeAttr(std::string_view attr) {
   std::string prefix = "attribute " + std::string(attr) + ": ";
   try {
      // Raises the exception in flight again so that its type can be matched; types not caught
      // below pass through unchanged. Nested values collect one prefix per level, outermost first.
      throw;
   } catch (const Pindle::RangeException& e) {
      throw Pindle::RangeException(prefix + e.what());
   } catch (const TextParseError& e) {
      throw TextParseError(prefix + e.what());
   }
}

void noStringConstructorHasCollection(std::string_view typeName) {
   std::string text = "No String constructor for " + std::string(typeName) + " - has collection";
   failedCheck("hasStringConstructor", text, __FILE__, __LINE__, __PRETTY_FUNCTION__);
}

namespace detail {

void appendQuoted(std::string& out, std::string_view s) {
   out.push_back('"');
   for (char c : s) {
      if (c == '"' || c == '\\') out.push_back('\\');
      out.push_back(c);
   }
   out.push_back('"');
}

std::string takeQuoted(CharRange& r) {
   r.expect("\"");
   std::string out;
   std::string_view s = r.rest();
   for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '"') {
         r.skip(i + 1);
         return out;
      }
      // The character after a backslash is taken as it is, even a quote. A backslash at the very
      // end leaves the string unterminated.
      if (s[i] == '\\') {
         if (++i == s.size()) break;
      }
      out.push_back(s[i]);
   }
   throw TextParseError("unterminated string");
}

// A bare value ends at the separator of the next attribute or at the close.
std::string_view takeBare(CharRange& r) {
   return r.takeUntilAny(",)");
}

}  // namespace detail

}  // namespace Vorn
