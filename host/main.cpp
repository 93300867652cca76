// velk-show: shows the plug-in's views of a switch's state, as the switch's
// command line does, and publishes shadow chunks as the tunnel agent does.

#include <CLI/CLI.hpp>

#include "Plugin.h"
#include "ShowCommand.h"

int main(int argc, char** argv) {
   CLI::App app{
       "Shows the tunnel, Layer-2-service and label-sharing views of the VelkTunnel plug-in\n"
       "for a switch state read from a state file (docs/state-file.md).\n"
       "  velk-show [--state FILE] [--format text|json] <operation> [args...]\n"
       "  velk-show --list",
       "velk-show"};
   velkshow::ShowOptions show;
   show.plugin = velkshow::defaultPluginPath();
   app.add_option("--plugin", show.plugin, "The plug-in to load")->capture_default_str();
   app.add_option("--state", show.stateFile,
                  "The switch state (JSON); without it the bundled example " VELK_EXAMPLE_STATE);
   app.add_option(
       "--chunk", show.chunk,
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
      app.parse(argc, argv);
   } catch (const CLI::ParseError& e) {
      const int rc = app.exit(e);
      return rc == 0 ? 0 : 2;
   }
   if (publish->parsed()) return velkshow::runPublish(publishState, publishName);
   if (unpublish->parsed()) return velkshow::runUnpublish(unpublishName);
   return velkshow::runShow(show);
}
