#include <cstdlib>
#include <filesystem>

#include "app/command_line.h"
#include "platform/system/folders.h"
#include "tools/benchmark/measures.h"
#include "tools/benchmark/process.h"
#include "tools/benchmark/report.h"

namespace benchmark {
namespace {

void measureAll() {
  // Sound is decoded and mixed as ever, but needs no device.
  setenv("SDL_AUDIODRIVER", "dummy", false);
  double load = 0;
  if (getloadavg(&load, 1) == 1) report("the machine's load before the start", load, "");

  // Xvfb starts over whenever its last client leaves, so this one stays throughout.
  const ScreenWatch screen;
  const Floor floor = measureLaunch(screen);
  measureStillScreen(screen);
  runApart([&] { measureWindowedJourney(floor); });
  measureBathhouseLoad();
  runApart(measureDrivenJourney);
  report("the pack", std::filesystem::file_size(platform::executableFolder() + "/veltran.pack") / 1e6, "MB", 60);
}

}  // namespace
}  // namespace benchmark

int main(int argc, char** argv) {
  CLI::App command("Prints how light the game is, beside its targets. Run it under xvfb-run.", "veltran-benchmark");
  return app::runCommand(command, argc, argv, benchmark::measureAll);
}
