// The system: its FAPs, all of the lab's chip type, and the MDB profile.
#include <string>

#include "LabParts.h"

namespace velklab {

namespace {

// Assigns a new status object, so it has to run before makeSubIntfs adds its ports; run
// afterwards, it would replace the object that holds them.
void makeStatus(const LabSpec& spec, Lab& lab) {
   auto status = Pindle::make<Hardware::Velk::Status>();
   status->fapTypeIs(spec.fapType);
   for (std::uint32_t f = 0; f < spec.fapCount; ++f) {
      // The ids run from 0 to fapCount - 1, the same range that labPortMap's remainder gives, so
      // each port map names a FAP that exists here.
      status->fapIs(f, "Fap" + std::to_string(f));
      status->fapTypeIs(f, spec.fapType);
   }
   lab.velkSystemStatus = status;
}

bool writeStatus(const Lab& lab, std::ostream& out) {
   if (!lab.velkSystemStatus) return false;
   out << "{\"fapType\": " << lab.velkSystemStatus->fapType() << ", \"faps\": [";
   const char* comma = "";
   for (const auto& [id, name] : lab.velkSystemStatus->fap()) {
      out << comma << "{\"id\": " << id << ", \"name\": \"" << name << "\"";
      // The type is looked up by id and may be absent, in which case the key is left out rather
      // than written as a null.
      if (const auto* type = lab.velkSystemStatus->fapType(id)) out << ", \"type\": " << *type;
      out << "}";
      comma = ", ";
   }
   out << "]";
   // Ports are optional: without any, both port lists are left out. The test looks at the system
   // ports alone, which suffices for makeSubIntfs, as it adds a port map with each of them.
   if (!lab.velkSystemStatus->systemPhyPort().empty()) {
      out << ",\n    \"systemPhyPorts\": [";
      comma = "";
      for (const auto& [intf, port] : lab.velkSystemStatus->systemPhyPort()) {
         out << comma << "{\"intf\": \"" << intf.stringValue() << "\", \"port\": " << port << "}";
         comma = ", ";
      }
      out << "],\n    \"portMaps\": [";
      comma = "";
      for (const auto& [port, m] : lab.velkSystemStatus->portMaps()) {
         out << comma << "{\"port\": " << port << ", \"portMap\": {\"fap\": " << m.fapId
             << ", \"fapPort\": " << m.fapPortId << ", \"core\": " << m.localCoreId << "}}";
         comma = ", ";
      }
      out << "]";
   }
   out << "}";
   return true;
}

void makeMdb(const LabSpec& spec, Lab& lab) {
   lab.mdbStatus = Pindle::make<Hardware::Velk::MdbStatus>();
   lab.mdbStatus->mdbSystemProfileIs(spec.mdbSystemProfile);
}

bool writeMdb(const Lab& lab, std::ostream& out) {
   if (!lab.mdbStatus) return false;
   // Widened so that a character-sized profile prints as a number.
   out << "{\"mdbSystemProfile\": " << unsigned{lab.mdbStatus->mdbSystemProfile()} << "}";
   return true;
}

}  // namespace

const LabPart velkSystemStatusPart{"velkSystemStatus", makeStatus, writeStatus};
const LabPart mdbStatusPart{"mdbStatus", makeMdb, writeMdb};

}  // namespace velklab
