/*
 * Measures the game from within this process, by playing it through the driver. WindowedGame hooks
 * into the driver's frames to add window and sound and to gather the times, which the measures
 * then report. Peak memory never falls and caches stay warm, so the measures that these would
 * distort need a process of their own, made by runApart either in the caller or here.
 */
#include <malloc.h>
#include <unistd.h>

#include "platform/audio/mixer_audio.h"
#include "platform/system/folders.h"
#include "platform/window/window.h"
#include "tests/playthrough/journey.h"
#include "tests/playthrough/player.h"
#include "tools/benchmark/measures.h"
#include "tools/benchmark/process.h"
#include "tools/benchmark/report.h"

namespace benchmark {
namespace {

// Caches end two journeys in not quite the same state.
constexpr double kNoGrowthMebibytes = 0.25;
// An odd number of loads makes the median one of the measured times.
constexpr int kLoads = 5, kMostFramesOfLoading = 5;

// The driver's game with a window and sound. It times each frame from the touch to the picture on the display.
class WindowedGame {
 public:
  explicit WindowedGame(const std::string& saveFolder)
      : driver({.dataDir = saveFolder}),
        window_("benchmark", driver.engine().resources()),
        audio_(driver.engine().resources()) {
    audio_.open();
    // The hook runs the frame itself and holds `this`, so the object must stay where it is. The
    // clock is read before the window's events are drained, which keeps them out of the figure.
    driver.aroundFrame = [this](const std::function<void()>& frame, bool touched) {
      const Stopwatch time;
      frame();
      playSounds();
      window_.refresh();
      (touched ? touches : otherFrames).push_back(time.milliseconds());
      while (window_.wait({})) continue;
    };
    // The frames drawn until the game settles belong to starting up, so their times are dropped.
    driver.settle();
    otherFrames.clear();
  }

  // Declared before the window and the audio, which take resources from its engine: it is built
  // before them and destroyed after them.
  drive::Driver driver;
  std::vector<double> touches, otherFrames;

 private:
  // Passes on the sounds that the driver has logged since the last call. A warning or error in the
  // log ends the measure.
  void playSounds() {
    using enum drive::Event::Kind;
    for (const auto& [frame, kind, text] : driver.takeEvents()) {
      if (kind == Sound) audio_.playEffect(text);
      if (kind == Music) audio_.playMusic(text);
      if (kind == MusicStop) audio_.stopMusic(text);
      if (kind == Warning || kind == Error) throw drive::Failure("the log says: " + text);
    }
  }

  platform::Window window_;
  platform::MixerAudio audio_;
};

// The game, window and sound are set up before the clock starts, so only the load and the frames
// until the room appears count.
double timeBathhouseLoad(const std::string& saveFolder) {
  WindowedGame game(saveFolder);
  const Stopwatch time;
  game.driver.load("st0");
  for (int i = 0; i < kMostFramesOfLoading && game.driver.situation().room.empty(); ++i) game.driver.step();
  const double milliseconds = time.milliseconds();
  const drive::Situation now = game.driver.situation();
  // The loop above also ends when its frames run out, so the time is worth something only if the
  // scene is really there.
  if (now.scene != "st0" || now.room.empty()) throw drive::Failure("stage 0 has not come up");
  return milliseconds;
}

double allocatedMebibytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the heap proper and counted apart, so both figures are needed.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace

// Call this in a fresh process, or the peak would include whatever ran before.
void measureWindowedJourney(const Floor& floor) {
  const platform::TemporaryFolder save;
  WindowedGame game(save.path());
  playthrough::playJourney(game.driver);
  report("touches in the journey", game.touches.size(), "");
  report("work for a touch: median", percentile(game.touches, 0.5), "ms");
  report("work for a touch: 99 %", percentile(game.touches, 0.99), "ms", 16);
  report("work for a touch: longest", percentile(game.touches, 1), "ms", 41);
  report("work for any other frame: longest", percentile(game.otherFrames, 1), "ms", 41);

  const double peak = peakMebibytes(getpid()), allocated = allocatedMebibytes();
  report("peak memory over the journey in a window", peak, "MiB", floor.peakMebibytes + 96);
  // Clearing keeps the vectors' storage, which is already counted in `allocated`, so the second
  // journey's times take new memory only if there are more of them.
  game.touches.clear();
  game.otherFrames.clear();
  // The second journey goes on in the same game, as a new one would hide what the first left
  // behind.
  game.driver.tap("ホームボタンinオールクリア");
  playthrough::playJourney(game.driver);
  // Zero if the second journey stays below the peak of the first.
  report("second journey: growth of the peak", peakMebibytes(getpid()) - peak, "MiB");
  report("second journey: growth of what is allocated", allocatedMebibytes() - allocated, "MiB", kNoGrowthMebibytes);
}

void measureBathhouseLoad() {
  const platform::TemporaryFolder save;
  // Plays the route to its end in a copy of this process. What remains of it is the save in the
  // folder, which this process owns and each load below reads.
  runApart([&] { playthrough::Game(playthrough::routeOf(0), {.dataDir = save.path()}).player.finish(); });

  std::vector<double> times;
  // Each load has its own process, so none gains from what an earlier one had cached.
  for (int i = 0; i < kLoads; ++i) times.push_back(figureFromApart([&] { return timeBathhouseLoad(save.path()); }));
  report("loading and showing stage 0 with every step done", percentile(times, 0.5), "ms", 50);
}

void measureDrivenJourney() {
  // The clock starts before the driver is built, so its start-up counts too.
  const Stopwatch time;
  drive::Driver driver;
  playthrough::playJourney(driver);
  report("the whole journey in the driver", time.milliseconds() / 1000, "s", 5);
}

}  // namespace benchmark
