/*
 * Checks that a set of views puts one on screen at a time, whether by name, by stepping through an
 * order list or by stacking close-ups. The fixture logs the show and hide callbacks in one string,
 * so a test can compare their order as well as the view that ends up on screen.
 */
#include "framework/game_views.h"

#include <gmock/gmock.h>

#include "platform/ui/screen.h"
#include "tests/support/bench.h"

namespace {

using namespace platform;
using namespace testing;
using namespace com::quorbel::adv;
using Names = std::vector<std::string>;

// The offset parks a view beside the screen, so its rectangle equals kScreen only once the set has
// moved it there.
NodeData view(std::string name, Fields fields = {}) {
  return {.name = std::move(name), .offset = {1000, 0}, .components = {"GameView"}, .fields = std::move(fields)};
}

class GameViewsTest : public Test, public support::Bench {
 protected:
  GameViewsTest() : Bench({{"GameView", makeComponent<GameView>}, {"Set", makeComponent<GameViewsForFront>}}) {
    engine().instantiate({.name = "set", .components = {"Set"}, .children = {view("A"), view("B"), view("C")}});
    set = GameViewsForFront::Find("set");
    set->onShow = [this](const std::string& name) { calls += "+" + name; };
    set->onHide = [this](const std::string& name) { calls += "-" + name; };
  }

  std::string onScreen() {
    std::string names;
    // Joins the names of all views on screen, so a result of one name also proves that no second
    // view is there.
    for (const GameView* each : engine().all<GameView>()) {
      if (screenRect(each->object()) == kScreen) names += each->object().name();
    }
    return names;
  }

  Handle<GameViewsForFront> set;
  std::string calls;
};

TEST_F(GameViewsTest, ShowsOneViewAtATimeAndIgnoresTheCurrentAndTheUnknown) {
  EXPECT_EQ(onScreen(), "");
  for (const char* name : {"A", "A", "nowhere", "B"}) set->show(name);
  EXPECT_EQ(onScreen(), "B");
  // The first show reports hiding the empty name, while the repeated A and the unknown name report
  // nothing.
  EXPECT_EQ(calls, "-+A-A+B");
  EXPECT_THAT(infos, ElementsAre("存在しないGameViewを呼びました name=nowhere"));
}

TEST_F(GameViewsTest, StepsRoundTheOwnersOrderList) {
  set->showNext();
  const auto order = std::make_shared<Names>(Names{"A", "B"});
  set->set順序(order);
  set->show("B");
  set->show("C");
  EXPECT_EQ(set->現在の順番, 1);
  set->show(2);
  EXPECT_THAT(infos, ElementsAre("順序が指定されていません", "順番中に存在しないViewを呼びましていますよ？ name=C",
                                 "指定した番号が不正です num=2"));

  set->showNext();
  EXPECT_EQ(onScreen(), "A");
  // The set shares this list, so C counts at once: one step back from A, at 0, wraps to C, at 2.
  order->push_back("C");
  set->showBefore();
  EXPECT_EQ(onScreen(), "C");

  order->resize(1);
  calls.clear();
  // Position 2 now lies beyond the list, and both steps land on A. Unlike show with the current
  // name, a step hides and shows it again.
  set->showBefore();
  set->showNext();
  EXPECT_EQ(calls, "-C+A-A+A");
}

TEST_F(GameViewsTest, ClosingACloseUpReturnsToTheOneBelow) {
  for (const char* name : {"A", "B", "B", "nowhere"}) set->showTop(name);
  EXPECT_THAT(set->ToString(), StartsWith("重なったview[0]nowhere\n重なったview[1]B\n"));
  // Repeated and unknown names are stacked too: A, B, B, nowhere is taken off from the end, one
  // entry a hide.
  for (const std::string expected : {"B", "B", "A", ""}) {
    set->hide();
    EXPECT_EQ(onScreen(), expected);
    EXPECT_EQ(set->get表示中のView名(), expected);
    EXPECT_EQ(set->表示中か, !expected.empty());
  }
}

TEST_F(GameViewsTest, APlainShowAndAForcedHideForgetTheStack) {
  set->showTop("A");
  set->showTop("B");
  set->show("C");
  set->hide();
  EXPECT_EQ(onScreen(), "");
  set->showTop("A");
  set->showTop("B");
  set->hide_force();
  EXPECT_EQ(onScreen(), "");
}

TEST_F(GameViewsTest, AViewRegistersWithTheSetItNamesOrReportsBrokenData) {
  for (const NodeData& each : {view("D", {{"管理Views名", "set"}}), view("A", {{"管理Views名", "set"}}),
                               view("E", {{"管理Views名", "nowhere"}}), view("F")}) {
    engine().instantiate(each);
  }
  set->show("D");
  EXPECT_EQ(onScreen(), "D");
  EXPECT_THAT(errors, ElementsAre("同一名のGameViewを登録しようとしました。name=A",
                                  "GameViewの登録中にエラー。GameViewsの名前が不正です",
                                  "管理Views名が未指定のGameViewのParentにGameViewsが存在しません。name=F"));
}

}  // namespace
