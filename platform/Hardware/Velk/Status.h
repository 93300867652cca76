#pragma once
// The chip-family system status: system FAP type, the system's FAPs and the
// ordered collection of 32-bit capability keys, and the system ports of the
// front-panel interfaces with their port maps.

#include <cstdint>
#include <map>
#include <set>

#include "Hardware/Velk/PortMap.h"
#include "Hardware/Velk/Types.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Zonet/IntfId.h"

namespace Hardware::Velk {

class Status : public Pindle::Node {
   PINDLE_HANDLES(Status)

   FapType fapType() const noexcept { return fapType_; }
   void fapTypeIs(FapType t) noexcept { fapType_ = t; }

   // The system's FAPs by ascending id, with their names.
   const std::map<FapId, Pindle::String>& fap() const noexcept { return fap_; }
   void fapIs(FapId id, Pindle::String name) { fap_[id] = std::move(name); }
   void fapDel(FapId id) { fap_.erase(id); }

   // Ordered collection of 32-bit keys (capabilities of the system's set-up).
   bool capabilityHas(std::uint32_t key) const { return capability_.count(key) != 0; }
   void capabilityIs(std::uint32_t key) { capability_.insert(key); }
   const std::set<std::uint32_t>& capability() const noexcept { return capability_; }

   // The system port of each interface, by ascending interface id; an
   // interface without one may be absent or hold systemPhyPortIdNone.
   const std::map<Zonet::IntfId, SystemPhyPortId>& systemPhyPort() const noexcept {
      return systemPhyPort_;
   }
   void systemPhyPortIs(const Zonet::IntfId& intf, SystemPhyPortId port) {
      systemPhyPort_[intf] = port;
   }
   void systemPhyPortDel(const Zonet::IntfId& intf) { systemPhyPort_.erase(intf); }

   // The port map of a system port; the invalid port map for a port without one,
   // systemPhyPortIdNone included.
   PortMap portMap(SystemPhyPortId port) const {
      auto i = portMap_.find(port);
      return i == portMap_.end() ? PortMap::invalid() : i->second;
   }
   const std::map<SystemPhyPortId, PortMap>& portMaps() const noexcept { return portMap_; }
   void portMapIs(SystemPhyPortId port, const PortMap& portMap) { portMap_[port] = portMap; }
   void portMapDel(SystemPhyPortId port) { portMap_.erase(port); }

private:
   FapType fapType_ = fapTypeUnknown;
   std::map<FapId, Pindle::String> fap_;
   std::set<std::uint32_t> capability_;
   std::map<Zonet::IntfId, SystemPhyPortId> systemPhyPort_;
   std::map<SystemPhyPortId, PortMap> portMap_;
};

}  // namespace Hardware::Velk
