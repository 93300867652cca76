/*
 * Runs one velk-show command and turns its outcome into an exit code. A show checks its options,
 * loads the plug-in, converts the arguments, reads the state, settles on a chunk, creates the
 * entity, and then runs doInit, the set-up steps and the operation, in that order. Mistakes in the
 * command line thus surface before shared memory is touched. Helpers report expected failures
 * themselves and return an empty optional or false, while exceptions travel up to runShow.
 * Publishing uses the same loading and layout steps but needs no plug-in.
 */
#include "ShowCommand.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>

#include "ArgConvert.h"
#include "ChunkLayout.h"
#include "CommandSequence.h"
#include "DefaultPaths.h"
#include "Gantry/ChunkName.h"
#include "Gantry/PosixShmManager.h"
#include "Gantry/ShmPublisher.h"
#include "InLifLayout.h"
#include "Plugin.h"
#include "PublishedChunk.h"
#include "StateFile.h"
#include "StateReadBack.h"
#include "state/StateObjects.h"

namespace velkshow {

namespace {

void error(const std::string& message) {
   std::cerr << "velk-show: " << message << "\n";
}

// These are the kinds CallResult has room for; show() turns down an operation of another kind
// before it reads any state.
bool showable(const Pindle::MemberRecord& m) {
   return m.result == Pindle::ResultKind::none || m.result == Pindle::ResultKind::text ||
          m.result == Pindle::ResultKind::boolean;
}

std::string resultText(const Pindle::MemberRecord& m) {
   switch (m.result) {
      case Pindle::ResultKind::none:
         // An operation without a result is taken to print by itself when one of its parameters is
         // the output format.
         for (const auto& p : m.params) {
            if (isFormatParam(p)) return "prints text or JSON on the output";
         }
         return "returns nothing";
      case Pindle::ResultKind::text:
         return "returns text";
      case Pindle::ResultKind::boolean:
         return "returns true or false";
      default:
         return std::string("returns a ") + m.resultType + " (not shown by velk-show)";
   }
}

void printList(const Plugin& plugin) {
   for (const Pindle::MemberRecord* m : plugin.operations()) {
      std::string line = m->name;
      for (const auto& p : m->params) {
         // The format is listed as an option because it comes from --format; the other parameters
         // are positional, in the order printed.
         line += isFormatParam(p) ? std::string(" [--format text|json]")
                                  : std::string(" <") + p.name + ">";
      }
      std::cout << line << "\n    " << resultText(*m) << "\n";
      for (const auto& p : m->params) {
         if (!isFormatParam(p)) std::cout << "    " << p.name << ": " << expectedForm(p) << "\n";
      }
   }
   // This operation is not in the plug-in's member table, so the loop above cannot list it.
   std::cout << stateOperation
             << "\n    velk-show's own: prints the state file as it reads back (JSON)\n";
}

// Prints what a text or bool operation left in the slot.
struct CallResult {
   Pindle::String text;
   // Starts at 0, so a call that writes nothing here reads as false.
   std::uint8_t flag = 0;
};

std::uint8_t callOperation(const Plugin& plugin, Pindle::Node& entity,
                           const Pindle::MemberRecord& m, CallResult& r, void* args) {
   // An operation without a result gets the address of flag too, so the slot is never null. The
   // flag is one byte, so a wider result must not come this way.
   void* slot = m.result == Pindle::ResultKind::text ? static_cast<void*>(&r.text)
                                                     : static_cast<void*>(&r.flag);
   return plugin.call(entity, m, slot, args);
}

// Builds one pointer per construction parameter, in the order the plug-in declares them, matching
// by name. The pointers lead to the caller's variables, which is why these come in by reference:
// they have to live at least until the entity has been created.
std::vector<void*> constructionArgs(const Plugin& plugin, const State& state, Pindle::String& name,
                                    Gantry::GantryManagerBase* gantry, int& outputFd,
                                    InLifLayout& inLif) {
   std::vector<void*> args;
   for (const Pindle::ParamRecord& p : plugin.entityType().ctorParams) {
      const std::string_view n = p.name;
      if (n == "name") {
         args.push_back(&name);
      } else if (n == "gantry") {
         // A handle parameter takes the object's pointer itself, whereas name, outputFd and inLif
         // are passed by the address of the variable.
         args.push_back(gantry);
      } else if (n == "outputFileDescriptor") {
         args.push_back(&outputFd);
      } else if (n == "inLifParser") {
         args.push_back(&inLif);
      } else if (p.pass == Pindle::ParamPass::obj) {
         // The plug-in casts the pointer to the type it names: a reader making
         // another type must not reach it.
         if (const StateObject* row = stateObject(n); row && row->type != p.type) {
            throw HostError(std::string("the plug-in's construction parameter ") + p.name +
                            " is a " + p.type + ", velk-show's state file reader makes a " +
                            std::string(row->type));
         }
         // A parameter the state file does not give is a null handle.
         args.push_back(const_cast<Pindle::Node*>(state.object(n)));
      } else {
         // Only an object parameter may be unknown, since it can be passed as null. For a value
         // there is nothing to point at, so creation stops here.
         throw HostError(std::string("the plug-in's construction parameter ") + p.name +
                         " is unknown to velk-show");
      }
   }
   return args;
}

// Only StateError becomes a message and an empty result; other exceptions pass through to the
// caller.
std::optional<State> loadState(const std::string& file) {
   try {
      return readStateFile(file);
   } catch (const StateError& e) {
      error(std::string("state file ") + e.what());
   }
   return std::nullopt;
}

// Catches any std::exception, because a state that parsed well can still be refused by a table
// writer. The message then points at $.shadows as the place to look.
std::optional<std::vector<std::byte>> layOut(const std::string& file, const State& state) {
   try {
      return layOutChunk(state.shadows);
   } catch (const std::exception& e) {
      error(std::string("state file ") + file +
            ": $.shadows: cannot lay out the chunk: " + e.what());
   }
   return std::nullopt;
}

constexpr const char* chunkNameForm = "expected 1 to 200 characters of A-Z a-z 0-9 . _ -";

// What the command line alone gets wrong, found before anything is loaded.
bool checkCommandLine(const ShowOptions& o) {
   if (o.list && (!o.operation.empty() || !o.args.empty())) {
      error("--list takes no operation or arguments");
      return false;
   }
   if (o.plugin.empty()) {
      error("bad value \"\" for --plugin: expected the path of the plug-in");
      return false;
   }
   // Leaving out --state selects the bundled example, but an empty value is refused and does not
   // fall back to it.
   if (o.stateFile && o.stateFile->empty()) {
      error("bad value \"\" for --state: expected the path of a state file");
      return false;
   }
   // An empty name is most likely an unset shell variable: never the example's own chunk.
   if (o.chunk && !Gantry::isValidChunkName(*o.chunk)) {
      error("bad value \"" + *o.chunk + "\" for --chunk: " + chunkNameForm);
      return false;
   }
   return true;
}

// A returned text as the command line prints it: a line end after it unless it has one.
void printText(const Pindle::String& text) {
   std::cout << text;
   // An empty text prints nothing at all, not even a blank line.
   if (!text.empty() && text.back() != '\n') std::cout << '\n';
}

// doInit fails on a missing or unready chunk, or when it lacks these.
constexpr const char* doInitNeeds[] = {"velkSystemStatus", "mdbStatus"};

void reportDoInitFailure(const State& state, const std::string& stateFile,
                         const std::string& chunkName) {
   // doInit tells only that it failed, so the cause is worked out from the state: with both
   // objects absent this becomes "velkSystemStatus and mdbStatus". When neither is absent, the
   // chunk is blamed by elimination.
   std::string missing;
   for (const char* n : doInitNeeds) {
      if (!state.object(n)) missing += std::string(missing.empty() ? "" : " and ") + n;
   }
   if (!missing.empty()) {
      error("doInit failed: the state file " + stateFile + " gives no " + missing +
            " (doInit needs velkSystemStatus and mdbStatus)");
   } else {
      error("doInit failed: the shadow chunk \"" + chunkName +
            "\" is missing, too small or not ready");
   }
}

// Runs the set-up operations the plug-in has; false (reported) when one fails.
bool runSetUps(const Plugin& plugin, Pindle::Node& entity, const std::string& operation) {
   for (std::string_view name : setUpOperations()) {
      const Pindle::MemberRecord* s = plugin.operation(name);
      if (!s) continue;
      // The call below passes no argument values, so an operation with parameters would find
      // nothing to read for them.
      if (!s->params.empty()) {
         throw HostError("the set-up operation " + std::string(name) + " takes arguments");
      }
      const std::string what = std::string(name) + " (a set-up step before " + operation + ")";
      CallResult r;
      // C++ has no arrays of length zero, so a single null element serves as the empty argument
      // list.
      void* noArgs[1] = {nullptr};
      try {
         if (callOperation(plugin, entity, *s, r, noArgs) != Pindle::Res::done) {
            error(what + " was refused by the plug-in");
            return false;
         }
      } catch (const std::exception& e) {
         error(what + ": " + e.what());
         return false;
      }
   }
   return true;
}

// The host's "state" operation: the state file as its readers made it.
int showState(const ShowOptions& o) {
   if (!o.args.empty()) {
      error(std::string(stateOperation) + " takes no arguments");
      return 2;
   }
   const std::string stateFile = o.stateFile ? *o.stateFile : defaultStatePath();
   std::optional<State> state = loadState(stateFile);
   if (!state) return 2;
   // The chunk is laid out in memory only and never published; the read-back works on these bytes
   // and the parsed state.
   auto bytes = layOut(stateFile, *state);
   if (!bytes) return 2;
   std::cout << stateReadBack(*state, *bytes).dump() << "\n";
   std::cout.flush();
   return 0;
}

int show(const ShowOptions& o) {
   if (!checkCommandLine(o)) return 2;
   // The host's own: it needs the state file, not the plug-in.
   if (!o.list && o.operation == stateOperation) return showState(o);
   // Declared before the entity and the records used below, so it is destroyed after them and the
   // library stays loaded while they are in use.
   Plugin plugin(o.plugin);
   if (o.list) {
      printList(plugin);
      return 0;
   }
   if (o.operation.empty()) {
      error("no operation given; velk-show --list shows the plug-in's operations");
      return 2;
   }
   const Pindle::MemberRecord* m = plugin.operation(o.operation);
   if (!m) {
      std::string message = "unknown operation \"" + o.operation + "\"";
      const auto close = plugin.closestOperations(o.operation);
      for (std::size_t i = 0; i < close.size(); ++i) {
         // Three close names a, b and c read "; did you mean a, b or c?". The first test wins for
         // a single name, which gives "; did you mean a?".
         message += (i == 0 ? "; did you mean " : i + 1 == close.size() ? " or " : ", ") + close[i];
      }
      error(message + (close.empty() ? "" : "?") + " (velk-show --list shows all)");
      return 2;
   }
   if (!showable(*m)) {
      error(o.operation + " returns a " + m->resultType + ", which velk-show cannot show");
      return 2;
   }
   // Any value other than "json" counts as text here.
   const Agent::OutputFormat format =
       o.format == "json" ? Agent::OutputFormat::formatJson : Agent::OutputFormat::formatText;
   // Optional, so that the arguments can be built inside the try block and still be used by the
   // call near the end.
   std::optional<CallArgs> args;
   try {
      args.emplace(*m, o.args, format);
   } catch (const ArgError& e) {
      error(e.what());
      return 2;
   }
   // A header the plug-in does not have (yet) is left out; its arguments are ours.
   const HeaderCall* headerCall = headerOf(m->name);
   const Pindle::MemberRecord* header =
       headerCall ? plugin.operation(headerCall->operation) : nullptr;
   std::optional<CallArgs> headerArgs;
   if (header) {
      try {
         headerArgs.emplace(*header, headerCall->args, format);
      } catch (const ArgError& e) {
         // These arguments come from the built-in header table and not from the user, so a
         // mismatch is a host error with exit code 1 instead of 2.
         throw HostError("the header of " + o.operation + ": " + e.what());
      }
   }

   const std::string stateFile = o.stateFile ? *o.stateFile : defaultStatePath();
   // The state is read even when --chunk is given, because the entity's construction objects come
   // from it; only its shadows go unused then.
   std::optional<State> state = loadState(stateFile);
   if (!state) return 2;

   // Lives until show() returns, so its destructor removes the chunk on every later return or
   // exception. With --chunk it stays empty, and the chunk attached to is left in place.
   std::optional<PublishedChunk> published;
   Pindle::String chunkName;
   if (o.chunk) {
      chunkName = *o.chunk;
   } else {
      auto bytes = layOut(stateFile, *state);
      if (!bytes) return 2;
      published.emplace(uniqueChunkName(), *bytes);
      chunkName = published->name();
   }

   auto gantry = Pindle::make<Gantry::PosixShmGantryManager>(Gantry::PlatformType::hardware);
   int outputFd = STDOUT_FILENO;
   InLifLayout inLif = defaultInLifLayout;
   Pindle::Ptr<Pindle::Node> entity =
       plugin.create(constructionArgs(plugin, *state, chunkName, gantry.ptr(), outputFd, inLif));

   const Pindle::MemberRecord* doInit = plugin.operation("doInit");
   if (!doInit) throw HostError("the plug-in offers no doInit");
   CallResult init;
   void* noArgs[1] = {nullptr};
   // Two things must hold: the runtime accepted the call, and doInit itself returned true. The
   // other operations are judged by the result code alone.
   if (callOperation(plugin, *entity, *doInit, init, noArgs) != Pindle::Res::done || !init.flag) {
      reportDoInitFailure(*state, stateFile, chunkName);
      return 1;
   }
   if (!runSetUps(plugin, *entity, o.operation)) return 1;

   std::cout.flush();  // a printing operation writes on the descriptor itself
   CallResult r;
   if (callOperation(plugin, *entity, *m, r, args->array()) != Pindle::Res::done) {
      error(o.operation + " was refused by the plug-in");
      return 1;
   }
   switch (m->result) {
      case Pindle::ResultKind::text:
         // The operation has already run and its text waits in r, so the header is called later
         // but printed first. A refused operation therefore leaves no lone header, and a refused
         // header is left out without a message.
         if (header) {
            CallResult h;
            if (callOperation(plugin, *entity, *header, h, headerArgs->array()) ==
                Pindle::Res::done) {
               printText(h.text);
            }
         }
         printText(r.text);
         break;
      case Pindle::ResultKind::boolean:
         std::cout << (r.flag ? "true" : "false") << "\n";
         break;
      // An operation without a result has nothing in the slot to print; what it shows goes out
      // through outputFd.
      default:
         break;
   }
   std::cout.flush();
   return 0;
}

}  // namespace

int runShow(const ShowOptions& options) {
   try {
      // HostError has to be caught before std::exception, its base, or host messages would also
      // get the operation's name in front.
      return show(options);
   } catch (const HostError& e) {
      error(e.what());
   } catch (const std::exception& e) {
      // What the operation raised, as the command line shows it.
      error(options.operation + ": " + e.what());
   }
   return 1;
}

int runPublish(const std::string& stateFile, const std::string& name) {
   if (!Gantry::isValidChunkName(name)) {
      error("bad value \"" + name + "\" for --name: " + chunkNameForm);
      return 2;
   }
   std::optional<State> state = loadState(stateFile);
   if (!state) return 2;
   auto bytes = layOut(stateFile, *state);
   if (!bytes) return 2;
   // Published directly and not through PublishedChunk, so the chunk outlives this process and
   // stays until runUnpublish removes it by name.
   if (!Gantry::shmPublish(name, *bytes)) {
      error("cannot publish the shadow chunk \"" + name +
            "\" (it exists already, or shared memory is not available)");
      return 1;
   }
   std::cout << "published shadow chunk " << name << " (" << bytes->size() << " bytes)\n";
   return 0;
}

int runUnpublish(const std::string& name) {
   if (!Gantry::isValidChunkName(name)) {
      error("bad value \"" + name + "\" for --name: " + chunkNameForm);
      return 2;
   }
   // A malformed name has already given exit code 2; a well-formed name that cannot be removed
   // gives 1.
   if (!Gantry::shmUnlink(name)) {
      error("no shadow chunk \"" + name + "\" to remove");
      return 1;
   }
   return 0;
}

}  // namespace velkshow
