#pragma once
// Command-output renderer: one call sequence gives a text table or a JSON
// document, by the output format.
//
// Text: attributes fill the printf-style format of their call with their bare
// values; frills (titles, headers, dash lines, line ends) are written; the
// structure calls write nothing.
// JSON: compact, members in call order; frills are left out; start()/end()
// open and close the document object and end() adds the final line feed.
// Lists hold objects (startListEntry), dictionaries hold objects keyed by an
// attribute's value (startDictEntry), submodels are objects under a fixed key.
// Any other format writes nothing.
//
// Every call checks for the user's interrupt (see PorletBuffer).

#include <charconv>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "Agent/OutputFormat.h"
#include "porlet/AttrInfo.h"
#include "porlet/JsonText.h"
#include "porlet/PorletBuffer.h"

namespace porlet {

enum class Justify { left, right };

class Renderer {
public:
   // flushOnClose: close() (and destruction) writes out the buffer.
   // Without a buffer everything written is dropped.
   Renderer(Agent::OutputFormat format, PorletBuffer* buffer, bool flushOnClose = true);
   ~Renderer();
   Renderer(const Renderer&) = delete;
   Renderer& operator=(const Renderer&) = delete;

   Agent::OutputFormat format() const noexcept { return format_; }
   bool isText() const noexcept { return format_ == Agent::OutputFormat::formatText; }
   bool isJson() const noexcept { return format_ == Agent::OutputFormat::formatJson; }
   PorletBuffer& buffer() noexcept { return *buffer_; }
   void close() noexcept;

   // Document structure.
   void start();
   void end();
   void startList(std::string_view key) { openContainer(key, '['); }
   void endList() { closeContainer(); }
   void startListEntry() { openContainer({}, '{'); }
   void endListEntry() { closeContainer(); }
   void startDict(std::string_view key) { openContainer(key, '{'); }
   void endDict() { closeContainer(); }
   template <class Attr>
   void startDictEntry(const Attr& keyAttr) {
      char digits[24];
      openContainer(keyText(keyAttr, digits), '{');
   }
   void endDictEntry() { closeContainer(); }
   void startSubmodel(std::string_view key) { openContainer(key, '{'); }
   void endSubmodel() { closeContainer(); }

   // Attributes: text fills the format with their values, JSON writes them
   // as members. The counted form writes the first `count` in JSON.
   template <class... Attr>
   void addAttributes(const char* format, const Attr&... attrs) {
      buffer_->checkInterrupt();
      if (isText()) {
         formatRow(format, attrs.printfArg()...);
      } else if (isJson()) {
         (member(attrs), ...);
      }
      afterCall();
   }
   template <class... Attr>
   void addAttributes(const char* format, int count, const Attr&... attrs) {
      buffer_->checkInterrupt();
      if (isText()) {
         formatRow(format, attrs.printfArg()...);
      } else if (isJson()) {
         int i = 0;
         ((i++ < count ? member(attrs) : void()), ...);
      }
      afterCall();
   }
   // JSON only.
   template <class... Attr>
   void addAttributesJson(const Attr&... attrs) {
      buffer_->checkInterrupt();
      if (isJson()) (member(attrs), ...);
      afterCall();
   }
   template <class... Attr>
   void addAttributesJson(int count, const Attr&... attrs) {
      buffer_->checkInterrupt();
      if (isJson()) {
         int i = 0;
         ((i++ < count ? member(attrs) : void()), ...);
      }
      afterCall();
   }
   // JSON only: one list entry holding the attributes, as startListEntry,
   // addAttributes and endListEntry write it.
   template <class... Attr>
   void addListEntryJson(const Attr&... attrs) {
      buffer_->checkInterrupt();
      if (isJson()) {
         writeMember({}, 1, [](char* at) {
            *at = '{';
            return at + 1;
         });
         open_.push_back('}');
         first_ = true;
         (member(attrs), ...);
         buffer_->put('}');
         open_.pop_back();
         first_ = false;
      }
      afterCall();
   }
   // JSON only: the submodel under key holding the attributes, as
   // startSubmodel, addAttributesJson and endSubmodel write it.
   template <class... Attr>
   void addSubmodelJson(std::string_view key, const Attr&... attrs) {
      buffer_->checkInterrupt();
      if (isJson()) {
         writeMember(key, 1, [](char* at) {
            *at = '{';
            return at + 1;
         });
         open_.push_back('}');
         first_ = true;
         (member(attrs), ...);
         buffer_->put('}');
         open_.pop_back();
         first_ = false;
      }
      afterCall();
   }
   // JSON only: members already in JSON form, "key":value joined by commas,
   // written inside the open object where addAttributes would write its
   // members. For members a view prepares once and writes many times.
   void addJsonMembers(std::string_view members) {
      buffer_->checkInterrupt();
      if (isJson() && !members.empty()) {
         if (open_.empty()) [[unlikely]]
            openDocument();
         char* const first = buffer_->reserve(members.size() + 1);
         char* at = first;
         if (!first_) *at++ = ',';
         first_ = false;
         members.copy(at, members.size());
         buffer_->commit(static_cast<std::size_t>(at - first) + members.size());
      }
      afterCall();
   }
   // JSON only: members the view writes in place, as addJsonMembers writes
   // them: write(at) puts at most room bytes at `at` and returns their end.
   template <class Write>
   void addJsonMembers(std::size_t room, Write write) {
      buffer_->checkInterrupt();
      if (isJson()) {
         if (open_.empty()) [[unlikely]]
            openDocument();
         char* const first = buffer_->reserve(room + 1);
         char* at = first + (first_ ? 0 : 1);
         char* const end = write(at);
         if (end != at) {
            if (!first_) *first = ',';
            first_ = false;
            buffer_->commit(static_cast<std::size_t>(end - first));
         }
      }
      afterCall();
   }
   // JSON only: one list entry of members the view writes in place, as
   // startListEntry, addJsonMembers and endListEntry write it.
   template <class Write>
   void addJsonListEntry(std::size_t room, Write write) {
      buffer_->checkInterrupt();
      if (isJson()) {
         writeMember({}, room + 2, [&write](char* at) {
            *at++ = '{';
            at = write(at);
            *at++ = '}';
            return at;
         });
      }
      afterCall();
   }
   // Decoration, text only.
   void addFrills(const char* format, ...) __attribute__((format(printf, 2, 3)));
   // Text only, as one frill: the bytes write(at) puts at `at`, at most room of
   // them, returning their end. For rows whose bytes a view writes itself.
   template <class Write>
   void addTextFrill(std::size_t room, Write write) {
      buffer_->checkInterrupt();
      if (isText()) {
         char* const first = buffer_->reserve(room);
         buffer_->commit(static_cast<std::size_t>(write(first) - first));
      }
      afterCall();
   }

   // JSON pieces for views that write their own punctuation. A shared
   // first-element state puts a comma before every element of an object or
   // list but the first: an opening clears it to "first", any element or
   // closing sets it to "not first".
   void _addJsonSeparator() {
      if (!first_) buffer_->put(',');
      first_ = false;
   }
   void _addJsonFirstElementIs(bool first) noexcept { first_ = first; }
   bool _jsonFirstElement() const noexcept { return first_; }
   template <std::integral T>
   void _addJsonKeyValuePair(std::string_view key, T value) {
      _addJsonKey(key);
      json::writeNumber(*buffer_, value);
   }
   void _addJsonKeyValuePair(std::string_view key, std::string_view value) {
      _addJsonKey(key);
      json::writeString(*buffer_, value);
   }
   // Separator, key in quotes and the colon.
   void _addJsonKey(std::string_view key) {
      _addJsonSeparator();
      json::writeString(*buffer_, key);
      buffer_->put(':');
   }
   void _addJsonListStart(std::string_view key) {
      _addJsonKey(key);
      buffer_->put('[');
      first_ = true;
   }
   void _addJsonListEnd() {
      buffer_->put(']');
      first_ = false;
   }
   void _addJsonObjectStart() {
      _addJsonSeparator();
      buffer_->put('{');
      first_ = true;
   }
   void _addJsonObjectEnd() {
      buffer_->put('}');
      first_ = false;
   }

protected:
   void flushEachCallIs(bool on) noexcept { flushEachCall_ = on; }
   void flushAtEndIs(bool on) noexcept { flushAtEnd_ = on; }

private:
   void openContainer(std::string_view key, char opener) {
      buffer_->checkInterrupt();
      if (isJson()) {
         writeMember(key, 1, [opener](char* at) {
            *at = opener;
            return at + 1;
         });
         open_.push_back(opener == '[' ? ']' : '}');
         first_ = true;
      }
      afterCall();
   }
   // Closes the innermost container whatever its kind, so that a mismatched
   // end call still leaves well-formed JSON; nothing open, nothing written.
   void closeContainer() {
      buffer_->checkInterrupt();
      if (isJson() && !open_.empty()) {
         buffer_->put(open_.back());
         open_.pop_back();
         first_ = false;
      }
      afterCall();
   }
   void formatRow(const char* format, ...);
   void afterCall() {
      if (flushEachCall_) [[unlikely]]
         buffer_->flush();
   }

   // One member: separator, then the key unless inside a list, then the
   // value; the room for all is asked for once. Opens the document when
   // nothing is open yet, so the output stays one well-formed object.
   void member(const StringAttrInfo& a) {
      writeMember(a.name(), json::maxStringLength(a.value().size()),
                  [&](char* at) { return json::writeStringAt(at, a.value()); });
   }
   void member(const BoolAttrInfo& a) {
      writeMember(a.name(), 5, [&](char* at) { return json::writeValueAt(at, a.value()); });
   }
   template <class T>
   void member(const NumberAttrInfo<T>& a) {
      writeMember(a.name(), json::maxNumberLength,
                  [&](char* at) { return json::writeValueAt(at, a.value()); });
   }
   template <class WriteValue>
   void writeMember(std::string_view key, std::size_t valueRoom, WriteValue writeValue) {
      if (open_.empty()) [[unlikely]]
         openDocument();
      char* const first = buffer_->reserve(1 + json::maxStringLength(key.size()) + 1 + valueRoom);
      char* at = first;
      if (!first_) *at++ = ',';
      first_ = false;
      if (open_.back() == '}') {
         at = json::writeStringAt(at, key);
         *at++ = ':';
      }
      at = writeValue(at);
      buffer_->commit(static_cast<std::size_t>(at - first));
   }
   void openDocument();

   static std::string_view keyText(const StringAttrInfo& a, char*) { return a.value(); }
   static std::string_view keyText(const BoolAttrInfo& a, char*) {
      return a.value() ? "true" : "false";
   }
   template <class T>
   static std::string_view keyText(const NumberAttrInfo<T>& a, char* digits) {
      char* end = std::to_chars(digits, digits + 24, a.value()).ptr;
      return {digits, static_cast<std::size_t>(end - digits)};
   }

   Agent::OutputFormat format_;
   std::unique_ptr<PorletBuffer> dropAll_;  // stands in for a missing buffer
   PorletBuffer* buffer_;
   bool flushOnClose_;
   bool flushEachCall_ = false;
   bool flushAtEnd_ = false;
   bool first_ = true;
   // Closers of the open containers, innermost last: '}' or ']'.
   std::vector<char> open_;
};

// The column renderer: the renderer plus cells written straight into the
// buffer, whatever the format.
class RendererV2 : public Renderer {
public:
   using Renderer::Renderer;

   // text in a field of `width` characters, filled with `fill`; longer text
   // is written whole.
   void writeString(std::string_view text, std::size_t width, Justify justify = Justify::right,
                    char fill = ' ');
   void writeChars(std::string_view text) { buffer().write(text); }
   void writeChar(char c) { buffer().put(c); }
};

}  // namespace porlet
