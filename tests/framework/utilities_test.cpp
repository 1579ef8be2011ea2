/*
 * Checks the animation bridge, the notification centre, the object pool and screenshots against a
 * running engine. Much of it is about timing and lifetime: which frame an action runs in, whether
 * a destroyed observer is still called, when idle copies go. Actions and listeners append to one
 * shared string, so its content shows their order too. Screenshot tests work in a temporary folder
 * of their own.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "framework/animator_bridge.h"
#include "framework/notification_center.h"
#include "framework/object_pool.h"
#include "framework/scene_object.h"
#include "framework/screen_shot.h"
#include "tests/support/bench.h"

namespace {

using namespace platform;
using namespace testing;
using namespace com::quorbel::adv;

class UtilitiesTest : public Test, public support::Bench {
 protected:
  UtilitiesTest() : Bench({{"SceneObject", makeComponent<SceneObject>}}) {}
  std::function<void()> note(std::string word) {
    return [this, word] { calls += word; };
  }

  std::string calls;
};

TEST_F(UtilitiesTest, AnimationActionsRunOneAFrameWhenTheirEventArrives) {
  Object& door = engine().createObject("door");
  // At 24 frames a second the event at 0.49 s falls in frame 12 and the end at 0.99 s in frame 24.
  const AnimationClip open{"open", 0.99, true, {{0.49, GameAnimatorBridge::kEventMessage, "hit"}}};
  door.add<Animator>().addState({"open", open, {std::make_shared<AnimationStateCheck>()}});
  auto& bridge = door.add<GameAnimatorBridge>();
  // The second call replaces the first, whose action never runs, and leaves the one error below.
  // An entry goes by animation and event name, finish unless given, so open_hit can stand beside
  // open_finish.
  bridge.playアニメーション(Animation情報("open").setアニメアクション(note("replaced")))
      .playアニメーション(Animation情報("open").setアニメアクション({note("a"), {}, note("b")}))
      .playアニメーション(Animation情報("open", "hit").setアニメアクション(note("!")));
  EXPECT_THAT(errors, ElementsAre(EndsWith("name=open_finish")));

  step(24);
  // The empty action between a and b takes a frame of its own, hence !a twice.
  for (const char* expected : {"!a", "!a", "!ab"}) {
    step();
    EXPECT_EQ(calls, expected);
  }
  EXPECT_EQ(bridge.ToString(), "[Animation情報: name=open_finish, キュー数=0]\n");
  step(24);
  EXPECT_EQ(bridge.ToString(), "");
  // The second play sends its event again, but does not finish again.
  EXPECT_THAT(infos, ElementsAre("指定されたAnimation情報がありません name=open_hit"));
}

TEST_F(UtilitiesTest, NotificationsReachEachLiveObserverOnce) {
  struct Listener : Component {
    explicit Listener(std::string& calls) : calls(calls) {}
    void onMessage(std::string_view name, const std::any& argument) override {
      const auto& data = std::any_cast<const NotificationCenter::Notification&>(argument).data;
      // The cast needs the exact type, so mark must be posted as a plain literal; a std::string
      // would throw here.
      calls += object().name() + ":" + std::string(name) + std::any_cast<const char*>(data->at("mark"));
    }
    std::string& calls;
  };
  auto& hub = NotificationCenter::instance();
  auto& gone = engine().createObject("gone").add<Listener>(calls);
  auto& stays = engine().createObject("stays").add<Listener>(calls);
  for (Listener* each : {&gone, &stays, &stays}) hub.AddObserver(*each, "ring");
  // This listener is destroyed while still registered and must be passed over; the other was added
  // twice and hears the post once.
  gone.object().destroy();
  hub.PostNotification(nullptr, "ring", NotificationCenter::Data{{"mark", "!"}});
  EXPECT_EQ(calls, "stays:ring!");

  hub.RemoveObserver(stays, "ring");
  hub.PostNotification(nullptr, "ring");
  EXPECT_THAT(infos, ElementsAre("Notify list not found in PostNotification: ring"));
}

TEST_F(UtilitiesTest, ThePoolReusesCopiesAndTrimsOnlyReleasedOnes) {
  const Object& original = engine().instantiate(
      {.name = "duck", .components = {"SceneObject"}, .children = {{.name = "bill", .picture = solidSprite()}}});
  auto& pool = engine().createObject("pool").add<ObjectPool>();
  std::vector<Object*> copies;
  while (copies.size() < 25) copies.push_back(&pool._GetObject(original, {}, {}));
  EXPECT_TRUE(copies[0]->get<SceneObject>());
  EXPECT_EQ(copies[0]->child("bill")->get<Image>()->sprite(), solidSprite());

  pool.PoolCheck();
  EXPECT_THAT(pool.object().children(), SizeIs(25));
  for (std::size_t i = 3; i < copies.size(); ++i) pool.ReleaseObject(*copies[i], true);
  EXPECT_EQ(&pool._GetObject(original, {1, 2, 3}, {}), copies[3]);
  EXPECT_EQ(copies[3]->position, (Vec3{1, 2, 3}));
  step(60 * 24);
  // After a minute 5 of the 25 are gone. Of the 20 left, copies 0 to 3 are in use and the other 16
  // wait for reuse.
  EXPECT_THAT(pool.object().children(), SizeIs(20));
  EXPECT_THAT(pool.object().below<SceneObject>(), SizeIs(4));
}

class ScreenShotTest : public UtilitiesTest {
 protected:
  ScreenShotTest() {
    // mkdtemp writes over the six X in place, so folder then holds the real path.
    machine.folder = TempDir() + "veltran-shot-XXXXXX";
    EXPECT_TRUE(mkdtemp(machine.folder.data()));
    machine.metrics = {.widthPixels = 1080, .heightPixels = 1920};
    machine.screen = {1, 2, {200, 0, 0, 255, 0, 0, 200, 255}};
  }
  ~ScreenShotTest() override { std::filesystem::remove_all(machine.folder); }

  void run(Routine routine) {
    engine().createObject("camera").add<Component>().start(std::move(routine));
    step(3);
  }
};

TEST_F(ScreenShotTest, SavesTheScreenAndLoadsItBack) {
  run(ScreenShot::ICaptureScreenshot(note("whole ")));
  EXPECT_EQ(ScreenShot::LoadScreenShot().pixels.rgba, machine.screen.rgba);

  run(ScreenShot::ITakeScreenShot(note("resized")));
  const ScreenShot::Texture shot = ScreenShot::LoadScreenShot();
  EXPECT_EQ(calls, "whole resized");
  EXPECT_EQ(shot.name, "スクショ");
  // The height is 500, and 500 * 1080 / 1920 = 281.25 gives the width.
  ASSERT_THAT(shot.pixels, FieldsAre(281, 500, _));
  EXPECT_EQ(shot.pixels.rgba[0], 200);
  // Row 250 lies midway between the red and the blue pixel, so half of 200 is left.
  EXPECT_NEAR(shot.pixels.rgba[250 * 281 * 4], 100, 1);
}

TEST_F(ScreenShotTest, CopesWithFilesThatFail) {
  EXPECT_THROW(ScreenShot::LoadScreenShot(), std::system_error);
  std::ofstream(ScreenShot::FilePath()) << "no picture";
  EXPECT_THAT(ScreenShot::LoadScreenShot().pixels, FieldsAre(326, 580, _));

  std::filesystem::remove(ScreenShot::FilePath());
  // /dev/full can be opened but fails each write as a full disk would, so the save fails late and
  // the callback must not run.
  std::filesystem::create_symlink("/dev/full", ScreenShot::FilePath());
  run(ScreenShot::ITakeScreenShot(note("saved")));
  EXPECT_EQ(calls, "");
  EXPECT_THAT(warnings, ElementsAre("ScreenshotPath---->" + ScreenShot::FilePath(), _));
}

}  // namespace
