#pragma once
// JSON members written in place, inside the room a view asked the renderer
// for (Renderer::addJsonMembers or addJsonListEntry with a room and a
// writer): for entries that go out by the thousand, where a printer call per
// member is what the view would spend its time in. The writer checks no
// room: the view asks for at most what it writes, member by member.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "porlet/JsonText.h"

namespace Hardware::VelkTunnel {

struct JsonMembersAt {
   char* at;
   bool first = true;

   // The room of a member under a key of the view's own (no escapes) of this
   // size, besides its value's; and of a number's value.
   static constexpr std::size_t keyRoom(std::size_t size) { return size + 4; }
   static constexpr std::size_t numberRoom = porlet::json::maxNumberLength;
   // The room of a key or a string value taken from data.
   static constexpr std::size_t stringRoom(std::size_t size) {
      return porlet::json::maxStringLength(size) + 2;
   }

   // A key of the view's own, which needs no escapes.
   void key(std::string_view k) {
      separate();
      *at++ = '"';
      at = std::copy(k.begin(), k.end(), at);
      *at++ = '"';
      *at++ = ':';
   }
   // A key taken from data, escaped as a string value is.
   void dataKey(std::string_view k) {
      separate();
      at = porlet::json::writeStringAt(at, k);
      *at++ = ':';
   }
   void number(std::string_view k, std::uint64_t value) {
      key(k);
      at = porlet::json::writeNumberAt(at, value);
   }
   void string(std::string_view k, std::string_view value) {
      key(k);
      at = porlet::json::writeStringAt(at, value);
   }
   // Members already in JSON form ("key":value joined by commas).
   void members(std::string_view text) {
      if (text.empty()) return;
      separate();
      at = std::copy(text.begin(), text.end(), at);
   }
   void open(std::string_view k) {
      key(k);
      *at++ = '{';
      first = true;
   }
   void openDataKey(std::string_view k) {
      dataKey(k);
      *at++ = '{';
      first = true;
   }
   void close() {
      *at++ = '}';
      first = false;
   }

private:
   void separate() {
      if (!first) *at++ = ',';
      first = false;
   }
};

}  // namespace Hardware::VelkTunnel
