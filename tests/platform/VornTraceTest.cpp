/*
 * Checks which trace lines reach the sink and how a configuration string becomes a 16-bit level
 * mask per handle, with bit n standing for level n. The fixture routes lines into a vector, so
 * tests compare handle, level and text exactly. Configuration and sink are shared by the process,
 * which is why both are put back after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "VelkTunnel/Cli/TraceHandle.h"
#include "Vorn/Trace.h"

namespace {

struct Captured {
   std::string handle;
   unsigned level;
   std::string text;
   bool operator==(const Captured&) const = default;
};

// Captures every trace line; restores the process's trace set-up afterwards.
class VornTrace : public ::testing::Test {
protected:
   void SetUp() override {
      // The sink holds a pointer to this fixture, so it must be removed before the fixture is
      // destroyed. The text is copied because a string_view does not own its characters.
      Vorn::traceSinkIs([this](const Vorn::TraceHandle& h, unsigned level, std::string_view text) {
         lines.push_back({h.name(), level, std::string(text)});
      });
   }
   void TearDown() override {
      Vorn::traceSinkIs(nullptr);
      const char* env = std::getenv("VELK_TRACE");
      // An unset variable is treated as an empty configuration, since a null pointer must not be
      // passed on as text.
      Vorn::traceConfigIs(env ? env : "");
   }
   std::vector<Captured> lines;
};

// Counts how often it is formatted.
struct Counted {
   // A pointer, because the operator below takes a const object yet must still raise the count.
   int* count;
};
std::ostream& operator<<(std::ostream& os, const Counted& c) {
   ++*c.count;
   return os << "counted";
}

TEST_F(VornTrace, LineAboveTheMaskIsNotEvenBuilt) {
   Vorn::TraceHandle h("VornTraceTestA");
   h.levelMaskIs(0x0081);  // levels 0 and 7
   int count = 0;
   int evaluated = 0;
   // Shows that the whole message expression is skipped, not just the formatting of its parts.
   auto sideEffect = [&] { return ++evaluated; };
   VORN_TRACE(h, 8, "detail " << Counted{&count} << sideEffect());
   VORN_TRACE(h, 1, "not ready " << Counted{&count});
   // Level 16 has no bit in a 16-bit mask, so it must count as disabled and not wrap round to
   // level 0, which is enabled here.
   VORN_TRACE(h, 16, "past the mask " << Counted{&count});
   EXPECT_EQ(count, 0);
   EXPECT_EQ(evaluated, 0);
   EXPECT_TRUE(lines.empty());

   VORN_TRACE(h, 7, "entry " << Counted{&count} << " " << 42);
   VORN_TRACE(h, 0, "failed");
   EXPECT_EQ(count, 1);
   EXPECT_EQ(lines, (std::vector<Captured>{{"VornTraceTestA", 7, "entry counted 42"},
                                           {"VornTraceTestA", 0, "failed"}}));
}

struct MaskCase {
   const char* config;
   const char* name;
   // Each listed level sets one bit: 0-1;7;9 gives 0x0001 + 0x0002 + 0x0080 + 0x0200 = 0x0283. A
   // bad item is dropped on its own, so 1;x;3 still gives 0x000a, and an entry with no good item
   // leaves an earlier mask standing.
   std::uint16_t mask;
};

TEST_F(VornTrace, MasksFromConfiguration) {
   const MaskCase cases[] = {
       {"VelkTunnelCli/0-9,TcamSharingUtils/0", "VelkTunnelCli", 0x03ff},
       {"VelkTunnelCli/0-9,TcamSharingUtils/0", "TcamSharingUtils", 0x0001},
       {"VelkTunnelCli/0-9,TcamSharingUtils/0", "Other", 0},
       {"VelkTunnelCli/7", "VelkTunnelCli", 0x0080},
       {"VelkTunnelCli/15", "VelkTunnelCli", 0x8000},
       {"VelkTunnelCli/0-15", "VelkTunnelCli", 0xffff},
       {"VelkTunnelCli/0-1;7;9", "VelkTunnelCli", 0x0283},
       {"*/0", "TcamSharingUtils", 0x0001},
       {"", "VelkTunnelCli", 0},
       // Bad entries are ignored, good ones around them still count.
       {"VelkTunnelCli", "VelkTunnelCli", 0},
       {"VelkTunnelCli/", "VelkTunnelCli", 0},
       {"VelkTunnelCli/16", "VelkTunnelCli", 0},
       {"VelkTunnelCli/x,TcamSharingUtils/3", "TcamSharingUtils", 0x0008},
       {"VelkTunnelCli/0-9,VelkTunnelCli/bad", "VelkTunnelCli", 0x03ff},
       {"VelkTunnelCli/0-9,VelkTunnelCli/9-0", "VelkTunnelCli", 0x03ff},
       {"VelkTunnelCli/0-99,VelkTunnelCli/-3", "VelkTunnelCli", 0},
       {"VelkTunnelCli/1;x;3", "VelkTunnelCli", 0x000a},
       {",,VelkTunnelCli/2,", "VelkTunnelCli", 0x0004},
       // A later entry for the same handle wins; names are exact.
       {"VelkTunnelCli/0-9,VelkTunnelCli/0", "VelkTunnelCli", 0x0001},
       {"velktunnelcli/0", "VelkTunnelCli", 0},
       {"VelkTunnel/0", "VelkTunnelCli", 0},
   };
   for (const auto& c : cases) {
      EXPECT_EQ(Vorn::traceMaskFor(c.config, c.name), c.mask) << c.config << " for " << c.name;
   }
}

TEST_F(VornTrace, ConfigurationReachesExistingAndNewHandles) {
   Vorn::TraceHandle before("VornTraceTestB");
   // One handle exists before this call and one is made after it, so the configuration must both
   // update existing handles and be remembered for later ones.
   Vorn::traceConfigIs("VornTraceTestB/0-9,VornTraceTestC/0");
   EXPECT_EQ(before.levelMask(), 0x03ff);
   Vorn::TraceHandle after("VornTraceTestC");
   EXPECT_EQ(after.levelMask(), 0x0001);
   EXPECT_TRUE(after.enabled(0));
   EXPECT_FALSE(after.enabled(1));
   // A level far beyond the mask width is answered with false.
   EXPECT_FALSE(after.enabled(99));

   // The library's own handle follows the configuration too.
   Vorn::traceConfigIs("VelkTunnelCli/7");
   int count = 0;
   VELK_TRACE(8, Counted{&count});
   VELK_TRACE(7, "showTpid" << Counted{&count});
   EXPECT_EQ(count, 1);
   EXPECT_EQ(lines, (std::vector<Captured>{{"VelkTunnelCli", 7,
                                            "showTpid"
                                            "counted"}}));

   // A configuration names no handle: every mask is cleared.
   Vorn::traceConfigIs("");
   EXPECT_EQ(before.levelMask(), 0);
   EXPECT_EQ(Hardware::VelkTunnel::defaultTraceHandle().levelMask(), 0);
}

TEST_F(VornTrace, DefaultEnabledHandleTracesFailures) {
   // With the configuration empty, the level 0 bit seen below can only come from the constructor's
   // second argument.
   Vorn::traceConfigIs("");
   Vorn::TraceHandle h("VornTraceTestD", true);
   EXPECT_EQ(h.levelMask(), 0x0001);
}

}  // namespace
