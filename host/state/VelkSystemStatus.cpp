// velkSystemStatus: the chip-family system status.

#include <cstdint>
#include <limits>

#include "Hardware/Velk/Status.h"
#include "state/JsonNode.h"
#include "state/Shown.h"
#include "state/Values.h"

namespace velkshow {

namespace {

// Upper bound for fields stored in 32 bits, so that the casts after number() cannot drop bits.
constexpr std::uint64_t u32max = std::numeric_limits<std::uint32_t>::max();

// Adds one FAP to the status. The id is read first because each other attribute is stored under
// it, and an optional attribute is set just when its key is given, so that "not given" stays
// distinct from 0.
void readFap(const JsonNode& fap, Hardware::Velk::Status& status) {
   fap.object({"id", "name", "type", "revision", "extLkupType", "cores"});
   fap.require("id");
   // 0x800 is the null id: not a FAP of the system.
   const auto id = static_cast<Hardware::Velk::FapId>(fap["id"].number(0x7ff));
   if (status.fap().count(id)) fap["id"].fail("FAP " + std::to_string(id) + " listed twice");
   // A FAP without a name gets one made from its id, so id 3 becomes "Fap3". The name is stored
   // like a given one, and the show function prints it the same way.
   status.fapIs(id, fap.has("name") ? fap["name"].string() : "Fap" + std::to_string(id));
   if (fap.has("type"))
      status.fapTypeIs(id, static_cast<std::uint32_t>(fap["type"].number(u32max)));
   if (fap.has("revision")) {
      status.fapRevisionIs(id, static_cast<std::uint32_t>(fap["revision"].number(u32max)));
   }
   if (fap.has("cores")) {
      status.coreCountIs(id, static_cast<std::uint16_t>(fap["cores"].number(0xffff)));
   }
   if (fap.has("extLkupType")) {
      status.fapExtLkupTypeIs(
          id, static_cast<Hardware::Velk::ExtLkupType>(fap["extLkupType"].number(0xff)));
   }
}

}  // namespace

// Fills the status section by section, then derives the port map to interface relation from what
// was stored. As that step comes last, "systemPhyPorts" and "portMaps" may stand in either order
// in the file.
Pindle::Ptr<Pindle::Node> readVelkSystemStatus(const JsonNode& n) {
   n.object({"fapType", "faps", "capabilities", "systemPhyPorts", "portMaps", "portMapValid"});
   auto status = Pindle::make<Hardware::Velk::Status>();
   // This one-argument setter holds the system-wide type; the setter in readFap that also takes an
   // id holds the type of a single FAP.
   if (n.has("fapType")) status->fapTypeIs(static_cast<std::uint32_t>(n["fapType"].number(u32max)));
   if (n.has("faps")) forEachElement(n["faps"], [&](const JsonNode& f) { readFap(f, *status); });
   if (n.has("capabilities")) {
      forEachElement(n["capabilities"], [&](const JsonNode& c) {
         // Capabilities are plain numbers, and a repeated one is not rejected here, unlike a
         // repeated FAP, interface or system port.
         status->capabilityIs(static_cast<std::uint32_t>(c.number(u32max)));
      });
   }
   if (n.has("systemPhyPorts")) {
      forEachElement(n["systemPhyPorts"], [&](const JsonNode& p) {
         p.object({"intf", "port", "core", "systemTcamId"});
         p.require("intf");
         p.require("port");
         const Zonet::IntfId intf = readIntfId(p["intf"]);
         // Uniqueness is checked for the interface alone. Two interfaces may give the same system
         // port, which the value for "none" needs, as several interfaces can be without a port.
         if (status->systemPhyPort().count(intf)) p["intf"].fail("interface listed twice");
         // 0x7fff is how the status says the interface has none.
         const auto port = static_cast<Hardware::Velk::SystemPhyPortId>(
             p["port"].number(Hardware::Velk::systemPhyPortIdNone));
         status->systemPhyPortIs(intf, port);
         if (p.has("systemTcamId")) {
            status->systemTcamIdIs(
                intf, static_cast<Hardware::Velk::SystemTcamId>(p["systemTcamId"].number(0xffff)));
         }
         if (p.has("core")) {
            // The core is stored under the system port, not under the interface. Interfaces that
            // give the same port therefore read back the same core.
            status->coreMapIs(port,
                              {static_cast<Hardware::Velk::LocalCoreId>(p["core"].number(0xffff))});
         }
      });
   }
   if (n.has("portMaps")) {
      forEachElement(n["portMaps"], [&](const JsonNode& p) {
         p.object({"port", "portMap"});
         p.require("port");
         p.require("portMap");
         // systemPhyPortIdNone has the invalid port map, whatever the file says.
         const auto port = static_cast<Hardware::Velk::SystemPhyPortId>(
             p["port"].number(Hardware::Velk::systemPhyPortIdNone - 1));
         // The bound above is one below the "none" value, so port 0x7ffe is the highest that gets
         // here and 0x7fff has already failed.
         if (status->portMaps().count(port)) p["port"].fail("system port listed twice");
         status->portMapIs(port, readPortMap(p["portMap"]));
      });
   }
   // Accepts 0 or 1 and fails on larger numbers. Without the key the status keeps its own default.
   if (n.has("portMapValid")) status->portMapValidIs(n["portMapValid"].number(1) != 0);
   // The interface of each port map, as the agent keeps it beside the two.
   for (const auto& [intf, port] : status->systemPhyPort()) {
      // With Ethernet1 on port 5 and a port map given for port 5, that map is tied to Ethernet1.
      // An interface whose port is 0x7fff gets the invalid map and is skipped, so that interfaces
      // without a port do not all land on one meaningless key.
      const Hardware::Velk::PortMap map = status->portMap(port);
      if (!map.isInvalid()) status->portMapIntfIs(map, intf);
   }
   return status;
}

// Prints what the reader takes. The port map to interface relation is left out, because the reader
// derives it again from the ports and port maps.
nlohmann::json showVelkSystemStatus(const Pindle::Node& object) {
   const auto& status = dynamic_cast<const Hardware::Velk::Status&>(object);
   nlohmann::json faps = nlohmann::json::array();
   for (const auto& [id, name] : status.fap()) {
      nlohmann::json f = {{"id", id}, {"name", std::string(name)}};
      // These lookups give a pointer that is null when the attribute was not set. Testing the
      // pointer and not the value keeps a stored 0 in the output.
      if (const auto* t = status.fapType(id)) f["type"] = *t;
      if (const auto* r = status.fapRevision(id)) f["revision"] = *r;
      if (const auto* e = status.fapExtLkupType(id)) f["extLkupType"] = *e;
      if (const auto* c = status.coreCount(id)) f["cores"] = *c;
      faps.push_back(std::move(f));
   }
   nlohmann::json ports = nlohmann::json::array();
   for (const auto& [intf, port] : status.systemPhyPort()) {
      nlohmann::json p = {{"intf", intf.stringValue()}, {"port", port}};
      if (const auto* c = status.coreMap(port)) p["core"] = c->localCoreId;
      // Membership is tested before the value is read, so an interface without a TCAM id gets no
      // key instead of a number that looks configured.
      if (status.systemTcamIds().count(intf)) p["systemTcamId"] = status.systemTcamId(intf);
      ports.push_back(std::move(p));
   }
   nlohmann::json portMaps = nlohmann::json::array();
   for (const auto& [port, map] : status.portMaps()) {
      portMaps.push_back({{"port", port}, {"portMap", shownPortMap(status.portMap(port))}});
   }
   nlohmann::json shown = {{"fapType", status.fapType()},
                           {"faps", std::move(faps)},
                           {"capabilities", status.capability()},
                           {"systemPhyPorts", std::move(ports)},
                           {"portMaps", std::move(portMaps)}};
   // Written just for the false case, so output without this key means that the port maps are
   // valid.
   if (!status.portMapValid()) shown["portMapValid"] = 0;
   return shown;
}

}  // namespace velkshow
