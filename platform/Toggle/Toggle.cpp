/*
 * Looks up one toggle in a small JSON file and turns any failure to read or parse it into the
 * caller's default. getToggleState checks the file name, builds the path, reads the file under a
 * size cap and passes the text to toggleStateFromText, which runs a FlatObjectReader over it once.
 * The reader keeps one cursor, pos_, that its helpers move forward, so the order of calls in find
 * is the grammar it accepts.
 */
#include "Toggle/Toggle.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace Toggle {

namespace {

constexpr std::size_t maxToggleFileSize = 1 << 20;

// A strict reader of one flat JSON object whose values are booleans or
// non-negative integers; anything else makes the whole file unusable.
class FlatObjectReader {
public:
   explicit FlatObjectReader(std::string_view text) : text_(text) {}

   // The outer optional is empty when the text is malformed, the inner one when it is well formed
   // but lacks the toggle. Parsing goes on after a match, so an error further on still voids the
   // result, and a repeated name takes its last value: {"a":1,"a":0} gives 0 for a.
   std::optional<std::optional<std::uint32_t>> find(std::string_view wanted) {
      std::optional<std::uint32_t> found;
      skipSpace();
      if (!eat('{')) return std::nullopt;
      skipSpace();
      if (eat('}')) return finish(found);
      for (;;) {
         auto key = readString();
         if (!key) return std::nullopt;
         skipSpace();
         if (!eat(':')) return std::nullopt;
         skipSpace();
         auto value = readValue();
         if (!value) return std::nullopt;
         if (*key == wanted) found = *value;
         skipSpace();
         if (eat(',')) {
            skipSpace();
            // The next round must start with a string, so a trailing comma as in {"a":1,} is
            // malformed.
            continue;
         }
         if (eat('}')) return finish(found);
         return std::nullopt;
      }
   }

private:
   std::optional<std::optional<std::uint32_t>> finish(std::optional<std::uint32_t> found) {
      skipSpace();
      if (pos_ != text_.size()) return std::nullopt;
      return found;
   }
   void skipSpace() {
      while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
   }
   bool eat(char c) {
      if (pos_ < text_.size() && text_[pos_] == c) {
         ++pos_;
         return true;
      }
      return false;
   }
   // Consumes nothing on a mismatch, so readValue can try one word after another from the same
   // place. pos_ never passes the end of the text, which substr requires.
   bool eatWord(std::string_view w) {
      if (text_.substr(pos_, w.size()) != w) return false;
      pos_ += w.size();
      return true;
   }
   // Toggle names are plain identifiers; escapes are not needed and refused.
   std::optional<std::string> readString() {
      if (!eat('"')) return std::nullopt;
      std::string out;
      while (pos_ < text_.size() && text_[pos_] != '"') {
         char c = text_[pos_++];
         if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
         out.push_back(c);
      }
      if (!eat('"')) return std::nullopt;
      return out;
   }
   std::optional<std::uint32_t> readValue() {
      if (eatWord("true")) return 1;
      if (eatWord("false")) return 0;
      std::uint64_t v = 0;
      std::size_t start = pos_;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
         v = v * 10 + static_cast<unsigned>(text_[pos_++] - '0');
         // Checked after each digit, so v is below 2^32 before the next multiplication and the
         // 64-bit sum cannot wrap: 4294967295 passes, 4294967296 fails.
         if (v > 0xffffffffu) return std::nullopt;
      }
      // No digit was read, as for -5, null or a nested object.
      if (pos_ == start) return std::nullopt;
      return static_cast<std::uint32_t>(v);
   }

   std::string_view text_;
   std::size_t pos_ = 0;
};

}  // namespace

std::uint32_t toggleStateFromText(std::string_view text, std::string_view toggle,
                                  bool defaultState) {
   auto result = FlatObjectReader(text).find(toggle);
   if (!result || !*result) return defaultState ? 1 : 0;
   return **result;
}

std::uint32_t getToggleState(std::string_view toggle, std::string_view file, bool defaultState) {
   const std::uint32_t fallback = defaultState ? 1 : 0;
   // The file name is the library's own constant; refuse anything that would
   // leave the toggle directory.
   if (file.empty() || file.find('/') != std::string_view::npos || file == "." || file == "..")
      return fallback;
   const char* dir = std::getenv(toggleDirVariable);
   // A variable that is set but empty counts as unset.
   std::string path = (dir && *dir) ? dir : defaultToggleDir;
   path.append("/").append(file);
   std::ifstream in(path, std::ios::binary);
   if (!in) return fallback;
   std::string text;
   // One byte more than the limit, so that a file of exactly the limit can be told from a longer
   // one.
   text.resize(maxToggleFileSize + 1);
   in.read(text.data(), static_cast<std::streamsize>(text.size()));
   auto got = static_cast<std::size_t>(in.gcount());
   if (got > maxToggleFileSize) return fallback;
   text.resize(got);
   return toggleStateFromText(text, toggle, defaultState);
}

}  // namespace Toggle
