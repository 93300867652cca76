#pragma once
// The chip-family system status: system FAP type, the system's FAPs with the
// type and revision of each, the ordered collection of 32-bit capability keys,
// and the system ports of the front-panel interfaces with their port maps.

#include <cstdint>
#include <map>
#include <set>

#include "Hardware/Velk/CoreMap.h"
#include "Hardware/Velk/PortMap.h"
#include "Hardware/Velk/SystemTcamId.h"
#include "Hardware/Velk/Types.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Zonet/IntfId.h"

namespace Hardware::Velk {

class Status : public Pindle::Node {
   PINDLE_HANDLES(Status)

   // The system's FAP type word, which the views branch on.
   FapType fapType() const noexcept { return fapType_; }
   void fapTypeIs(FapType t) noexcept { fapType_ = t; }

   // The system's FAPs by ascending id, with their names.
   const std::map<FapId, Pindle::String>& fap() const noexcept { return fap_; }
   void fapIs(FapId id, Pindle::String name) { fap_[id] = std::move(name); }
   void fapDel(FapId id) { fap_.erase(id); }

   // Each FAP's chip generation and revision, by ascending FAP id; null for a
   // FAP the status does not list.
   const FapType* fapType(FapId id) const { return find(fapTypes_, id); }
   const std::map<FapId, FapType>& fapTypes() const noexcept { return fapTypes_; }
   void fapTypeIs(FapId id, FapType t) { fapTypes_[id] = t; }
   void fapTypeDel(FapId id) { fapTypes_.erase(id); }

   const FapRevision* fapRevision(FapId id) const { return find(fapRevisions_, id); }
   const std::map<FapId, FapRevision>& fapRevisions() const noexcept { return fapRevisions_; }
   void fapRevisionIs(FapId id, FapRevision r) { fapRevisions_[id] = r; }
   void fapRevisionDel(FapId id) { fapRevisions_.erase(id); }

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

   // Each FAP's external lookup type, by ascending FAP id; null when absent.
   const ExtLkupType* fapExtLkupType(FapId id) const { return find(fapExtLkupTypes_, id); }
   const std::map<FapId, ExtLkupType>& fapExtLkupTypes() const noexcept { return fapExtLkupTypes_; }
   void fapExtLkupTypeIs(FapId id, ExtLkupType t) { fapExtLkupTypes_[id] = t; }
   void fapExtLkupTypeDel(FapId id) { fapExtLkupTypes_.erase(id); }

   // The core of each system port; null when absent.
   const CoreMap* coreMap(SystemPhyPortId port) const {
      auto i = coreMap_.find(port);
      return i == coreMap_.end() ? nullptr : &i->second;
   }
   const std::map<SystemPhyPortId, CoreMap>& coreMaps() const noexcept { return coreMap_; }
   void coreMapIs(SystemPhyPortId port, const CoreMap& coreMap) { coreMap_[port] = coreMap; }
   void coreMapDel(SystemPhyPortId port) { coreMap_.erase(port); }

   // The interface of each port map; null when absent.
   const Zonet::IntfId* portMapIntf(const PortMap& portMap) const {
      auto i = portMapIntf_.find(portMap);
      return i == portMapIntf_.end() ? nullptr : &i->second;
   }
   const std::map<PortMap, Zonet::IntfId>& portMapIntfs() const noexcept { return portMapIntf_; }
   void portMapIntfIs(const PortMap& portMap, const Zonet::IntfId& intf) {
      portMapIntf_[portMap] = intf;
   }
   void portMapIntfDel(const PortMap& portMap) { portMapIntf_.erase(portMap); }

   // Each FAP's number of cores; null when absent (a FAP without cores).
   const std::uint16_t* coreCount(FapId id) const { return find(coreCounts_, id); }
   const std::map<FapId, std::uint16_t>& coreCounts() const noexcept { return coreCounts_; }
   void coreCountIs(FapId id, std::uint16_t count) { coreCounts_[id] = count; }
   void coreCountDel(FapId id) { coreCounts_.erase(id); }

   // The system TCAM id of each interface (its FAP core); absent reads as the
   // null id.
   SystemTcamId systemTcamId(const Zonet::IntfId& intf) const {
      auto i = systemTcamId_.find(intf);
      return i == systemTcamId_.end() ? systemTcamIdNull : i->second;
   }
   const std::map<Zonet::IntfId, SystemTcamId>& systemTcamIds() const noexcept {
      return systemTcamId_;
   }
   void systemTcamIdIs(const Zonet::IntfId& intf, SystemTcamId id) { systemTcamId_[intf] = id; }
   void systemTcamIdDel(const Zonet::IntfId& intf) { systemTcamId_.erase(intf); }

   // Whether the port maps are complete and may be read.
   bool portMapValid() const noexcept { return portMapValid_; }
   void portMapValidIs(bool valid) noexcept { portMapValid_ = valid; }

private:
   template <class V>
   static const V* find(const std::map<FapId, V>& m, FapId id) {
      auto i = m.find(id);
      return i == m.end() ? nullptr : &i->second;
   }

   FapType fapType_ = fapTypeUnknown;
   std::map<FapId, Pindle::String> fap_;
   std::map<FapId, FapType> fapTypes_;
   std::map<FapId, FapRevision> fapRevisions_;
   std::set<std::uint32_t> capability_;
   std::map<Zonet::IntfId, SystemPhyPortId> systemPhyPort_;
   std::map<SystemPhyPortId, PortMap> portMap_;
   std::map<FapId, ExtLkupType> fapExtLkupTypes_;
   std::map<SystemPhyPortId, CoreMap> coreMap_;
   std::map<PortMap, Zonet::IntfId> portMapIntf_;
   std::map<FapId, std::uint16_t> coreCounts_;
   std::map<Zonet::IntfId, SystemTcamId> systemTcamId_;
   bool portMapValid_ = true;
};

}  // namespace Hardware::Velk
