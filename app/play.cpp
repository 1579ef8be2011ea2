/*
 * Reads the command line into Options and runs the game until its window closes. play describes
 * the options and hands runCommand a lambda, so run starts only after parsing has succeeded, and
 * an exception from it becomes an error line and a status. run checks what the user can get wrong
 * first, then opens the window, and builds the engine last from the parts before it.
 */
#include "app/play.h"

#include <random>
#include <stdexcept>

#include "app/assembly.h"
#include "app/command_line.h"
#include "app/configured.h"
#include "platform/log/console.h"
#include "platform/prefs/sqlite_preferences.h"
#include "platform/system/folders.h"
#include "platform/window/desktop.h"
#include "platform/window/main_loop.h"

namespace app {
namespace {

constexpr char kProgram[] = "veltran", kTitle[] = "ヴェルトラン";

struct Options {
  std::string dataDir = platform::userDataFolder(kProgram);
  std::string scene = kFirstScene;
  std::string server = configured::kServer;
  bool verbose = false;
};

// These scenes are only ever added to others, and do nothing on their own.
constexpr std::string_view kSharedScenes[] = {"gameenv", "gamefront", "commonitems", "ui", "select"};

void run(const Options& options, const platform::ComponentTable& components,
         const std::vector<std::string>& extraPacks) {
  // Declared first and so destroyed last: the sink is still there while everything below shuts
  // down.
  const platform::log::Sink sink(platform::log::console(kProgram, options.verbose));
  // This and the next two steps throw on a bad address, pack or scene. They stand before the
  // window, so such a mistake ends without one opening.
  const auto settings = buildSettings(options.server);
  const auto pack = openPack(extraPacks);
  requireScene(*pack, options.scene, kSharedScenes);

  platform::Window window(kTitle, *pack);
  platform::Desktop desktop(window, options.dataDir);
  platform::SqlitePreferences preferences(options.dataDir);
  platform::MixerAudio audio(*pack);
  // Takes the option as typed, not settings.serverAddress: buildSettings has already replaced an
  // empty one with an address, and emptiness is what selects the bundled web.
  const auto web = makeWeb(options.server, *pack);

  // The pack and the web stay owned by this function. They are declared before the engine, so they
  // outlive it.
  platform::Engine engine({*pack, preferences, *web, audio, desktop, settings, components, std::random_device()()});
  engine.loadScene(options.scene);
  platform::runMainLoop(engine, window, audio);
}

}  // namespace

int play(int argc, char** argv, const platform::ComponentTable& components,
         const std::vector<std::string>& extraPacks) {
  Options options;
  CLI::App command(std::string(kTitle) + ", a point-and-click escape game.", kProgram);
  // The help text is put together before parsing, so it names the default folder. In the check, an
  // empty result means that the value is accepted.
  command.add_option("--data-dir", options.dataDir, "Keep saves in this folder instead of " + options.dataDir)
      ->type_name("DIR")
      ->check(CLI::Validator([](const std::string& folder) { return folder.empty() ? "needs a folder" : ""; }, ""));
  command
      .add_option("--scene", options.scene,
                  "Open this scene directly, such as st1. A stage opened this way has no advertisement frames, so its "
                  "hint levels do not unlock there")
      ->type_name("NAME");
  command
      .add_option("--server", options.server, "Fetch settings and hints from this server; \"\" for the bundled ones")
      ->type_name("URL");
  command.add_flag("--verbose", options.verbose, "Log information lines as well as warnings and errors");
  command.set_version_flag("--version", std::string(kProgram) + ' ' + configured::kVersion);
  // Capturing by reference works because runCommand parses into `options` and calls the lambda
  // before it returns.
  return runCommand(command, argc, argv, [&] { run(options, components, extraPacks); });
}

}  // namespace app
