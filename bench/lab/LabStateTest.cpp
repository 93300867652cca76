// The lab's state file reads back through velk-show's readers as the objects
// the lab made: each section, read and shown again, equals the lab's object shown.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "Lab.h"
#include "state/JsonNode.h"
#include "state/StateObjects.h"

namespace {

// A lab of the private-VLAN interface statuses, whose statuses name interfaces.
velklab::LabSpec intfStatusLab() {
   // All 300 statuses fall on Ethernet1, VLANs 2 to 301, and 30 of them name Ethernet99. With no
   // secondary VLANs the FID maps are never made, so this lab also covers sections that must be
   // absent.
   velklab::LabSpec s;
   s.name = "pvlan-intf";
   s.pvlanIntfStatuses = 300;
   return s;
}

// The sections of the private-VLAN and VLAN-editing objects.
const Pindle::Node* object(const velklab::Lab& lab, const std::string& name) {
   // Null stands both for an object the lab did not make and for a name not listed here, so a
   // section added to the test's list needs a line here too.
   if (name == "bridgingConfig") return lab.bridgingConfig.ptr();
   if (name == "vtiStatusDir") return lab.vtiStatusDir.ptr();
   if (name == "vxlanVidToFidMap") return lab.vxlanVidToFidMap.ptr();
   if (name == "fidClassToFidStatus") return lab.fidClassToFidStatus.ptr();
   if (name == "privateVlanStatus") return lab.privateVlanStatus.ptr();
   if (name == "ivectTable") return lab.ivectTable.ptr();
   if (name == "ivecTable") return lab.ivecTable.ptr();
   if (name == "evecStatus") return lab.evecStatus.ptr();
   if (name == "evecMapping") return lab.evecMapping.ptr();
   return nullptr;
}

class LabStateReadBack : public testing::TestWithParam<velklab::LabSpec> {};

TEST_P(LabStateReadBack, SectionsReadBackAsMade) {
   const velklab::Lab lab = velklab::makeLab(GetParam());
   std::ostringstream out;
   velklab::writeStateFile(lab, out);
   const nlohmann::json file = nlohmann::json::parse(out.str());
   for (const char* name :
        {"bridgingConfig", "vtiStatusDir", "vxlanVidToFidMap", "fidClassToFidStatus",
         "privateVlanStatus", "ivectTable", "ivecTable", "evecStatus", "evecMapping"}) {
      SCOPED_TRACE(name);
      const Pindle::Node* made = object(lab, name);
      // Has to precede the lookup file[name] below: on a const JSON object, operator[] requires
      // the key to exist.
      ASSERT_EQ(file.contains(name), made != nullptr);
      if (!made) continue;
      const velkshow::StateObject* row = velkshow::stateObject(name);
      ASSERT_NE(row, nullptr);
      const auto read = row->read(velkshow::JsonNode(file[name], name, "lab"));
      ASSERT_TRUE(read);
      // Compares the shown forms, so equality covers what show puts out. EXPECT lets the remaining
      // sections run after a difference, whereas the ASSERTs above end the test for this lab.
      EXPECT_EQ(row->show(*read), row->show(*made));
   }
}

INSTANTIATE_TEST_SUITE_P(Lab, LabStateReadBack,
                         testing::Values(velklab::smallLab(), intfStatusLab()),
                         [](const auto& info) {
                            // Test names may not contain a hyphen, so "pvlan-intf" cannot be used
                            // as it is. Names must also be unique, so a third lab needs a branch
                            // of its own.
                            return info.param.name == "small" ? std::string("small")
                                                              : std::string("intfStatuses");
                         });

}  // namespace
