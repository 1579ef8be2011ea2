/*
 * Checks how switching, tapping, fading and pictures behave on nested scene objects. The fixture
 * nests G in C in P, with C off, and keeps M in a group that is off. One helper reduces the first
 * tree to two lists, what is drawn and what a touch reaches, because the two can be switched
 * apart.
 */
#include "framework/scene_object.h"

#include <gmock/gmock.h>

#include "framework/text_area.h"
#include "tests/support/bench.h"

namespace {

using namespace platform;
using namespace testing;
using com::quorbel::adv::SceneObject;

NodeData spot(std::string name, float x, bool on = true, std::vector<NodeData> children = {}) {
  return {.name = std::move(name),
          .rect = {x, 0, 100, 100},
          .on = on,
          .tapArea = true,
          .button = true,
          .components = {"SceneObject"},
          .children = std::move(children)};
}

SceneObject& get(const std::string& name) { return SceneObject::Get(name); }

class SceneObjectTest : public Test, public support::Bench {
 protected:
  SceneObjectTest() : Bench({{"SceneObject", makeComponent<SceneObject>}, {"TextArea", makeComponent<TextArea>}}) {
    const NodeData group{.name = "group", .on = false, .components = {"SceneObject"}, .children = {spot("M", 300)}};
    engine().instantiate(
        {.canvasOrder = 0, .children = {spot("P", 0, true, {spot("C", 100, false, {spot("G", 200)})}), group}});
  }

  // The names among P, C and G that are drawn, then those that a touch reaches.
  std::string seen() {
    std::string drawn, reached;
    for (const std::string name : {"P", "C", "G"}) {
      if (get(name).graphic().drawn()) drawn += name;
      // This is a real tap, so calling seen() also runs whatever is bound to P, C or G.
      if (tap(name)) reached += name;
    }
    return drawn + "/" + reached;
  }
};

TEST_F(SceneObjectTest, SwitchingOnSparesWhatLiesBelowAChildThatIsOff) {
  get("P").setアクティブ(false);
  EXPECT_EQ(seen(), "/");
  get("P").setアクティブ(true);
  EXPECT_EQ(seen(), "P/P");
  // G answers for its own switch, not for C above it, which keeps it hidden.
  EXPECT_TRUE(get("G").getアクティブ());

  get("G").set表示可(true);
  EXPECT_EQ(seen(), "P/P");
  get("G").set表示可(true, true);
  // The second argument gets G drawn although C is off, yet a touch still does not reach it.
  EXPECT_EQ(seen(), "PG/P");
  get("C").setアクティブ(true);
  EXPECT_EQ(seen(), "PCG/PCG");
}

TEST_F(SceneObjectTest, AnObjectThatIsHalfOffIgnoresBeingSwitchedOff) {
  get("P").setタップ可(false);
  get("P").setアクティブ(false);
  // Switching off was ignored because P had already lost its taps; otherwise it would not be drawn
  // here.
  EXPECT_EQ(seen(), "P/");
  get("P").setアクティブ(true);
  get("P").set表示可(false);
  get("P").setアクティブ(false);
  EXPECT_EQ(seen(), "/P");
}

TEST_F(SceneObjectTest, AGroupThatStartsOffBringsItsSpotsAlong) {
  EXPECT_FALSE(tap("M"));
  get("group").setアクティブ(true);
  EXPECT_TRUE(tap("M"));
}

TEST_F(SceneObjectTest, OnlyTheLastBindingRunsAndAMissingButtonIsAdded) {
  std::string calls;
  get("group").setアクティブ(true);
  get("group").onClick([&](SceneObject&) { calls += "first"; });
  get("group").onClick(
      [&](SceneObject& tapped, int a, const char* b) { calls += tapped.name() + std::to_string(a) + b; }, 7, "!");
  // The group has no button in its data, so onClick must have added one. The extra arguments 7 and
  // "!" are kept with the binding and follow the tapped object.
  EXPECT_TRUE(tap("group"));
  EXPECT_EQ(calls, "group7!");
}

Routine twoSteps(SceneObject&, std::string* calls) {
  *calls += "a";
  co_await waitFrames(3);
  *calls += "b";
}

TEST_F(SceneObjectTest, EachTapStartsARunThatSwitchingOffDoesNotStop) {
  std::string calls;
  get("P").onClickCoroutine(twoSteps, &calls);
  tap("P");
  tap("P");
  get("P").setアクティブ(false);
  get("P").onClick([](SceneObject&) {});
  // Both runs began within their taps, giving aa, and they go on although P is off and bound anew.
  step(3);
  EXPECT_EQ(calls, "aabb");
}

TEST_F(SceneObjectTest, AFadeKeepsColoursEndsExactlyAndThenNotifies) {
  std::string calls;
  get("G").setColor({1, 0, 0, 1});
  const SceneObject::Observer observer{[&](int value) { calls += std::to_string(value); }, [&] { calls += " done"; }};
  get("M").start(get("P").フェードアウト(observer, 10));
  // Ten seconds are 240 frames, so 120 bring the alpha to 0.5, for G below the switched-off C as
  // well.
  step(120);
  EXPECT_EQ(get("G").graphic().color(), (Color{1, 0, 0, 0.5f}));
  step(117);
  // After 237 frames the alpha is 1 - 237 / 240 = 0.0125. Two frames later, one short of the full
  // 240, it is exactly 0.
  EXPECT_GT(get("P").getアルファ(), 0.01f);
  EXPECT_EQ(calls, "");
  step(2);
  EXPECT_EQ(get("P").getアルファ(), 0);
  EXPECT_EQ(calls, "1 done");
}

TEST_F(SceneObjectTest, AMissingPictureIsAFaultAndChangesNothing) {
  shelf.pictures["there"] = solidSprite();
  get("P").set画像("there");
  EXPECT_THAT([] { get("P").set画像("nowhere"); }, ThrowsMessage<Fault>(HasSubstr("nowhere")));
  EXPECT_EQ(get("P").image().sprite(), solidSprite());
}

TEST_F(SceneObjectTest, ATextAreaFillsItsFirstLabelOrSaysThatItHasNone) {
  const Object& two = engine().instantiate(
      {.name = "two", .label = LabelData{}, .components = {"TextArea"}, .children = {{.label = LabelData{}}}});
  engine().instantiate({.name = "none", .components = {"TextArea"}});
  TextArea::Find("two")->settext("湯");
  TextArea::Find("none")->settext("湯");
  EXPECT_EQ(two.get<Label>()->text(), "湯");
  // The object without a label reports twice, the second time at settext.
  EXPECT_THAT(infos,
              ElementsAre("エラー：テキストエリアの子に複数のTextがあります",
                          "エラー：テキストエリアの子にTextがありません", "テキストエリアの子にTextがありません"));
}

}  // namespace
