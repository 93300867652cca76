/*
 * Converts the three endpoint records to and from their text form and defines their type
 * descriptors. Each record has a writer and a parser that share one type-name constant and name
 * the same attributes in the same order, and the stream operators print the writer's text. The
 * descriptors take those same constants, so a record's text and its type data carry one name.
 */
#include "VelkTunnel/Cli/Srv6EndpointEntries.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

namespace {
constexpr const char* entryName = "Hardware::VelkTunnel::Srv6EndpointUsidEntry";
constexpr const char* tcamName = "Hardware::VelkTunnel::Srv6EndpointUsidTcamEntry";
constexpr const char* isemName = "Hardware::VelkTunnel::Srv6EndpointUsidIsemEntry";
}  // namespace

// An attribute added, renamed or moved here needs the same change in fromCharRange, or the text
// written by one no longer matches what the other asks for.
std::string Srv6EndpointUsidEntry::stringValue() const {
   return Vorn::ValueTextBuilder(entryName)
       .attr("prefix", prefix)
       .attr("flavors", flavors)
       .attr("behavior", behavior)
       .attr("additionalInfo", additionalInfo)
       .str();
}

Srv6EndpointUsidEntry Srv6EndpointUsidEntry::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, entryName);
   // The prefix is parsed first because the constructor takes it; the other fields are then
   // assigned over their defaults.
   Srv6EndpointUsidEntry e(p.attr<Zonet::Ip6Prefix>("prefix"));
   e.flavors = p.attr<Srv6::EndBehaviorFlavors>("flavors");
   e.behavior = p.attr<std::string>("behavior");
   e.additionalInfo = p.attr<std::string>("additionalInfo");
   p.finish();
   return e;
}

std::string Srv6EndpointUsidTcamEntry::stringValue() const {
   return Vorn::ValueTextBuilder(tcamName)
       .attr("prefix", prefix)
       .attr("bank", bank)
       .attr("index", index)
       .attr("lifIndex", lifIndex)
       .attr("dipIndexType", dipIndexType)
       .attr("inlifProfile", inlifProfile)
       .str();
}

// Every attribute is requested with its field's exact type, so no assignment narrows a value;
// widening a field means changing the type here too.
Srv6EndpointUsidTcamEntry Srv6EndpointUsidTcamEntry::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, tcamName);
   Srv6EndpointUsidTcamEntry e(p.attr<Zonet::Ip6Prefix>("prefix"));
   e.bank = p.attr<std::uint32_t>("bank");
   e.index = p.attr<std::uint32_t>("index");
   e.lifIndex = p.attr<std::uint32_t>("lifIndex");
   e.dipIndexType = p.attr<std::uint32_t>("dipIndexType");
   e.inlifProfile = p.attr<std::uint8_t>("inlifProfile");
   p.finish();
   return e;
}

std::string Srv6EndpointUsidIsemEntry::stringValue() const {
   return Vorn::ValueTextBuilder(isemName)
       .attr("node", node)
       .attr("lifIndex", lifIndex)
       .attr("fecIndex", fecIndex)
       .attr("inlifProfile", inlifProfile)
       .str();
}

Srv6EndpointUsidIsemEntry Srv6EndpointUsidIsemEntry::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, isemName);
   Srv6EndpointUsidIsemEntry e(p.attr<std::uint16_t>("node"));
   e.lifIndex = p.attr<std::uint32_t>("lifIndex");
   e.fecIndex = p.attr<std::uint32_t>("fecIndex");
   e.inlifProfile = p.attr<std::uint8_t>("inlifProfile");
   p.finish();
   return e;
}

std::ostream& operator<<(std::ostream& os, const Srv6EndpointUsidEntry& e) {
   return os << e.stringValue();
}
std::ostream& operator<<(std::ostream& os, const Srv6EndpointUsidTcamEntry& e) {
   return os << e.stringValue();
}
std::ostream& operator<<(std::ostream& os, const Srv6EndpointUsidIsemEntry& e) {
   return os << e.stringValue();
}

// constinit makes the compiler reject an initializer that needs start-up code, so the descriptors
// are ready before dynamic initializers run, such as the module registration.
constinit const Pindle::TypeDescriptor srv6EndpointUsidEntryType = valueType(entryName, 9);
constinit const Pindle::TypeDescriptor srv6EndpointUsidTcamEntryType = valueType(tcamName, 10);
constinit const Pindle::TypeDescriptor srv6EndpointUsidIsemEntryType = valueType(isemName, 11);

}  // namespace Hardware::VelkTunnel
