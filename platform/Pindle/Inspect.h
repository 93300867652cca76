#pragma once
// The object runtime's reflection: type modules register their types and
// member tables here, so that a host that knows none of a plug-in's C++ types
// can find a type by name, create an object from untyped arguments, list and
// resolve its members and run operations on them by field id.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Pindle/Node.h"
#include "Pindle/Ptr.h"

namespace Pindle {

struct ModuleInspectData;
struct TypeDescriptor;
struct MemberRecord;

// How one argument reaches an operation through its untyped pointer.
enum class ParamPass : std::uint8_t {
   ref = 0,   // points to the value, which the operation reads in place
   val = 1,   // points to a number read at its own width
   byte = 2,  // points to one byte: a bool (non-zero is true) or an 8-bit enum, unchecked
   obj = 3,   // is the raw object pointer of a handle (null allowed)
};

enum class MemberKind : std::uint8_t {
   constructionAttribute = 0,   // read only
   computedAttribute = 1,       // read only, no storage
   instantiatingAttribute = 2,  // read, set (the object's constructor arguments), delete
   assignedAttribute = 3,       // read, set (an object made elsewhere)
   collection = 4,              // read, set, delete, count, version, has, optional read
   memberFunction = 5,          // call
};

// What a read or call leaves in the result slot.
enum class ResultKind : std::uint8_t {
   none = 0,           // nothing written
   text = 1,           // a Pindle::String moved into the slot (the slot is a String)
   boolean = 2,        // one byte, 0 or 1
   value = 3,          // the value copied into the slot (the slot is of the value's type)
   handle = 4,         // a raw object pointer carrying one reference for the caller
   encodedHandle = 5,  // an object reference in the encoded form of opResEncRelNode
};

// Operation codes of inspectOperation.
namespace Op {
inline constexpr std::uint8_t read = 0;
inline constexpr std::uint8_t set = 1;
inline constexpr std::uint8_t del = 2;
inline constexpr std::uint8_t count = 3;
inline constexpr std::uint8_t version = 4;
inline constexpr std::uint8_t has = 5;
inline constexpr std::uint8_t call = 10;
inline constexpr std::uint8_t readOptional = 28;
}  // namespace Op

// Result codes of inspectOperation.
namespace Res {
inline constexpr std::uint8_t done = 0;
inline constexpr std::uint8_t notAllowed = 1;
inline constexpr std::uint8_t noSuchField = 2;
inline constexpr std::uint8_t keyAbsent = 4;
}  // namespace Res

// Whether a member of that kind takes the operation code.
bool operationAllowed(MemberKind kind, std::uint8_t op) noexcept;

// How a generic caller (a fuzzer, a test walking every member) makes a value
// of a parameter's or result's type in raw storage and unmakes it again:
// construct gives the type's default value, destroy ends its life (for a
// handle slot it also drops the reference the slot received). Empty where
// there is no storage: an obj parameter is the raw pointer itself (null by
// default), a call without result leaves the slot alone.
struct ValueOps {
   std::uint32_t size = 0;
   std::uint32_t alignment = 0;
   void (*construct)(void* at) = nullptr;
   void (*destroy)(void* at) = nullptr;
};

struct ParamRecord {
   const char* name;
   const char* type;  // the parameter's type by its qualified name
   ParamPass pass;
   std::uint8_t width;   // bytes read for val and byte; 0 for ref and obj
   ValueOps value = {};  // a default argument of the type
};

// One call of a member's handler: the operands of inspectOperation.
struct MemberCall {
   void* result;
   Node& object;
   std::uint8_t op;
   void* key;
   void* args;
};

// One call of a value type's member: the value it reads, null for a static member.
struct ValueCall {
   void* result;
   const void* value;
   std::uint8_t op;
   void* key;
   void* args;
};

struct MemberRecord {
   std::uint16_t fieldId;
   const char* name;
   MemberKind kind;
   // Member functions: the call's parameters. Instantiating attributes: the
   // setter's. Collections: the key, then the value of a set.
   std::span<const ParamRecord> params;
   ResultKind result;  // of a read or a call
   const char* resultType;
   // Runs an allowed operation; the type's dispatcher calls it after its checks.
   std::uint8_t (*handler)(const MemberCall& call);
   // The slot a read or a call fills (collections: the slot of a read).
   ValueOps resultSlot = {};
   // Members of a value type run through this instead of handler: a value
   // type is no Node, its members read the value the caller points to.
   std::uint8_t (*valueHandler)(const ValueCall& call) = nullptr;
   // A value type's member that reads no value: called with a null one.
   bool isStatic = false;
};

// Names a member: its module and its index in the module's member table.
struct FieldDescriptor {
   const ModuleInspectData* module = nullptr;
   std::uint32_t memberIndex = 0;

   // Null when the index lies outside the module's table.
   const MemberRecord* member() const noexcept;
   // The member's field id; 0 for a descriptor that names no member.
   std::uint16_t fieldId() const noexcept;
};

enum class TypeKind : std::uint8_t { value = 0, enumeration = 1, entity = 2 };

struct EnumeratorRecord {
   const char* name;
   std::uint8_t value;
};

// Creates an object from one untyped pointer per construction parameter and
// stores its raw pointer, carrying the creation's reference, in the result slot.
using Creator = void (*)(void* result, const std::vector<void*>& args);
using Dispatcher = std::uint8_t (*)(void* result, Node* object, const FieldDescriptor& field,
                                    std::uint8_t op, void* key, void* args);
using ValueDispatcher = std::uint8_t (*)(void* result, const void* value,
                                         const FieldDescriptor& field, std::uint8_t op, void* key,
                                         void* args);

struct TypeDescriptor {
   const char* name;  // qualified, "Hardware::VelkTunnel::CliHelper"
   const ModuleInspectData* module;
   std::uint32_t index;  // in the module's type table
   TypeKind kind;
   std::uint32_t firstMember;  // the type's range of the module's member table
   std::uint32_t memberCount;
   std::span<const ParamRecord> ctorParams;  // what the creator expects, in order
   Creator creator;                          // null when the type is not created reflectively
   Dispatcher dispatcher;                    // null when the type has no reflected members
   std::span<const EnumeratorRecord> enumerators;
   // A value type's members run here (valueOperation); null when it has none.
   ValueDispatcher valueDispatcher = nullptr;

   std::span<const MemberRecord> members() const noexcept;
};

struct ModuleInspectData {
   const char* name;
   // By type index; null where a type of the module is not built into this library.
   std::span<const TypeDescriptor* const> types;
   std::span<const MemberRecord> members;

   // Registers the module with the runtime; its plug-in calls it at load.
   void loaded() const;
   // Removes the module; its plug-in calls it at unload.
   void unloaded() const;
};

namespace Inspect {

// Registered modules, in registration order.
std::vector<const ModuleInspectData*> modules();
const ModuleInspectData* module(std::string_view name) noexcept;
// A type of any registered module by its qualified name.
const TypeDescriptor* type(std::string_view name) noexcept;

std::optional<FieldDescriptor> member(const TypeDescriptor& type, std::string_view name) noexcept;
std::optional<FieldDescriptor> memberByFieldId(const TypeDescriptor& type,
                                               std::uint16_t fieldId) noexcept;

// Runs an operation on a member of object through the dispatcher of the
// object's type. A null object, an object without reflection or a descriptor
// of another type answers Res::noSuchField and touches nothing.
std::uint8_t inspectOperation(void* result, Node* object, const FieldDescriptor& field,
                              std::uint8_t op, void* key, void* args);

// Runs an operation on a member of a value type through the type's value
// dispatcher: value points to a value of type, or is null for a static member.
// The pointer carries no type, so the caller names it. A type without value
// members, a descriptor of another type, or a null value for a member that
// reads one answers Res::noSuchField and touches nothing.
std::uint8_t valueOperation(void* result, const void* value, const TypeDescriptor& type,
                            const FieldDescriptor& field, std::uint8_t op, void* key, void* args);

// Stores a counted reference to node in the result slot in the runtime's
// encoded form and returns the result code (Res::done). The encoded form is
// the Pindle::Node* of the object (null allowed): the slot is a Node* and the
// reference in it passes to the caller, who takes it with opResDecRelNode.
std::uint8_t opResEncRelNode(void* result, const Node* node) noexcept;
// Takes the reference that opResEncRelNode stored and empties the slot.
Ptr<Node> opResDecRelNode(void* result) noexcept;

}  // namespace Inspect

}  // namespace Pindle
