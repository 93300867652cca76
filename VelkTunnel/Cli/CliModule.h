#pragma once
// The Cli type module: its 28 types by index and the member table of its entity.

#include <span>

#include "Pindle/Inspect.h"

namespace Hardware::VelkTunnel {

inline constexpr std::uint32_t cliTypeCount = 28;
inline constexpr std::uint32_t cliHelperTypeIndex = 27;

extern const Pindle::ModuleInspectData cliModule;
extern const Pindle::TypeDescriptor cliHelperType;

// Descriptors of the module's types that have no reflected members.
constexpr Pindle::TypeDescriptor enumType(const char* name, std::uint32_t index,
                                          std::span<const Pindle::EnumeratorRecord> enumerators) {
   return {.name = name,
           .module = &cliModule,
           .index = index,
           .kind = Pindle::TypeKind::enumeration,
           .firstMember = 0,
           .memberCount = 0,
           .ctorParams = {},
           .creator = nullptr,
           .dispatcher = nullptr,
           .enumerators = enumerators};
}

constexpr Pindle::TypeDescriptor plainType(const char* name, std::uint32_t index,
                                           Pindle::TypeKind kind) {
   return {.name = name,
           .module = &cliModule,
           .index = index,
           .kind = kind,
           .firstMember = 0,
           .memberCount = 0,
           .ctorParams = {},
           .creator = nullptr,
           .dispatcher = nullptr,
           .enumerators = {}};
}

constexpr Pindle::TypeDescriptor valueType(const char* name, std::uint32_t index) {
   return plainType(name, index, Pindle::TypeKind::value);
}

// An entity created only by the command entity, with no reflected members.
constexpr Pindle::TypeDescriptor entityType(const char* name, std::uint32_t index) {
   return plainType(name, index, Pindle::TypeKind::entity);
}

}  // namespace Hardware::VelkTunnel
