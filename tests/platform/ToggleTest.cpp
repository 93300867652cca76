/*
 * Checks how a toggle's state is worked out, first from JSON text handed over directly and then
 * from a file looked up in a directory named by an environment variable. Text or files that cannot
 * be used yield the caller's default. Where the text is usable, the default differs from it, so
 * the result shows which of the two decided.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "Toggle/Toggle.h"

namespace {

TEST(ToggleText, StateOrDefault) {
   struct Case {
      const char* text;
      bool defaultState;
      std::uint32_t expected;
   };
   const Case cases[] = {
       {R"({"J2VxlanBudNode": false})", true, 0},
       {R"({"J2VxlanBudNode": true})", false, 1},
       {R"({ "Other": false , "J2VxlanBudNode" : 3 })", true, 3},
       {R"({"Other": false})", true, 1},          // absent toggle
       {R"({})", false, 0},                       // empty object
       {R"({"J2VxlanBudNode": false)", true, 1},  // truncated
       {R"({"J2VxlanBudNode": "no"})", true, 1},  // not a boolean
       {R"({"J2VxlanBudNode": false} x)", true, 1},
       {"", true, 1},
   };
   for (const auto& c : cases) {
      EXPECT_EQ(Toggle::toggleStateFromText(c.text, "J2VxlanBudNode", c.defaultState), c.expected)
          << c.text;
   }
}

TEST(ToggleFile, ReadFromTheToggleDirectory) {
   // The process id keeps test processes that run at the same time out of each other's directory.
   auto dir = std::filesystem::temp_directory_path() / ("velk-toggles-" + std::to_string(getpid()));
   std::filesystem::create_directories(dir);
   // The temporary stream is destroyed at the end of this statement, which flushes and closes the
   // file before it is read below.
   std::ofstream(dir / "VelkToggles.json") << R"({"J2VxlanBudNode": false})";
   ::setenv(Toggle::toggleDirVariable, dir.c_str(), 1);
   EXPECT_EQ(Toggle::getToggleState("J2VxlanBudNode", "VelkToggles.json", true), 0u);
   EXPECT_EQ(Toggle::getToggleState("J2VxlanBudNode", "Missing.json", true), 1u);
   // This name climbs to the parent directory, where the test wrote nothing, so the default comes
   // back as 1.
   EXPECT_EQ(Toggle::getToggleState("J2VxlanBudNode", "../VelkToggles.json", true), 1u);
   ::unsetenv(Toggle::toggleDirVariable);
   std::filesystem::remove_all(dir);
}

}  // namespace
