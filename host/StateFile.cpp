#include "StateFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "Hardware/VelkTunnel/ShadowChunkFormat.h"
#include "TolmAccel/FapId.h"

namespace velkshow {

using nlohmann::json;

StateError::StateError(std::string file, std::string path, std::string reason)
    : std::runtime_error(file + ": " + path + ": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

const std::vector<std::string>& stateObjectNames() {
   static const std::vector<std::string> names = {"velkSystemStatus", "mdbStatus",
                                                  "globalTpidProfileConfig"};
   return names;
}

const Pindle::Node* State::object(std::string_view parameter) const noexcept {
   if (parameter == "velkSystemStatus") return velkSystemStatus.ptr();
   if (parameter == "mdbStatus") return mdbStatus.ptr();
   if (parameter == "globalTpidProfileConfig") return globalTpidProfileConfig.ptr();
   return nullptr;
}

namespace {

// A JSON value with the path that leads to it, for messages.
class Node {
public:
   Node(const json& value, std::string path, const std::string& file)
       : value_(value), path_(std::move(path)), file_(file) {}

   const json& value() const noexcept { return value_; }
   const std::string& path() const noexcept { return path_; }

   [[noreturn]] void fail(const std::string& reason) const {
      throw StateError(file_, path_, reason);
   }

   Node operator[](const char* key) const { return Node(value_.at(key), path_ + "." + key, file_); }
   Node at(std::size_t i) const {
      return Node(value_.at(i), path_ + "[" + std::to_string(i) + "]", file_);
   }
   bool has(const char* key) const { return value_.contains(key); }

   const json::object_t& object(std::initializer_list<const char*> allowed) const {
      if (!value_.is_object()) fail("expected an object");
      for (const auto& [key, v] : value_.items()) {
         if (std::none_of(allowed.begin(), allowed.end(),
                          [&](const char* a) { return key == a; })) {
            std::string known;
            for (const char* a : allowed) known += std::string(known.empty() ? "" : ", ") + a;
            Node(v, path_ + "." + key, file_).fail("unknown key; expected one of: " + known);
         }
      }
      return value_.get_ref<const json::object_t&>();
   }
   void require(const char* key) const {
      if (!value_.contains(key)) fail(std::string("missing key \"") + key + "\"");
   }
   std::size_t array() const {
      if (!value_.is_array()) fail("expected an array");
      return value_.size();
   }
   std::string string() const {
      if (!value_.is_string()) fail("expected a string");
      return value_.get<std::string>();
   }
   // A number: a JSON integer, or a string in decimal or with 0x in hexadecimal.
   std::uint64_t number(std::uint64_t max) const {
      std::uint64_t v = 0;
      const std::string expected = "expected a number from 0 to " + std::to_string(max) +
                                   " (decimal, or a string such as \"0x" + hex(max) + "\")";
      if (value_.is_number_unsigned()) {
         v = value_.get<std::uint64_t>();
      } else if (value_.is_string()) {
         const std::string s = value_.get<std::string>();
         const bool isHex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
         const std::string digits = isHex ? s.substr(2) : s;
         if (digits.empty() ||
             digits.find_first_not_of(isHex ? "0123456789abcdefABCDEF" : "0123456789") !=
                 std::string::npos) {
            fail(expected);
         }
         errno = 0;
         v = std::strtoull(digits.c_str(), nullptr, isHex ? 16 : 10);
         if (errno == ERANGE) fail(expected);
      } else {
         fail(expected);
      }
      if (v > max) fail(expected);
      return v;
   }

private:
   static std::string hex(std::uint64_t v) {
      std::ostringstream s;
      s << std::hex << v;
      return s.str();
   }

   const json& value_;
   std::string path_;
   const std::string& file_;
};

constexpr std::uint64_t u32max = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t u16max = std::numeric_limits<std::uint16_t>::max();

Hardware::Velk::Status::Ptr readStatus(const Node& n) {
   n.object({"fapType", "faps", "capabilities"});
   auto status = Pindle::make<Hardware::Velk::Status>();
   if (n.has("fapType")) status->fapTypeIs(static_cast<std::uint32_t>(n["fapType"].number(u32max)));
   if (n.has("faps")) {
      const Node faps = n["faps"];
      for (std::size_t i = 0, count = faps.array(); i < count; ++i) {
         const Node fap = faps.at(i);
         fap.object({"id", "name"});
         fap.require("id");
         // 0x800 is the null id: not a FAP of the system.
         const auto id = static_cast<Hardware::Velk::FapId>(fap["id"].number(0x7ff));
         if (status->fap().count(id)) fap["id"].fail("FAP " + std::to_string(id) + " listed twice");
         status->fapIs(id, fap.has("name") ? fap["name"].string() : "Fap" + std::to_string(id));
      }
   }
   if (n.has("capabilities")) {
      const Node caps = n["capabilities"];
      for (std::size_t i = 0, count = caps.array(); i < count; ++i) {
         status->capabilityIs(static_cast<std::uint32_t>(caps.at(i).number(u32max)));
      }
   }
   return status;
}

Hardware::Velk::MdbStatus::Ptr readMdbStatus(const Node& n) {
   n.object({"mdbSystemProfile"});
   auto mdb = Pindle::make<Hardware::Velk::MdbStatus>();
   if (n.has("mdbSystemProfile")) {
      mdb->mdbSystemProfileIs(static_cast<std::uint8_t>(n["mdbSystemProfile"].number(255)));
   }
   return mdb;
}

Hardware::Velk::GlobalTpidProfileConfig::Ptr readTpidConfig(const Node& n) {
   n.object({"tpidInfo"});
   auto config = Pindle::make<Hardware::Velk::GlobalTpidProfileConfig>();
   if (!n.has("tpidInfo")) return config;
   const Node list = n["tpidInfo"];
   for (std::size_t i = 0, count = list.array(); i < count; ++i) {
      const Node e = list.at(i);
      e.object({"tpid", "index"});
      e.require("tpid");
      e.require("index");
      const auto tpid = static_cast<std::uint16_t>(e["tpid"].number(u16max));
      const auto index = static_cast<std::uint8_t>(e["index"].number(255));
      if (config->tpidInfo(tpid)) e["tpid"].fail("TPID registered twice");
      config->tpidInfoIs(tpid, {tpid, index});
   }
   return config;
}

std::vector<std::byte> readBytes(const Node& n) {
   // Either 32-bit little-endian words or a string of hexadecimal byte pairs.
   std::vector<std::byte> out;
   if (n.value().is_array()) {
      for (std::size_t i = 0, count = n.array(); i < count; ++i) {
         const auto w = static_cast<std::uint32_t>(n.at(i).number(u32max));
         for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::byte>((w >> (8 * b)) & 0xff));
      }
      return out;
   }
   std::string s = n.string();
   std::erase(s, ' ');
   if (s.size() % 2 != 0 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      n.fail("expected hexadecimal byte pairs such as \"00 81 a8 88\"");
   }
   for (std::size_t i = 0; i < s.size(); i += 2) {
      out.push_back(static_cast<std::byte>(std::stoul(s.substr(i, 2), nullptr, 16)));
   }
   return out;
}

TableState readTable(const Node& n) {
   n.object({"name", "entrySize", "entriesPerFap", "faps"});
   n.require("name");
   n.require("entrySize");
   n.require("entriesPerFap");
   TableState t;
   t.name = n["name"].string();
   if (t.name.empty() || t.name.size() >= Hardware::VelkTunnel::ShadowChunk::tableNameSize) {
      n["name"].fail("expected a name of 1 to 31 characters");
   }
   t.entrySize = static_cast<std::uint32_t>(n["entrySize"].number(1 << 20));
   if (t.entrySize == 0) n["entrySize"].fail("expected a number from 1 to 1048576");
   t.entriesPerFap = static_cast<std::uint32_t>(n["entriesPerFap"].number(1 << 20));
   if (!n.has("faps")) return t;
   const Node faps = n["faps"];
   std::set<Hardware::Velk::FapId> seen;
   for (std::size_t i = 0, count = faps.array(); i < count; ++i) {
      const Node f = faps.at(i);
      f.object({"fap", "entries"});
      f.require("fap");
      TableFapState fs;
      // "systemWide" is the one array of a table that is the same on every FAP.
      if (f["fap"].value() == "systemWide") {
         fs.fap = Hardware::Velk::fapIdNull;
      } else {
         fs.fap = static_cast<Hardware::Velk::FapId>(f["fap"].number(0x7ff));
      }
      if (!seen.insert(fs.fap).second) f["fap"].fail("FAP listed twice in this table");
      if (f.has("entries")) {
         const Node entries = f["entries"];
         for (std::size_t j = 0, n2 = entries.array(); j < n2; ++j) {
            const Node e = entries.at(j);
            e.object({"index", "bytes"});
            e.require("index");
            e.require("bytes");
            TableEntryState es;
            es.index = static_cast<std::uint32_t>(e["index"].number(u32max));
            if (es.index >= t.entriesPerFap) {
               e["index"].fail("expected an index below entriesPerFap (" +
                               std::to_string(t.entriesPerFap) + ")");
            }
            es.bytes = readBytes(e["bytes"]);
            if (es.bytes.size() > t.entrySize) {
               e["bytes"].fail(std::to_string(es.bytes.size()) + " bytes do not fit an entry of " +
                               std::to_string(t.entrySize));
            }
            fs.entries.push_back(std::move(es));
         }
      }
      t.faps.push_back(std::move(fs));
   }
   return t;
}

SemEntryState readSemEntry(const Node& n) {
   n.object({"keyType", "key", "faps", "payload"});
   n.require("keyType");
   n.require("key");
   n.require("faps");
   n.require("payload");
   SemEntryState e;
   e.keyType = static_cast<Hardware::VelkTunnel::SemKeyType>(n["keyType"].number(u32max));
   const Node key = n["key"];
   const std::size_t words = key.array();
   if (words < 1 || words > 4) key.fail("expected 1 to 4 key words");
   for (std::size_t i = 0; i < words; ++i) {
      e.key[i] = static_cast<std::uint32_t>(key.at(i).number(u32max));
   }
   const Node faps = n["faps"];
   if (faps.value() == "all") {
      e.allFaps = true;
   } else {
      const std::size_t count = faps.array();
      if (count == 0) faps.fail("expected \"all\" or a list of FAP ids from 0 to 126");
      for (std::size_t i = 0; i < count; ++i) {
         e.faps.push_back(static_cast<std::uint8_t>(faps.at(i).number(126)));
      }
   }
   const Node payload = n["payload"];
   const std::size_t pw = payload.array();
   if (pw < 1 || pw > 3) payload.fail("expected 1 to 3 payload words");
   std::uint32_t p[3] = {0, 0, 0};
   for (std::size_t i = 0; i < pw; ++i)
      p[i] = static_cast<std::uint32_t>(payload.at(i).number(u32max));
   e.payload = {p[0], p[1], p[2]};
   return e;
}

GlemSlotState readGlemSlot(const Node& n) {
   n.object({"fap", "globalOutlif", "localOutlif"});
   n.require("fap");
   n.require("globalOutlif");
   n.require("localOutlif");
   // The widths of the slot's fields.
   return {static_cast<Hardware::Velk::FapId>(n["fap"].number(127)),
           static_cast<std::uint32_t>(n["globalOutlif"].number((1u << 22) - 1)),
           static_cast<std::uint32_t>(n["localOutlif"].number((1u << 19) - 1))};
}

ShadowState readShadows(const Node& n) {
   n.object({"tables", "exactMatchTables", "exactMatch", "glem"});
   ShadowState s;
   if (n.has("tables")) {
      const Node tables = n["tables"];
      std::set<std::string> names;
      for (std::size_t i = 0, count = tables.array(); i < count; ++i) {
         s.tables.push_back(readTable(tables.at(i)));
         if (!names.insert(s.tables.back().name).second) {
            tables.at(i)["name"].fail("table listed twice");
         }
         if (s.tables.back().name == "glem") {
            tables.at(i)["name"].fail("the GLEM table is given by \"glem\" under \"shadows\"");
         }
      }
      // The GLEM table is laid out too, so with it at most 45 tables.
      if (s.tables.size() + 1 > Hardware::VelkTunnel::ShadowChunk::maxTables) {
         tables.fail("a chunk lists at most 44 tables besides \"glem\"");
      }
   }
   if (n.has("exactMatchTables")) {
      const Node types = n["exactMatchTables"];
      for (std::size_t i = 0, count = types.array(); i < count; ++i) {
         s.exactMatchTables.push_back(
             static_cast<Hardware::VelkTunnel::SemKeyType>(types.at(i).number(u32max)));
      }
   }
   if (n.has("exactMatch")) {
      const Node entries = n["exactMatch"];
      for (std::size_t i = 0, count = entries.array(); i < count; ++i) {
         s.exactMatch.push_back(readSemEntry(entries.at(i)));
      }
   }
   if (n.has("glem")) {
      const Node slots = n["glem"];
      for (std::size_t i = 0, count = slots.array(); i < count; ++i) {
         s.glem.push_back(readGlemSlot(slots.at(i)));
      }
   }
   return s;
}

}  // namespace

State parseState(std::string_view text, const std::string& file) {
   json doc;
   try {
      doc = json::parse(text);
   } catch (const json::parse_error& e) {
      throw StateError(file, "$", std::string("not valid JSON: ") + e.what());
   }
   const Node root(doc, "$", file);
   root.object(
       {"description", "velkSystemStatus", "mdbStatus", "globalTpidProfileConfig", "shadows"});
   State state;
   if (root.has("description")) root["description"].string();
   if (root.has("velkSystemStatus")) state.velkSystemStatus = readStatus(root["velkSystemStatus"]);
   if (root.has("mdbStatus")) state.mdbStatus = readMdbStatus(root["mdbStatus"]);
   if (root.has("globalTpidProfileConfig")) {
      state.globalTpidProfileConfig = readTpidConfig(root["globalTpidProfileConfig"]);
   }
   if (root.has("shadows")) state.shadows = readShadows(root["shadows"]);
   return state;
}

State readStateFile(const std::string& file) {
   std::error_code ec;
   if (std::filesystem::is_directory(file, ec)) throw StateError(file, "$", "is a directory");
   std::ifstream in(file, std::ios::binary);
   if (!in) throw StateError(file, "$", std::string("cannot be read: ") + std::strerror(errno));
   std::ostringstream text;
   text << in.rdbuf();
   if (in.bad()) throw StateError(file, "$", "cannot be read");
   return parseState(text.str(), file);
}

}  // namespace velkshow
