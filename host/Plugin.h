#pragma once
// The plug-in as the command line reaches it: loaded with dlopen, its entity
// type found by name in the object runtime, created reflectively and operated
// on through member records and inspectOperation only.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Pindle/Inspect.h"
#include "Pindle/Ptr.h"

namespace velkshow {

class HostError : public std::runtime_error {
public:
   using std::runtime_error::runtime_error;
};

inline constexpr const char* cliHelperTypeName = "Hardware::VelkTunnel::CliHelper";

class Plugin {
public:
   // Throws HostError when the library cannot be loaded or registers no entity type.
   explicit Plugin(const std::string& path);
   ~Plugin();
   Plugin(const Plugin&) = delete;
   Plugin& operator=(const Plugin&) = delete;

   const Pindle::TypeDescriptor& entityType() const noexcept { return *type_; }
   // The member functions the entity offers, in member-table order.
   std::vector<const Pindle::MemberRecord*> operations() const;
   const Pindle::MemberRecord* operation(std::string_view name) const;
   // Names of operations close to `name`, closest first.
   std::vector<std::string> closestOperations(std::string_view name) const;

   // Creates the entity from one pointer per construction parameter (null
   // allowed for handles); the handle holds the creation's reference.
   Pindle::Ptr<Pindle::Node> create(const std::vector<void*>& args) const;

   // Calls a member function; returns the runtime's result code.
   std::uint8_t call(Pindle::Node& entity, const Pindle::MemberRecord& member, void* result,
                     void* args) const;

private:
   void* handle_ = nullptr;
   const Pindle::TypeDescriptor* type_ = nullptr;
};

}  // namespace velkshow
