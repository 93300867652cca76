#include "VelkTunnel/Cli/InLifParser.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {

InLifField field(std::uint8_t width, std::uint8_t offset, std::uint8_t featureType) {
   return InLifField{width, offset, static_cast<VelkTcam::InLifFeatureType>(featureType)};
}

}  // namespace

std::string InLifParser::stringValue() const {
   std::string s;
   auto add = [&s](const char* name, const InLifField& f) {
      if (!s.empty()) s.push_back(' ');
      s.append(name).append("=(").append(f.stringValue()).append(")");
   };
   add("ipv4", ipv4);
   add("ipv6", ipv6);
   add("qos", qos);
   add("pbr", pbr);
   add("macl", macl);
   add("policerIdxMeterA", policerIdxMeterA);
   add("l2PF", l2PF);
   add("policerIdxMeterB", policerIdxMeterB);
   add("sflowSubintf", sflowSubintf);
   return s;
}

InLifParser InLifParser::inLifParser() {
   InLifParser p;
   p.ipv4 = field(10, 0, 24);
   p.ipv6 = field(10, 10, 25);
   p.qos = field(10, 20, 29);
   p.pbr = field(15, 30, 26);
   p.macl = field(19, 45, 20);
   p.policerIdxMeterA = field(18, 0, 15);
   p.l2PF = field(5, 37, 18);
   p.policerIdxMeterB = field(12, 44, 13);
   p.sflowSubintf = field(1, 55, 35);
   return p;
}

constinit const Pindle::TypeDescriptor inLifParserType =
    valueType("Hardware::VelkTunnel::LabelSharing::InLifParser", 23);

}  // namespace Hardware::VelkTunnel::LabelSharing
