// velk-show: shows the plug-in's views of a switch's state, as the switch's
// command line does, and publishes shadow chunks as the tunnel agent does.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "DefaultPaths.h"
#include "ShowCommand.h"

namespace {

// CLI11 reads "--chunk=" as asking for the next argument, so that
// "--chunk=$UNSET showTpid" would attach to a chunk named showTpid: the empty
// value is split off as a value of its own. Returns the arguments reversed, as
// CLI::App::parse takes them.
std::vector<std::string> reversedArguments(int argc, char** argv) {
   static constexpr std::string_view valueOptions[] = {
       "--plugin=", "--state=", "--chunk=", "--format=", "--name="};
   std::vector<std::string> args;
   for (int i = 1; i < argc; ++i) {
      const std::string_view a = argv[i];
      if (a == "--") {
         args.insert(args.end(), argv + i, argv + argc);
         break;
      }
      if (std::find(std::begin(valueOptions), std::end(valueOptions), a) !=
          std::end(valueOptions)) {
         args.emplace_back(a.substr(0, a.size() - 1));
         args.emplace_back();
      } else {
         args.emplace_back(a);
      }
   }
   std::reverse(args.begin(), args.end());
   return args;
}

}  // namespace

int main(int argc, char** argv) {
   CLI::App app{
       "Shows the tunnel, Layer-2-service and label-sharing views of the VelkTunnel plug-in\n"
       "for a switch state read from a state file (docs/state-file.md).\n"
       "  velk-show [--state FILE] [--format text|json] <operation> [args...]\n"
       "  velk-show [--state FILE] state      (the state file as it reads back, JSON)\n"
       "  velk-show --list\n"
       "After doInit every operation runs after the set-up steps populateGlemTables and\n"
       "doInitPwxDecapInfoTable, so that the pseudowire rows see the GLEM table and the\n"
       "LFIB's decapsulation labels. pwxEncap, pwxDecap, pwxLocal and pwxStatus take a\n"
       "patch name, '' for every patch.",
       "velk-show"};
   velkshow::ShowOptions show;
   show.plugin = velkshow::defaultPluginPath();
   app.add_option("--plugin", show.plugin, "The plug-in to load")->capture_default_str();
   std::string stateFile;
   CLI::Option* stateOption = app.add_option(
       "--state", stateFile,
       "The switch state (JSON); without it the bundled example " + velkshow::defaultStatePath());
   std::string chunk;
   CLI::Option* chunkOption = app.add_option(
       "--chunk", chunk,
       "Attach to this published shadow chunk instead of publishing the state's shadows");
   app.add_option("--format", show.format, "Output format of a printing operation")
       ->check(CLI::IsMember({"text", "json"}))
       ->capture_default_str();
   app.add_flag("--list", show.list, "List the operations of the plug-in with their parameters");
   app.add_option("operation", show.operation, "The operation, by its member name");
   app.add_option("args", show.args, "The operation's arguments, in parameter order");

   std::string publishState;
   std::string publishName;
   CLI::App* publish = app.add_subcommand(
       "publish", "Publish the shadows of a state file as a shadow chunk, as the agent does");
   publish->add_option("--state", publishState, "The switch state (JSON)")->required();
   publish->add_option("--name", publishName, "The chunk's name")->required();

   std::string unpublishName;
   CLI::App* unpublish = app.add_subcommand("unpublish", "Remove a shadow chunk that publish made");
   unpublish->add_option("--name", unpublishName, "The chunk's name")->required();

   try {
      std::vector<std::string> args = reversedArguments(argc, argv);
      app.parse(args);
   } catch (const CLI::ParseError& e) {
      const int rc = app.exit(e);
      return rc == 0 ? 0 : 2;
   }
   if (publish->parsed()) return velkshow::runPublish(publishState, publishName);
   if (unpublish->parsed()) return velkshow::runUnpublish(unpublishName);
   // Given empty is not the same as not given: an unset variable must not pick the default.
   if (*stateOption) show.stateFile = stateFile;
   if (*chunkOption) show.chunk = chunk;
   return velkshow::runShow(show);
}
