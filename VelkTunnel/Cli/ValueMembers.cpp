/*
 * Finds the member record behind a field and runs its value handler, but first turns away a field
 * without one and an operation the member's kind does not permit, each with its own result code.
 */
#include "VelkTunnel/Cli/ValueMembers.h"

namespace Hardware::VelkTunnel::Handlers {

std::uint8_t valueOperation(void* result, const void* value, const Pindle::FieldDescriptor& field,
                            std::uint8_t op, void* key, void* args) {
   const Pindle::MemberRecord* m = field.member();
   if (!m || !m->valueHandler) return Pindle::Res::noSuchField;
   if (!Pindle::operationAllowed(m->kind, op)) return Pindle::Res::notAllowed;
   return m->valueHandler(Pindle::ValueCall{result, value, op, key, args});
}

}  // namespace Hardware::VelkTunnel::Handlers
