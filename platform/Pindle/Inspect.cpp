/*
 * Keeps a process-wide list of module inspection data and routes operations on a member to its
 * type's dispatcher. Modules enter and leave the list through loaded and unloaded, and searches
 * walk it under one mutex, returning pointers into data the list does not own. A member search
 * yields a module and an index, which the operation functions check against the type before
 * dispatching. Nodes pass through raw result memory as counted pointers.
 */
#include "Pindle/Inspect.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace Pindle {

namespace {

struct Registry {
   std::mutex mutex;
   std::vector<const ModuleInspectData*> modules;
};

// Built on first use, so a static constructor may register a module whatever the initialization
// order.
Registry& registry() {
   static Registry* r = new Registry;  // outlives every plug-in's static objects
   return *r;
}

}  // namespace

bool operationAllowed(MemberKind kind, std::uint8_t op) noexcept {
   switch (kind) {
      case MemberKind::constructionAttribute:
      case MemberKind::computedAttribute:
         return op == Op::read;
      case MemberKind::instantiatingAttribute:
         return op == Op::read || op == Op::set || op == Op::del;
      case MemberKind::assignedAttribute:
         return op == Op::read || op == Op::set;
      case MemberKind::collection:
         return op == Op::read || op == Op::set || op == Op::del || op == Op::count ||
                op == Op::version || op == Op::has || op == Op::readOptional;
      case MemberKind::memberFunction:
         return op == Op::call;
   }
   // A kind outside the enumerators ends up here and allows nothing.
   return false;
}

// The index counts from the start of the module's table, not from the type's first member.
const MemberRecord* FieldDescriptor::member() const noexcept {
   if (!module || memberIndex >= module->members.size()) return nullptr;
   return &module->members[memberIndex];
}

// Gives 0 when the descriptor resolves to no record.
std::uint16_t FieldDescriptor::fieldId() const noexcept {
   const MemberRecord* m = member();
   return m ? m->fieldId : 0;
}

std::span<const MemberRecord> TypeDescriptor::members() const noexcept {
   // Checked first because the subtraction below is unsigned and would wrap.
   if (!module || firstMember > module->members.size()) return {};
   // Cuts the range to the records present: firstMember 8 and memberCount 5 in a table of 10 give
   // 2.
   auto count = std::min<std::size_t>(memberCount, module->members.size() - firstMember);
   return module->members.subspan(firstMember, count);
}

void ModuleInspectData::loaded() const {
   Registry& r = registry();
   std::lock_guard lock(r.mutex);
   // A repeated load adds no second entry, so a single unloaded removes the module.
   if (std::find(r.modules.begin(), r.modules.end(), this) == r.modules.end()) {
      r.modules.push_back(this);
   }
}

void ModuleInspectData::unloaded() const {
   Registry& r = registry();
   std::lock_guard lock(r.mutex);
   r.modules.erase(std::remove(r.modules.begin(), r.modules.end(), this), r.modules.end());
}

namespace Inspect {

// Returns a copy, so the caller can walk it without holding the mutex.
std::vector<const ModuleInspectData*> modules() {
   Registry& r = registry();
   std::lock_guard lock(r.mutex);
   return r.modules;
}

const ModuleInspectData* module(std::string_view name) noexcept {
   Registry& r = registry();
   std::lock_guard lock(r.mutex);
   for (const ModuleInspectData* m : r.modules) {
      // The null test must come first: a string_view cannot be compared with a null C string.
      if (m->name && name == m->name) return m;
   }
   return nullptr;
}

// When two modules hold a type of the same name, the one registered earlier wins.
const TypeDescriptor* type(std::string_view name) noexcept {
   Registry& r = registry();
   std::lock_guard lock(r.mutex);
   for (const ModuleInspectData* m : r.modules) {
      for (const TypeDescriptor* t : m->types) {
         if (t && t->name && name == t->name) return t;
      }
   }
   return nullptr;
}

namespace {

template <class Match>
std::optional<FieldDescriptor> findMember(const TypeDescriptor& type, Match match) noexcept {
   auto members = type.members();
   for (std::size_t i = 0; i < members.size(); ++i) {
      if (match(members[i])) {
         // Turns the position within the type into a module index: with firstMember 8, the third
         // member gets 10.
         return FieldDescriptor{type.module, static_cast<std::uint32_t>(type.firstMember + i)};
      }
   }
   return std::nullopt;
}

}  // namespace

std::optional<FieldDescriptor> member(const TypeDescriptor& type, std::string_view name) noexcept {
   return findMember(type, [&](const MemberRecord& m) { return m.name && name == m.name; });
}

std::optional<FieldDescriptor> memberByFieldId(const TypeDescriptor& type,
                                               std::uint16_t fieldId) noexcept {
   return findMember(type, [&](const MemberRecord& m) { return m.fieldId == fieldId; });
}

// Calls the dispatcher of the object's own type, and only for a field within that type's range;
// otherwise the result is noSuchField and result is left untouched.
std::uint8_t inspectOperation(void* result, Node* object, const FieldDescriptor& field,
                              std::uint8_t op, void* key, void* args) {
   if (!object) return Res::noSuchField;
   const TypeDescriptor* type = object->typeData();
   if (!type || !type->dispatcher || field.module != type->module) return Res::noSuchField;
   // The lower bound is tested first so that the unsigned difference cannot wrap. With firstMember
   // 8 and memberCount 5, indexes 8 to 12 pass, provided the module's table reaches that far.
   if (field.memberIndex < type->firstMember ||
       field.memberIndex - type->firstMember >= type->memberCount || !field.member()) {
      return Res::noSuchField;
   }
   return type->dispatcher(result, object, field, op, key, args);
}

std::uint8_t valueOperation(void* result, const void* value, const TypeDescriptor& type,
                            const FieldDescriptor& field, std::uint8_t op, void* key, void* args) {
   if (!type.valueDispatcher || field.module != type.module) return Res::noSuchField;
   if (field.memberIndex < type.firstMember ||
       field.memberIndex - type.firstMember >= type.memberCount) {
      return Res::noSuchField;
   }
   const MemberRecord* m = field.member();
   // Without a value only a static member can be reached.
   if (!m || (!value && !m->isStatic)) return Res::noSuchField;
   return type.valueDispatcher(result, value, field, op, key, args);
}

std::uint8_t opResEncRelNode(void* result, const Node* node) noexcept {
   // The pointer stored in result carries this reference, so the node outlives the caller's own
   // handle until the result is decoded.
   if (node) node->ref();
   Node* encoded = const_cast<Node*>(node);
   // Copied as bytes, so result needs room for a pointer but no particular alignment.
   std::memcpy(result, &encoded, sizeof encoded);
   return Res::done;
}

Ptr<Node> opResDecRelNode(void* result) noexcept {
   Node* encoded;
   std::memcpy(&encoded, result, sizeof encoded);
   Node* none = nullptr;
   // Clearing the slot keeps a second decode from taking the same reference again; it would find
   // null.
   std::memcpy(result, &none, sizeof none);
   return Ptr<Node>::adopt(encoded);
}

}  // namespace Inspect

}  // namespace Pindle
