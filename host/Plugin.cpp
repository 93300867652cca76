/*
 * Loads a plug-in library and reaches its entity type through the object runtime. The constructor
 * either leaves an open handle and a type with both creator and dispatcher, or throws, so the
 * other methods use type_ unchecked. Look-up by name and suggestions both go through operations()
 * and so see the same set. The destructor closes the library, so entities and records that come
 * from it must not be used after that.
 */
#include "Plugin.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace velkshow {

Plugin::Plugin(const std::string& path) {
   // RTLD_NOW makes an unresolved symbol fail here instead of in the middle of a later call.
   handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
   if (!handle_) {
      const char* why = dlerror();
      throw HostError("cannot load the plug-in " + path + ": " + (why ? why : "unknown error"));
   }
   type_ = Pindle::Inspect::type(cliHelperTypeName);
   if (!type_ || !type_->creator || !type_->dispatcher) {
      // The destructor does not run when the constructor throws, so the handle is closed by hand.
      dlclose(handle_);
      throw HostError("the plug-in " + path + " registers no creatable " + cliHelperTypeName);
   }
}

Plugin::~Plugin() {
   if (handle_) dlclose(handle_);
}

std::vector<const Pindle::MemberRecord*> Plugin::operations() const {
   std::vector<const Pindle::MemberRecord*> out;
   for (const Pindle::MemberRecord& m : type_->members()) {
      if (m.kind == Pindle::MemberKind::memberFunction && m.name) out.push_back(&m);
   }
   return out;
}

const Pindle::MemberRecord* Plugin::operation(std::string_view name) const {
   for (const Pindle::MemberRecord* m : operations()) {
      if (name == m->name) return m;
   }
   return nullptr;
}

namespace {

std::string lower(std::string_view s) {
   std::string out(s);
   for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
   return out;
}

// Levenshtein distance with a single row: row[j] is the cost of turning the part of a read so far
// into the first j characters of b, and diagonal saves the value just overwritten. For "ab" and
// "b" the result is 1.
std::size_t editDistance(const std::string& a, const std::string& b) {
   std::vector<std::size_t> row(b.size() + 1);
   for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
   for (std::size_t i = 1; i <= a.size(); ++i) {
      std::size_t diagonal = row[0];
      row[0] = i;
      for (std::size_t j = 1; j <= b.size(); ++j) {
         const std::size_t up = row[j];
         row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
         diagonal = up;
      }
   }
   return row[b.size()];
}

}  // namespace

std::vector<std::string> Plugin::closestOperations(std::string_view name) const {
   const std::string wanted = lower(name);
   std::vector<std::pair<std::size_t, std::string>> scored;
   for (const Pindle::MemberRecord* m : operations()) {
      const std::string candidate = lower(m->name);
      std::size_t d = editDistance(wanted, candidate);
      // A name that contains what was typed is as good as a near miss.
      if (!wanted.empty() && candidate.find(wanted) != std::string::npos)
         d = std::min<std::size_t>(d, 1);
      // The limit grows with the typed length: up to 8 characters allow a distance of 2, 12
      // characters allow 4.
      if (d <= std::max<std::size_t>(2, wanted.size() / 3)) scored.emplace_back(d, m->name);
   }
   // The stable sort keeps member-table order among names that are equally close.
   std::stable_sort(scored.begin(), scored.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
   std::vector<std::string> out;
   for (std::size_t i = 0; i < scored.size() && i < 5; ++i) out.push_back(scored[i].second);
   return out;
}

Pindle::Ptr<Pindle::Node> Plugin::create(const std::vector<void*>& args) const {
   void* raw = nullptr;
   type_->creator(&raw, args);
   return Pindle::Ptr<Pindle::Node>::adopt(static_cast<Pindle::Node*>(raw));
}

std::uint8_t Plugin::call(Pindle::Node& entity, const Pindle::MemberRecord& member, void* result,
                          void* args) const {
   // The member is looked up again by name, so a record the type does not know gives noSuchField
   // and nothing is called.
   auto field = Pindle::Inspect::member(*type_, member.name);
   if (!field) return Pindle::Res::noSuchField;
   return Pindle::Inspect::inspectOperation(result, &entity, *field, Pindle::Op::call, nullptr,
                                            args);
}

}  // namespace velkshow
