/*
 * Checks the engine's frame loop from outside: routines, component callbacks, scenes, music and
 * the opening of addresses. Small routines and components write down frame numbers or log lines,
 * and the tests compare whole lists, so order and number count as much as content. A frame is 1/24
 * s, and tests move time on with step.
 */
#include "platform/core/engine.h"

#include <gmock/gmock.h>

#include "platform/core/per_run.h"
#include "tests/support/bench.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// The waits come by value, so the suspended routine owns them; the frames vector must outlive it.
Routine markAfterEach(std::vector<double> waits, std::vector<std::uint64_t>* frames) {
  for (const double seconds : waits) {
    co_await wait(seconds);
    frames->push_back(engine().frameNumber());
  }
}

Routine failLater() {
  // Waiting a frame makes the fault arise when the engine resumes the routine, not inside start.
  co_await nextFrame();
  throw Fault("no such door");
}

Routine callThenMark(Routine inner, std::vector<std::uint64_t>* frames) {
  frames->push_back(engine().frameNumber());
  co_await inner;
  co_await wait(0.1);
  frames->push_back(engine().frameNumber());
}

// Each routine holds its own copy of the token, so use_count tells whether it has been destroyed.
Routine holdForever(std::shared_ptr<int> token) {
  for (;; ++*token) co_await nextFrame();
}

Routine sayNextFrame(std::string what) {
  co_await nextFrame();
  log::info(what);
}

struct Phases : Component {
  void onFrame() override { log::info("frame"); }
  void onLateFrame() override { log::info("late"); }
};

// Reports its callbacks as information lines.
struct Witness : Component {
  void say(const std::string& what) { log::info(object().name() + " " + what); }
  void configure(const Fields& fields) override { looksFor = field(fields, "looksFor"); }
  void onCreate() override {
    say(engine().find(looksFor) ? "sees " + looksFor : "created");
    if (object().name() == "kept") object().keepAcrossLoads();
  }
  void onFirstFrame() override { say("starts"); }
  void onPause(bool paused) override { say(paused ? "pauses" : "resumes"); }
  std::string looksFor;
};

struct EngineTest : testing::Test {
  EngineTest() {
    bench.shelf.scenes = {
        {"first",
         {{.name = "a", .components = {"Witness"}, .fields = {{"looksFor", "kept"}}},
          {.name = "kept", .components = {"Witness"}}}},
        {"folder/second", {{.name = "b"}}},
    };
  }
  Component& owner() { return engine().createObject("owner").add<Component>(); }

  support::Bench bench{{{"Witness", makeComponent<Witness>}}};
  std::vector<std::uint64_t> frames;
};

TEST_F(EngineTest, WaitsAddUpWithoutDrift) {
  // 0.1 s is 2.4 frames. The first waits end at 2.4, 4.8, 7.2, 9.6 and 12, each rounded up to a
  // whole frame: 3, 5, 8, 10, 12. Rounding each wait alone would give 3, 6, 9.
  owner().start(markAfterEach({0.1, 0.1, 0.1, 0.1, 0.1, 0.5, 0.001}, &frames));
  bench.step(30);
  EXPECT_THAT(frames, ElementsAre(3, 5, 8, 10, 12, 24, 25));
  EXPECT_TRUE(engine().idle());
}

TEST_F(EngineTest, TheFirstStepRunsAtOnceAndACalledRoutineSharesTheRunningTotal) {
  owner().start(callThenMark(markAfterEach({0.1}, &frames), &frames));
  EXPECT_THAT(frames, ElementsAre(0));
  bench.step(9);
  // The caller's wait goes on from 2.4, not from frame 3: 4.8 gives 5, where 5.4 would give 6.
  EXPECT_THAT(frames, ElementsAre(0, 3, 5));
}

TEST_F(EngineTest, AFaultEndsOneRoutineWithOneLine) {
  owner().start(callThenMark(failLater(), &frames));
  owner().start(markAfterEach({0.25}, &frames));
  bench.step(9);
  EXPECT_THAT(bench.errors, ElementsAre("owner: no such door"));
  // The fault passes through the caller, which does not mark again; the other routine still ends
  // at 0.25 * 24 = 6.
  EXPECT_THAT(frames, ElementsAre(0, 6));
}

TEST_F(EngineTest, LateCallbacksSeeWhatTheRoutinesOfTheirFrameDid) {
  engine().createObject("phases").add<Phases>().start(sayNextFrame("routine"));
  bench.step(2);
  EXPECT_THAT(bench.infos, ElementsAre("frame", "routine", "late", "frame", "late"));
}

TEST_F(EngineTest, ARoutineEndsWithItsComponentOrWhenStopped) {
  const auto steps = std::make_shared<int>();
  Component& first = owner();
  first.start(holdForever(steps));
  RoutineHandle second = owner().start(holdForever(steps));
  bench.step();
  first.object().destroy();
  second.stop();
  bench.step(3);
  // Each routine counted once, in the single step before it was ended. The one use left is the
  // test's own, so both routines are gone.
  EXPECT_EQ(*steps, 2);
  EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(EngineTest, ASceneIsWholeBeforeItWakesAndStartsInTheNextFrame) {
  engine().loadScene("first");
  // The load waits for the next step.
  EXPECT_EQ(engine().find("a"), nullptr);
  bench.step();
  // The first object to wake already finds kept, which stands after it in the scene.
  EXPECT_EQ(std::exchange(bench.infos, {}), (Lines{"a sees kept", "kept created"}));
  bench.step(2);
  engine().setPaused(true);
  engine().setPaused(true);
  // The second setPaused(true) adds no lines.
  EXPECT_EQ(bench.infos, (Lines{"a starts", "kept starts", "kept pauses", "a pauses"}));
}

TEST_F(EngineTest, ScenesAreAddedUnloadedAndReplaced) {
  engine().loadScene("first");
  engine().addScene("second");
  bench.step();
  const Handle<Object> a = engine().find("a"), b = engine().find("b"), kept = engine().find("kept");
  ASSERT_TRUE(a && b && kept);
  EXPECT_EQ(engine().activeScene(), "first");

  engine().unloadScene("folder/second");
  // Unloading acts at once, while the loadScene below leaves a alive until the next step.
  EXPECT_FALSE(b);
  EXPECT_THROW(b->name(), Fault);
  EXPECT_EQ(engine().find("b"), nullptr);

  engine().loadScene(1);
  EXPECT_TRUE(a);
  bench.step();
  EXPECT_FALSE(a);
  EXPECT_TRUE(kept);
  EXPECT_EQ(engine().activeSceneNumber(), 1);
  EXPECT_THROW(engine().loadScene("third"), Fault);
  EXPECT_THAT(bench.errors, IsEmpty());
}

TEST_F(EngineTest, ClassWideValuesStartAfreshWithEachRun) {
  PerRun<int> visits{1};
  ++*visits;
  EXPECT_EQ(*visits, 2);
  bench.relaunch();
  EXPECT_EQ(*visits, 1);
}

TEST_F(EngineTest, OnlyWebAndMailAddressesAreOpened) {
  // The scheme is matched whole and in either case, so httpx is refused and HTTPS is not; each
  // refusal leaves one warning.
  for (const char* url : {"HTTPS://a.test", "mailto:a@b.test", "file:///etc/passwd", "--help", "", "httpx://a"}) {
    engine().openUrl(url);
  }
  EXPECT_THAT(bench.machine.opened, ElementsAre("HTTPS://a.test", "mailto:a@b.test"));
  EXPECT_EQ(bench.warnings.size(), 4u);
}

TEST_F(EngineTest, MusicIsNeverDoubled) {
  bench.shelf.files = {{"sounds/day.ogg", ""}, {"sounds/night.ogg", ""}, {"sounds/ok.ogg", ""}};
  auto& audio = engine().createObject("audio").add<AudioController>();
  audio.setLooping("day");
  audio.setLooping("night");
  for (const char* name : {"day", "ok", "day", "ok", "night", "unknown"}) audio.play(name);
  audio.stop("day");
  audio.stop("night");
  // A repeated play of day adds nothing while it runs, whereas ok sounds each time. The music of
  // day stops before that of night starts.
  EXPECT_EQ(bench.speaker.heard, (Lines{"music day", "ok", "ok", "stop music day", "music night", "stop music night"}));
  EXPECT_THAT(bench.warnings, ElementsAre("there is no sound named unknown"));
}

}  // namespace
}  // namespace platform
