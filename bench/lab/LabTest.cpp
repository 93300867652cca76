// A published lab reads back through doInit and the library's readers as it
// was generated: entries per FAP and per bank, and a few entries by key.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Gantry/PosixShmManager.h"
#include "Hardware/VelkTunnel/SemShadowTableReader.h"
#include "LabEntries.h"
#include "LabGre.h"
#include "LabSubIntfModel.h"
#include "PublishedLab.h"
#include "TolmShadowLib/EmTableIteratorConst.h"
#include "Zonet/IntfId.h"
#include "support/CliHelperFixture.h"

namespace {

using namespace Hardware::VelkTunnel;
using velklab::LabSpec;

// Builds a helper on the published lab's shared memory name and on the very status objects the lab
// was made with. It does not call doInit, so each test can assert that step itself.
Hardware::VelkTunnel::CliHelper::Ptr attached(const velklab::PublishedLab& published) {
   velktest::Params p;
   p.name = published.name();
   p.gantry = Pindle::make<Gantry::PosixShmGantryManager>();
   p.velkSystemStatus = published.lab().velkSystemStatus;
   p.mdbStatus = published.lab().mdbStatus;
   p.globalTpidProfileConfig = published.lab().globalTpidProfileConfig;
   return p.create();
}

// The parameter is the whole spec, so the same tests run on each lab size listed at the end.
class LabReadBack : public testing::TestWithParam<LabSpec> {};

TEST_P(LabReadBack, ExactMatchEntriesPerFap) {
   const LabSpec& spec = GetParam();
   const velklab::PublishedLab published(spec);
   const auto entity = attached(published);
   ASSERT_TRUE(entity->doInit());
   const auto table = entity->semShadow()->table(spec.semKeyType);
   ASSERT_TRUE(table);

   std::map<std::uint32_t, std::uint32_t> expected, found;
   // The expected counts come from the generator, not from the table, so an entry lost in
   // publishing or filed under the wrong FAP shows up as a difference.
   for (std::uint32_t i = 0; i < spec.semEntries; ++i)
      ++expected[velklab::semEntry(spec, i).fap.value()];
   // Each table entry is counted once, under the FAP that nextFapId gives when started from null,
   // so this relies on entries that belong to a single FAP.
   for (TolmShadowLib::EmTableIteratorConst it(table); !it.atEnd(); it.doInc())
      ++found[it.fapmask().nextFapId(TolmAccel::FapId::null()).value()];
   EXPECT_EQ(found, expected);
   // The map has a key only for a FAP with entries, so this also demands that no FAP is left
   // without one.
   EXPECT_EQ(expected.size(), spec.fapCount);

   const auto reader = semShadowTableReaderFactory(table);
   // The two first entries, the middle one and the last; the spec must have at least two entries
   // for these indexes to be valid.
   for (const std::uint32_t i : {0u, 1u, spec.semEntries / 2, spec.semEntries - 1}) {
      const velklab::SemLabEntry e = velklab::semEntry(spec, i);
      const SemKey key(e.key, spec.semKeyType);
      EXPECT_EQ(reader->payload(e.fap, key), e.payload) << "entry " << i;
      // Needs two FAPs or more: with one, the remainder gives the same FAP again and its payload
      // would not be empty.
      const TolmAccel::FapId other((e.fap.value() + 1) % spec.fapCount);
      EXPECT_EQ(reader->payload(other, key), SemPayload{}) << "entry " << i << " on another FAP";
   }
}

TEST_P(LabReadBack, InLifsPerBank) {
   const LabSpec& spec = GetParam();
   const velklab::PublishedLab published(spec);
   const auto entity = attached(published);
   ASSERT_TRUE(entity->doInit());
   const auto lifs = entity->lifShadow();
   for (const AradLifBank bank : spec.inLifBanks) {
      std::uint32_t filled = 0;
      // Goes through every index of the bank, not just the filled ones, so that entries written
      // past inLifsPerBank are counted too.
      for (std::uint32_t i = 0; i < VelkLifIndex::null; ++i)
         filled += lifs->lifEntry(VelkLifIndex(i, bank)).lifType() != 0;
      EXPECT_EQ(filled, spec.inLifsPerBank) << "bank " << bank;
      for (const std::uint32_t i : {0u, spec.inLifsPerBank - 1})
         EXPECT_EQ(lifs->lifEntry(VelkLifIndex(i, bank)), velklab::inLifEntry(bank, i));
   }
   // Bank 4 must read as a default entry, so a spec that uses these tests must not list it among
   // its in-LIF banks.
   EXPECT_EQ(lifs->lifEntry(VelkLifIndex(0, 4)), AradLifEntry());
}

TEST_P(LabReadBack, TpidRegistrations) {
   const LabSpec& spec = GetParam();
   // Makes the lab without publishing it, since the registrations are read straight from the
   // object and need no shared memory.
   const velklab::Lab lab = velklab::makeLab(spec);
   const auto& info = lab.globalTpidProfileConfig->tpidInfo();
   EXPECT_EQ(info.size(), spec.tpids);
   const auto* last = lab.globalTpidProfileConfig->tpidInfo(spec.tpids - 1);
   // The lookup gives a null pointer for a TPID that is not registered, so this must stop the test
   // before the pointer is followed.
   ASSERT_NE(last, nullptr);
   EXPECT_EQ(*last, velklab::tpidEntry(spec.tpids - 1));
}

TEST_P(LabReadBack, PpmcEntriesPerFap) {
   const LabSpec& spec = GetParam();
   const velklab::PublishedLab published(spec);
   const auto entity = attached(published);
   ASSERT_TRUE(entity->doInit());
   const auto ppmc = entity->ppmcShadow();
   ASSERT_TRUE(ppmc);
   EXPECT_EQ(ppmc->faps().size(), spec.ppmcFaps);
   // An assertion rather than an expectation, because the last index read below is derived from
   // this count.
   ASSERT_EQ(ppmc->maxEntries(), spec.ppmcEntriesPerFap);
   for (Hardware::Velk::FapId f = 0; f < spec.ppmcFaps; ++f) {
      for (const std::uint32_t i : {0u, spec.ppmcEntriesPerFap - 1}) {
         EXPECT_EQ(
             Hardware::Velk::ppmcEntry(ppmc->entryWords<Hardware::Velk::ppmcEntryWords>(f, i)),
             velklab::ppmcLabEntry(f, i));
      }
   }
}

// The LIFs follow the sub-interfaces' configuration order, which is their
// name order: the rank orders them by name and its inverse undoes it.
TEST_P(LabReadBack, SubIntfConfigRankIsNameOrder) {
   const LabSpec& spec = GetParam();
   std::vector<std::uint32_t> byRank(spec.subIntfs);
   for (std::uint32_t j = 0; j < spec.subIntfs; ++j) {
      const std::uint32_t r = velklab::subIntfConfigRank(spec, j);
      // Stops the test before byRank is written out of range. With the inverse check it also
      // proves that no two sub-interfaces share a rank, so byRank ends up completely filled.
      ASSERT_LT(r, spec.subIntfs);
      EXPECT_EQ(velklab::subIntfAtConfigRank(spec, r), j);
      byRank[r] = j;
   }
   // Comparing neighbours is enough to prove the whole order, as the comparison is transitive. The
   // ranks put Ethernet2 before Ethernet10, which comparing the names as plain strings would not.
   for (std::uint32_t r = 1; r < spec.subIntfs; ++r) {
      EXPECT_LT(Zonet::compareIntfName(Zonet::IntfId(velklab::subIntfName(byRank[r - 1])),
                                       Zonet::IntfId(velklab::subIntfName(byRank[r]))),
                0);
   }
}

// Every GRE entry's action decodes to its own in-LIF: the rows carry each
// in-LIF's data and the VRFs of its underlay id and RIF.
TEST(GreLab, EveryEntryShowsItsInLif) {
   LabSpec spec;
   spec.name = "gre";
   spec.greEntriesPerBank = 3;
   spec.greVrfs = 5;
   spec.inLifBanks = {};
   // Computed from the spec, so it stays after the GRE settings above.
   spec.inLifsPerBank = velklab::greLabEntries(spec);
   const velklab::PublishedLab published(spec);
   // Filled by hand because this view also needs the TCAM grants, the routing status and the
   // VRF-to-RIF map, which attached does not pass on.
   velktest::Params p;
   p.name = published.name();
   p.gantry = Pindle::make<Gantry::PosixShmGantryManager>();
   p.velkSystemStatus = published.lab().velkSystemStatus;
   p.mdbStatus = published.lab().mdbStatus;
   p.tcamGrantStatus = published.lab().tcamGrantStatus;
   p.routingHwRouteStatus = published.lab().routingHwRouteStatus;
   p.vrfToRifIndexMapConfig = published.lab().vrfToRifIndexMapConfig;
   const auto entity = p.create();
   ASSERT_TRUE(entity->doInit());
   std::istringstream rows(entity->greTunnelTcamEntries());
   std::uint32_t k = 0;
   // Each row is read as seven fields parted by white space, so a row with an empty field would
   // shift all that follow. The loop ends at the first incomplete row.
   for (std::string source, destination, underlay, lif, data, overlay, rif;
        rows >> source >> destination >> underlay >> lif >> data >> overlay >> rif; ++k) {
      EXPECT_EQ(data, std::to_string(velklab::greLabData(k))) << "entry " << k;
      // Underlay VRFs take turns by entry number: with 5 VRFs, entry 7 must show the name of
      // number 2.
      EXPECT_EQ(underlay, velklab::greVrfName(k % spec.greVrfs)) << "entry " << k;
      EXPECT_EQ(overlay, velklab::greVrfName(velklab::greLabRif(spec, k))) << "entry " << k;
   }
   // Without this count, an empty or shortened output would pass, as the loop would merely end
   // early.
   EXPECT_EQ(k, velklab::greLabEntries(spec));
}

// The spec's name becomes the suffix of the test's name, so it must be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Lab, LabReadBack, testing::Values(velklab::smallLab(), velklab::fullLab()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
