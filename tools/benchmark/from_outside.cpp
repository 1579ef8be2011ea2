/*
 * Starts the bare program and the game as processes of their own and watches the display and the
 * system's counters for them. The medians of the bare program's launches become the Floor, from
 * which the limit for the game's launch is derived. Each measure waits for a black display before
 * it starts a program, and for a picture before it reads anything.
 */
#include <thread>

#include "platform/system/folders.h"
#include "tools/benchmark/measures.h"
#include "tools/benchmark/process.h"
#include "tools/benchmark/report.h"

namespace benchmark {
namespace {

using namespace std::chrono_literals;

// With nine launches, the median is the fifth in order.
constexpr int kLaunches = 9;
constexpr auto kTimeToComeToRest = 4s, kTimeAtRest = 10s;

struct Launches {
  void add(const ScreenWatch& screen, const std::string& program, std::vector<std::string> arguments = {}) {
    // The program before this one has been killed, but its window may take a moment to go; its
    // picture would otherwise pass for the new one.
    screen.awaitBlack();
    const Stopwatch time;
    const Process process(program, std::move(arguments));
    screen.awaitPicture();
    milliseconds.push_back(time.milliseconds());
    // Memory is read while `process` is still in scope, since its destructor ends the program.
    mebibytes.push_back(peakMebibytes(process.id()));
  }

  std::vector<double> milliseconds, mebibytes;
};

}  // namespace

Floor measureLaunch(const ScreenWatch& screen) {
  Launches bare, game;
  // They take turns, so that whatever else the machine is doing slows both alike.
  for (int i = 0; i < kLaunches; ++i) {
    // A new folder each time, so that no launch finds the save of an earlier one.
    const platform::TemporaryFolder save;
    bare.add(screen, "veltran-floor");
    game.add(screen, "veltran", {"--data-dir", save.path()});
  }
  const Floor floor{percentile(bare.milliseconds, 0.5), percentile(bare.mebibytes, 0.5)};
  report("the floor: launch to the first picture", floor.launchMilliseconds, "ms");
  report("the floor: peak memory", floor.peakMebibytes, "MiB");
  // A floor of 100 ms allows the game 150 ms.
  report("launch to the first picture", percentile(game.milliseconds, 0.5), "ms", 1.5 * floor.launchMilliseconds);
  return floor;
}

void measureStillScreen(const ScreenWatch& screen) {
  const platform::TemporaryFolder save;
  screen.awaitBlack();
  const Process game("veltran", {"--data-dir", save.path(), "--scene", "st1"});
  screen.awaitPicture();
  // Lets the work of starting up die down before the measure begins.
  std::this_thread::sleep_for(kTimeToComeToRest);

  // A frame drawn from here on paints over the mark.
  screen.mark();
  const double before = game.cpuMilliseconds();
  const Stopwatch time;
  std::this_thread::sleep_for(kTimeAtRest);
  // The target of 0.5 % allows about 50 ms of CPU time in the ten seconds.
  report("still screen, with music: share of a core", 100 * (game.cpuMilliseconds() - before) / time.milliseconds(),
         "%", 0.5);
  // The figure is 0 while the mark is whole and 1 once it is not, so a target of 0 admits no
  // frame.
  report("still screen: any frame drawn (1 for yes)", !screen.marked(), "", 0);
}

}  // namespace benchmark
