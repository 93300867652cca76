#include "state/StateObjects.h"

namespace velkshow {

// One reader per file, host/state/<Object>.cpp.
Pindle::Ptr<Pindle::Node> readVelkSystemStatus(const JsonNode& node);
Pindle::Ptr<Pindle::Node> readMdbStatus(const JsonNode& node);
Pindle::Ptr<Pindle::Node> readGlobalTpidProfileConfig(const JsonNode& node);
Pindle::Ptr<Pindle::Node> readVxlanControllerConfig(const JsonNode& node);
Pindle::Ptr<Pindle::Node> readVlanToVniMapConfig(const JsonNode& node);

namespace {

constexpr StateObject objects[] = {
    {"velkSystemStatus", "Hardware::Velk::Status", readVelkSystemStatus},
    {"mdbStatus", "Hardware::Velk::MdbStatus", readMdbStatus},
    {"globalTpidProfileConfig", "Hardware::Velk::GlobalTpidProfileConfig",
     readGlobalTpidProfileConfig},
    {"vxlanControllerConfig", "VxlanController::Config", readVxlanControllerConfig},
    {"vlanToVniMapConfig", "Hardware::Velk::VlanToVniMapConfig", readVlanToVniMapConfig},
};

}  // namespace

std::span<const StateObject> stateObjects() noexcept {
   return objects;
}

const StateObject* stateObject(std::string_view name) noexcept {
   for (const StateObject& o : objects) {
      if (o.name == name) return &o;
   }
   return nullptr;
}

}  // namespace velkshow
