/*
 * Reads a JSON state file into a State. The file is taken into memory whole and parsed, then each
 * object present is built by its reader, and the shadows come last. The stateObjects() table
 * supplies both the key list and the readers, so a row added there needs no change here.
 */
#include "StateFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "state/StateObjects.h"

namespace velkshow {

const Pindle::Node* State::object(std::string_view parameter) const noexcept {
   const auto o = objects.find(parameter);
   return o == objects.end() ? nullptr : o->second.ptr();
}

State parseState(std::string_view text, const std::string& file) {
   nlohmann::json doc;
   try {
      doc = nlohmann::json::parse(text);
   } catch (const nlohmann::json::parse_error& e) {
      throw StateError(file, "$", std::string("not valid JSON: ") + e.what());
   }
   const JsonNode root(doc, "$", file);
   std::vector<std::string_view> keys = {"description"};
   for (const StateObject& o : stateObjects()) keys.push_back(o.name);
   keys.push_back("shadows");
   root.object(keys);

   State state;
   if (root.has("description")) root["description"].string();
   for (const StateObject& o : stateObjects()) {
      if (root.has(o.name)) state.objects.emplace(o.name, o.read(root[o.name]));
   }
   if (root.has("shadows")) state.shadows = readShadows(root["shadows"]);
   return state;
}

State readStateFile(const std::string& file) {
   std::error_code ec;
   // Opening a directory as a stream can succeed on Linux and fail only on reading, so it is ruled
   // out first. A missing path gives false here and is reported by the open below.
   if (std::filesystem::is_directory(file, ec)) throw StateError(file, "$", "is a directory");
   std::ifstream in(file, std::ios::binary);
   if (!in) throw StateError(file, "$", std::string("cannot be read: ") + std::strerror(errno));
   std::ostringstream text;
   text << in.rdbuf();
   if (in.bad()) throw StateError(file, "$", "cannot be read");
   return parseState(text.str(), file);
}

}  // namespace velkshow
