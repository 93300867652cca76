/*
 * Measures CliHelper views through the Pindle dispatcher, against a hand writer or against the
 * same view on a smaller lab. Each require function resolves its member into a ViewCall and gives
 * addRatio two units, a check and a limit. The check builds new entities and compares bytes or
 * text, an empty string meaning equal; a view unit keeps one entity from its first run on.
 * Entities come from labEntity, whose doInit moves a process-wide TCAM interface, so the printing
 * units set it back before the view runs.
 */
#include "ViewBench.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <cmath>
#include <stdexcept>

#include "Gantry/PosixShmManager.h"
#include "Pindle/Inspect.h"
#include "Ratio.h"
#include "VelkTcam/TcamDbStatusInterface.h"
#include "support/CliHelperFixture.h"

namespace velkbench {

namespace {

using Hardware::VelkTunnel::CliHelper;

int devNull() {
   static const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
   return fd;
}

// The view as the host calls it: by its member, through the dispatcher.
class ViewCall {
public:
   // Looks the member up once, so that a call pays for the dispatch and not for the search by
   // name. A missing type and a missing member end in the same exception, which leaves field_ set
   // in every constructed object; the calls below dereference it without a check.
   explicit ViewCall(const std::string& member, ViewArguments arguments = {})
       : arguments_(std::move(arguments)) {
      const Pindle::TypeDescriptor* type = Pindle::Inspect::type("Hardware::VelkTunnel::CliHelper");
      if (type) field_ = Pindle::Inspect::member(*type, member);
      if (!field_) throw std::runtime_error("no member " + member);
   }
   void operator()(CliHelper& entity, Agent::OutputFormat format) const {
      // The argument array holds the address of this local, and arguments_ gets it by reference to
      // place where the view expects it, so it has to live until the dispatcher returns.
      auto byte = static_cast<std::uint8_t>(format);
      std::vector<void*> args = arguments_ ? arguments_(byte) : std::vector<void*>{&byte};
      // A null pointer closes the argument array, here and in text(), where it is the only
      // element.
      args.push_back(nullptr);
      if (Pindle::Inspect::inspectOperation(nullptr, &entity, *field_, Pindle::Op::call, nullptr,
                                            args.data()) != Pindle::Res::done)
         throw std::runtime_error("the dispatcher refused the view");
   }
   // A text-returning view without arguments: its text.
   Pindle::String text(CliHelper& entity) const {
      Pindle::String slot;
      void* args[] = {nullptr};
      if (Pindle::Inspect::inspectOperation(&slot, &entity, *field_, Pindle::Op::call, nullptr,
                                            args) != Pindle::Res::done)
         throw std::runtime_error("the dispatcher refused the view");
      return slot;
   }

private:
   ViewArguments arguments_;
   std::optional<Pindle::FieldDescriptor> field_;
};

// What produce(fd) writes on a fresh memfd.
template <class Produce>
std::string captured(Produce produce) {
   const int fd = ::memfd_create("velk-view-bench", MFD_CLOEXEC);
   if (fd < 0) throw std::runtime_error("memfd_create failed");
   produce(fd);
   // The end offset is the size, and pread reads from 0 whatever the file offset, so no seek back
   // is needed. Empty output gives a zero-length read that equals the zero size, so it comes back
   // as an empty string rather than as an error.
   std::string bytes(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
   const bool read = ::pread(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size());
   ::close(fd);
   if (!read) throw std::runtime_error("cannot read the memfd back");
   return bytes;
}

std::string viewBytes(const ViewCall& view, const velklab::PublishedLab& lab,
                      Agent::OutputFormat format) {
   // An entity's descriptor is set when it is created, so each capture makes its own entity; the
   // temporary handle is gone before captured reads the file.
   return captured([&](int fd) { view(*labEntity(lab, fd), format); });
}

// Why the view's bytes differ from the hand writer's on a lab; empty when equal.
std::string differs(const ViewBenchSpec& spec, const ViewCall& view,
                    const velklab::PublishedLab& lab, Agent::OutputFormat format) {
   const std::string v = viewBytes(view, lab, format);
   const std::string h = captured([&](int fd) { spec.hand(lab.lab(), format, fd); });
   // Tested before the comparison, because two empty outputs would be equal and pass.
   if (v.empty()) return "the view wrote nothing on the " + lab.lab().spec.name + " lab";
   if (v != h)
      return "the view's bytes differ from the hand writer's on the " + lab.lab().spec.name +
             " lab";
   return {};
}

// A side's unit: the view on a /dev/null entity made once.
Unit viewUnit(const ViewCall& view, const velklab::LabSpec& lab, Agent::OutputFormat format) {
   // The entity is made on the first run, not at registration, and stays in the closure, so later
   // runs time the view without doInit. The view and the spec are captured by value because the
   // unit outlives this call.
   return [view, lab, format, entity = CliHelper::Ptr()]() mutable {
      if (!entity) entity = labEntity(publishedLab(lab), devNull());
      // The TCAM database interface is the process's, set by the last doInit:
      // point it back at this entity's system, as one host would have it.
      auto& tcamDb = VelkTcam::TcamDbStatusInterface::tcamDbStatusInterface();
      // Repeated on each run, since the large and small units of a growth ratio have an entity
      // each, and the doInit of one would otherwise leave the other reading the wrong system.
      tcamDb.hwVelkStatusIs(entity->velkSystemStatus());
      tcamDb.pmfInfoIs(entity->pmfInfo());
      view(*entity, format);
   };
}

Unit handUnit(const HandView& hand, const velklab::LabSpec& lab, Agent::OutputFormat format) {
   return [hand, lab, format] { hand(publishedLab(lab).lab(), format, devNull()); };
}

// A text view's unit: the view on an entity made once; the text is dropped.
Unit textViewUnit(const ViewCall& view, const velklab::LabSpec& lab) {
   return [view, lab, entity = CliHelper::Ptr()]() mutable {
      if (!entity) entity = labEntity(publishedLab(lab), devNull());
      benchmark::DoNotOptimize(view.text(*entity));
   };
}

// Why the text view's text differs from the hand writer's on a lab; empty when equal.
std::string textDiffers(const HandText& hand, const ViewCall& view,
                        const velklab::PublishedLab& lab) {
   const std::string v = view.text(*labEntity(lab, devNull()));
   if (v.empty()) return "the view returned no text on the " + lab.lab().spec.name + " lab";
   if (v != hand(lab.lab()))
      return "the view's text differs from the hand writer's on the " + lab.lab().spec.name +
             " lab";
   return {};
}

}  // namespace

// Hands the entity the lab's own objects, so that the view and the hand writer start from the same
// rows. Throws instead of returning an entity whose doInit failed. The descriptor must stay open
// as long as the entity prints on it.
CliHelper::Ptr labEntity(const velklab::PublishedLab& published, int fd) {
   velktest::Params p;
   p.name = published.name();
   p.gantry = Pindle::make<Gantry::PosixShmGantryManager>();
   p.velkSystemStatus = published.lab().velkSystemStatus;
   p.mdbStatus = published.lab().mdbStatus;
   p.globalTpidProfileConfig = published.lab().globalTpidProfileConfig;
   p.subIntfConfigDir = published.lab().subIntfConfigDir;
   p.subIntfStatusDir = published.lab().subIntfStatusDir;
   p.ethLagIntfStatusDir = published.lab().ethLagIntfStatusDir;
   p.bridgingConfig = published.lab().bridgingConfig;
   p.vlanDomainStatus = published.lab().vlanDomainStatus;
   p.subIntfOutLifStatus = published.lab().subIntfOutLifStatus;
   p.tcamSharingConfig = published.lab().tcamSharingConfig;
   p.tcamGrantStatus = published.lab().tcamGrantStatus;
   p.vxlanControllerConfig = published.lab().vxlanControllerConfig;
   p.vlanToVniMapConfig = published.lab().vlanToVniMapConfig;
   p.routingHwRouteStatus = published.lab().routingHwRouteStatus;
   p.vrfToRifIndexMapConfig = published.lab().vrfToRifIndexMapConfig;
   p.srv6EndpointConfig = published.lab().srv6EndpointConfig;
   p.sidToSoidMapConfig = published.lab().sidToSoidMapConfig;
   p.counterEngineStatus = published.lab().counterEngineStatus;
   p.srv6CountersTable = published.lab().srv6CountersTable;
   p.vtiStatusDir = published.lab().vtiStatusDir;
   p.vxlanVidToFidMap = published.lab().vxlanVidToFidMap;
   p.fidClassToFidStatus = published.lab().fidClassToFidStatus;
   p.privateVlanStatus = published.lab().privateVlanStatus;
   p.ivectTable = published.lab().ivectTable;
   p.ivecTable = published.lab().ivecTable;
   p.evecStatus = published.lab().evecStatus;
   p.evecMapping = published.lab().evecMapping;
   p.evpnStatus = published.lab().evpnStatus;
   p.tcamSharingConfigInLif = published.lab().tcamSharingConfigInLif;
   p.inLifFeatureRequestInputDir = published.lab().inLifFeatureRequestInputDir;
   p.pmfInfo = published.lab().pmfInfo;
   // The host's parser of InLIF data words.
   p.inLifParser = Hardware::VelkTunnel::LabelSharing::InLifParser::inLifParser();
   p.outputFileDescriptor = fd;
   auto entity = p.create();
   if (!entity->doInit()) throw std::runtime_error("doInit failed on /" + published.name());
   return entity;
}

// Both units and the check use the same spec, so the compared text is the timed one. The constant
// true lets the call initialise a namespace-scope constant, which registers the ratio during
// static initialisation.
bool requireTextViewRatio(std::string name, std::string member, HandText hand, double limit,
                          velklab::LabSpec lab) {
   const velklab::LabSpec full = std::move(lab);
   const ViewCall view(member);
   addRatio({std::move(name), textViewUnit(view, full),
             [hand, full] { benchmark::DoNotOptimize(hand(publishedLab(full).lab())); },
             [=] { return textDiffers(hand, view, publishedLab(full)); }, limit});
   return true;
}

bool requireTextViewGrowth(std::string name, std::string member, HandText hand,
                           velklab::LabSpec large, velklab::LabSpec small, double limit) {
   const ViewCall view(member);
   addRatio({std::move(name), textViewUnit(view, large), textViewUnit(view, small),
             [=] {
                // The small lab is compared only when the large one agrees; otherwise the large
                // lab's difference is what the check returns.
                const std::string l = textDiffers(hand, view, publishedLab(large));
                return l.empty() ? textDiffers(hand, view, publishedLab(small)) : l;
             },
             limit});
   return true;
}

double growthLimit(double largeRows, double smallRows) {
   // From 4,096 to 65,536 rows this is 16 * (16 / 12), about 21.3. smallRows must be above 1,
   // because log2(1) is 0 and stands in the divisor.
   return largeRows / smallRows * (std::log2(largeRows) / std::log2(smallRows));
}

bool requireViewRatios(ViewBenchSpec spec) {
   const velklab::LabSpec full = spec.lab.value_or(velklab::fullLab()),
                          small = spec.growthFrom.value_or(velklab::smallLab());
   const ViewCall view(spec.member, spec.arguments);
   for (const auto& [format, suffix, limit] :
        {std::tuple{Agent::OutputFormat::formatText, "_text_vs_hand", spec.textLimit},
         std::tuple{Agent::OutputFormat::formatJson, "_json_vs_hand", spec.jsonLimit}}) {
      // The check holds its own copy of the format, because the loop's binding refers to a tuple
      // that ends with the loop.
      addRatio({spec.name + suffix, viewUnit(view, full, format), handUnit(spec.hand, full, format),
                [=, f = format] { return differs(spec, view, publishedLab(full), f); }, limit});
   }
   const auto text = Agent::OutputFormat::formatText;
   const std::string growth =
       spec.growthName.empty() ? full.name + "_vs_" + small.name : spec.growthName;
   // A growthRatio replaces the whole name, prefix included: "vrf_inlif_growth" is registered as
   // it stands, whatever growthName holds.
   addRatio({spec.growthRatio.empty() ? spec.name + "_growth_" + growth : spec.growthRatio,
             viewUnit(view, full, text), viewUnit(view, small, text),
             [=] {
                const std::string large = differs(spec, view, publishedLab(full), text);
                return large.empty() ? differs(spec, view, publishedLab(small), text) : large;
             },
             spec.growthLimit});
   return true;
}

bool requireViewRatio(std::string name, std::string member, HandView hand,
                      Agent::OutputFormat format, velklab::LabSpec lab, double limit,
                      ViewArguments arguments) {
   const ViewCall view(member, std::move(arguments));
   // differs reads only the hand writer from this spec; the limits are filled in because their
   // fields have no defaults, and the one that counts goes to addRatio below. The arguments are
   // already in the view.
   ViewBenchSpec spec{name, member, hand, limit, limit, limit};
   addRatio({std::move(name), viewUnit(view, lab, format), handUnit(hand, lab, format),
             [=] { return differs(spec, view, publishedLab(lab), format); }, limit});
   return true;
}

bool requireViewGrowth(std::string name, std::string member, HandView hand,
                       Agent::OutputFormat format, velklab::LabSpec large, velklab::LabSpec small,
                       double limit, ViewArguments arguments) {
   const ViewCall view(member, std::move(arguments));
   ViewBenchSpec spec{name, member, hand, limit, limit, limit};
   addRatio({std::move(name), viewUnit(view, large, format), viewUnit(view, small, format),
             [=] {
                const std::string l = differs(spec, view, publishedLab(large), format);
                return l.empty() ? differs(spec, view, publishedLab(small), format) : l;
             },
             limit});
   return true;
}

}  // namespace velkbench
