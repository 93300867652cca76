// The views' output set-ups: the user's interrupt, other exceptions, discard.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "VelkTunnel/Cli/ViewOutput.h"
#include "support/ViewRun.h"

namespace {

using Hardware::VelkTunnel::PrinterOpen;
using Hardware::VelkTunnel::PrinterOutput;
using Hardware::VelkTunnel::printInterruptible;
using Hardware::VelkTunnel::RendererOutput;
using velktest::MemfdOutput;

constexpr auto text = Agent::OutputFormat::formatText;
// Compared as part of the whole contents, so the wording and the closing newline both count.
const std::string aborting = "aborting output interrupted by the user\n";

// Setup::renderer selects RendererOutput; the other two both select PrinterOutput and differ only
// in the PrinterOpen value passed to it.
enum class Setup { renderer, configuredPrinter, directPrinter };

// One of the three set-ups, behind the renderer they share.
class AnyOutput {
public:
   // Fills exactly one of the two optionals. The other members test renderer_ alone and take
   // printer_ to be set whenever it is empty.
   AnyOutput(Setup s, int fd) {
      if (s == Setup::renderer)
         renderer_.emplace(fd, text);
      else
         printer_.emplace(
             fd, text, s == Setup::directPrinter ? PrinterOpen::direct : PrinterOpen::fromConfig);
   }
   // The reference points into this object, so it must not be used once the AnyOutput is gone.
   porlet::Renderer& renderer() {
      if (renderer_) return renderer_->renderer();
      return printer_->printer();
   }
   void discard() { renderer_ ? renderer_->discard() : printer_->discard(); }

private:
   std::optional<RendererOutput> renderer_;
   std::optional<PrinterOutput> printer_;
};

class ViewOutput : public testing::TestWithParam<Setup> {
protected:
   // Belongs to the fixture and not to the throwing block, so it outlives the AnyOutput and can
   // still be read after the unwinding.
   MemfdOutput out;
};

// The throw destroys o before EXPECT_THROW catches the exception. The row is absent before the
// throw and present afterwards, so it is the destruction that writes it.
TEST_P(ViewOutput, AnotherExceptionLeavesWithWhatTheBufferWasHanded) {
   EXPECT_THROW(
       {
          AnyOutput o(GetParam(), out.fd());
          o.renderer().addFrills("row %d\n", 1);
          EXPECT_EQ(out.contents(), "");  // still held: the way out writes it
          throw std::runtime_error("bad entry");
       },
       std::runtime_error);
   EXPECT_EQ(out.contents(), "row 1\n");
}

// Row 1 is flushed and has already reached the descriptor when discard runs; row 2 is still in the
// buffer and is lost, even though the exception then destroys o as in the test above.
TEST_P(ViewOutput, DiscardDropsOnlyWhatIsStillHeld) {
   EXPECT_THROW(
       {
          AnyOutput o(GetParam(), out.fd());
          o.renderer().addFrills("row %d\n", 1);
          o.renderer().buffer().flush();
          o.renderer().addFrills("row %d\n", 2);
          o.discard();
          throw std::runtime_error("bad entry");
       },
       std::runtime_error);
   // The host's descriptor still writes.
   ASSERT_EQ(::write(out.fd(), "after\n", 6), 6);
   EXPECT_EQ(out.contents(), "row 1\nafter\n");
}

// raise() itself does not throw. The interrupt surfaces at the next addFrills, which leaves with
// SigIntException before row 2 is added, while row 1 still gets written.
TEST_P(ViewOutput, WithoutTheHelperTheInterruptLeavesTheView) {
   EXPECT_THROW(
       {
          AnyOutput o(GetParam(), out.fd());
          o.renderer().addFrills("row %d\n", 1);
          porlet::interrupt::raise();
          o.renderer().addFrills("row %d\n", 2);
       },
       porlet::SigIntException);
   EXPECT_EQ(out.contents(), "row 1\n");
}

INSTANTIATE_TEST_SUITE_P(Setups, ViewOutput,
                         testing::Values(Setup::renderer, Setup::configuredPrinter,
                                         Setup::directPrinter),
                         [](const testing::TestParamInfo<Setup>& i) {
                            switch (i.param) {
                               case Setup::renderer:
                                  return "Renderer";
                               case Setup::configuredPrinter:
                                  return "ConfiguredPrinter";
                               case Setup::directPrinter:
                                  return "DirectPrinter";
                            }
                            return "";
                         });

TEST(PrintInterruptible, InterruptAbortsAfterThePrintersOutputAndReturns) {
   // Raised by the writers, which write out what they hold first; or by the
   // view itself while the printer still holds its row.
   const struct {
      const char* name;
      bool byTheWriters;
   } cases[] = {{"writers", true}, {"view", false}};
   for (const auto& c : cases) {
      MemfdOutput out;
      bool reached = false;
      EXPECT_NO_THROW(printInterruptible(out.fd(), text, [&](PrinterOutput& o) {
         o.printer().addFrills("row %d\n", 1);
         // Thrown by hand with nothing pending, so no writer has flushed: printInterruptible has
         // to write row 1 out before its own message.
         if (!c.byTheWriters) throw porlet::SigIntException();
         porlet::interrupt::raise();
         // Expected to throw because of the raise above, which is why reached must stay false.
         o.printer().addFrills("row %d\n", 2);
         reached = true;
      })) << c.name;
      EXPECT_FALSE(reached) << c.name;
      EXPECT_EQ(out.contents(), "row 1\n" + aborting) << c.name;
      // An interrupt left pending would make the next print throw, in the next round of this loop
      // or in a later test.
      EXPECT_EQ(porlet::interrupt::pending, 0) << c.name;
   }
}

// Only the user's interrupt is swallowed. Any other exception passes through to the caller, with
// the held row written and no abort message added.
TEST(PrintInterruptible, OtherExceptionsGoOnAfterTheOutputIsWrittenOut) {
   MemfdOutput out;
   EXPECT_THROW(printInterruptible(out.fd(), text,
                                   [&](PrinterOutput& o) {
                                      o.printer().addFrills("row %d\n", 1);
                                      throw std::runtime_error("bad entry");
                                   }),
                std::runtime_error);
   EXPECT_EQ(out.contents(), "row 1\n");
}

}  // namespace
