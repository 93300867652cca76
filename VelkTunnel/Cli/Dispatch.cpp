// The reflected dispatcher: checks the operation against the member's kind
// and hands the call to the member's handler.

#include <array>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr std::uint16_t firstFieldId = 130;
constexpr std::uint16_t lastFieldId = 322;

// The member record of each field id, null where there is none.
const Pindle::MemberRecord* recordOf(std::uint16_t fieldId) {
   static const auto byId = [] {
      std::array<const Pindle::MemberRecord*, lastFieldId - firstFieldId + 1> t{};
      for (const Pindle::MemberRecord& m : cliHelperType.members()) {
         if (m.fieldId >= firstFieldId && m.fieldId <= lastFieldId)
            t[m.fieldId - firstFieldId] = &m;
      }
      return t;
   }();
   if (fieldId < firstFieldId || fieldId > lastFieldId) return nullptr;
   return byId[fieldId - firstFieldId];
}

}  // namespace

std::uint8_t CliHelper::inspectOperation(void* result, Pindle::Node* object,
                                         const Pindle::FieldDescriptor& field, std::uint8_t op,
                                         void* key, void* args) {
   auto* self = dynamic_cast<CliHelper*>(object);
   if (!self) return Pindle::Res::noSuchField;
   return self->inspectField(result, field.fieldId(), op, key, args);
}

std::uint8_t CliHelper::inspectField(void* result, std::uint16_t fieldId, std::uint8_t op,
                                     void* key, void* args) {
   const Pindle::MemberRecord* m = recordOf(fieldId);
   if (!m || !m->handler) return Pindle::Res::noSuchField;
   if (!Pindle::operationAllowed(m->kind, op)) return Pindle::Res::notAllowed;
   return m->handler(Pindle::MemberCall{result, *this, op, key, args});
}

}  // namespace Hardware::VelkTunnel
