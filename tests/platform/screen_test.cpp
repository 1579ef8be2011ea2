/*
 * Builds small canvases from NodeData and checks which button a point hits, where a button can be
 * reached, where layout puts things and what gets drawn. Taps and layout are asked for directly,
 * while clicks are sent as pointer events with a bench step after each. Redrawing is judged by the
 * draw list and by a revision number that has to rise on visible changes and stay put otherwise.
 * Screen holds freeze the picture and block touches until the last of them is released.
 */
#include "platform/ui/screen.h"

#include <gmock/gmock.h>

#include "platform/ui/controls.h"
#include "tests/support/bench.h"

namespace platform {
namespace {

using testing::ElementsAre;

NodeData spot(std::string name, Rect rect) { return {.name = name, .rect = rect, .tapArea = true, .button = true}; }

// Has no picture data but claims to be opaque, which lets a test decide what hides the things
// behind it.
struct Wall : MemoryPicture {
  Wall() : MemoryPicture({}) {}
  bool opaque() const override { return true; }
};

struct ScreenTest : testing::Test {
  Object& canvas(int order, std::vector<NodeData> children) {
    return engine().instantiate({.canvasOrder = order, .children = std::move(children)});
  }
  // An empty string means that no button takes the tap at this point.
  std::string nameAt(Vec2 point) {
    const Object* object = buttonAt(point);
    return object ? object->name() : "";
  }
  support::Bench bench;
};

TEST_F(ScreenTest, TheTopmostTapAreaWinsAndPicturesLetTapsThrough) {
  // The second area is no button, yet it swallows the tap at x = 250 that "back" below would
  // otherwise get.
  canvas(10, {spot("front", {0, 0, 100, 100}), {.rect = {200, 0, 100, 100}, .tapArea = true}});
  // Later children lie above earlier ones, so "later" wins over "back" at x = 350. The picture
  // without a tap area comes last and still blocks nothing.
  canvas(0, {spot("back", {0, 0, 640, 200}), spot("later", {300, 0, 100, 100}), {.picture = solidSprite()}});
  EXPECT_EQ(nameAt({50, 50}), "front");
  EXPECT_EQ(nameAt({150, 50}), "back");
  EXPECT_EQ(nameAt({250, 50}), "");
  EXPECT_EQ(nameAt({350, 50}), "later");

  auto& front = *engine().findComponent<Graphic>("front");
  // Being drawn and taking taps are separate: an invisible graphic still catches the tap.
  front.setDrawn(false);
  EXPECT_EQ(nameAt({50, 50}), "front");
  front.setTakesTaps(false);
  EXPECT_EQ(nameAt({50, 50}), "back");
}

TEST_F(ScreenTest, AClickIsAPressAndAReleaseOnTheSameButton) {
  canvas(0, {spot("left", {0, 0, 100, 100}), spot("right", {100, 0, 100, 100})});
  int clicks = 0;
  // Added first, so the count below also proves that a throwing listener does not keep the next
  // one from running.
  engine().findComponent<Button>("right")->addListener([] { throw Fault("broken"); });
  engine().findComponent<Button>("right")->addListener([&] { ++clicks; });
  // The first press lands on "left" and is released over "right", which is no click. The second
  // starts at 150 and ends at 190, both on "right", so the moved pointer still counts as one.
  for (const float pressX : {50.f, 150.f}) {
    engine().pointerDown({pressX, 50});
    bench.step();
    engine().pointerUp({190, 90});
    bench.step();
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(bench.errors, ElementsAre("right: broken"));
}

TEST_F(ScreenTest, AReachablePointAvoidsCoversAndClips) {
  canvas(0, {spot("buried", {0, 0, 60, 60}),
             spot("edge", {0, 0, 200, 100}),
             spot("lid", {0, 0, 190, 100}),
             {.rect = {0, 500, 100, 100},
              .clip = true,
              .children = {spot("half", {80, 500, 100, 100}), spot("outside", {200, 500, 100, 100})}}});
  std::map<std::string, float> reached;
  for (const Reach& each : reachableButtons()) reached[each.object->name()] = each.point.x;
  // "edge" shows only from 190 to 200, giving 195, and "lid" is free from 0 to 190, giving 95.
  // "half" is clipped to 80 to 100, giving 90. "buried" is fully covered and "outside" fully
  // clipped, so neither appears.
  EXPECT_EQ(reached, (std::map<std::string, float>{{"edge", 195}, {"lid", 95}, {"half", 90}}));
}

TEST_F(ScreenTest, LayoutFollowsAnchorsPivotAndTheCanvasScale) {
  Object& root = canvas(0, {{.name = "strip", .rect = {57, 916, 1581, 100}, .pivot = {0, 0.5f}}});
  Object& strip = *engine().find("strip");
  // Offsets run from the middle of the 640 by 1136 screen with y upwards. The pivot lies at (57,
  // 966), so x is 57 - 320 = -263 and y is 568 - 966 = -398.
  EXPECT_EQ(strip.layout().anchoredPosition(), (Vec2{-263, -398}));
  strip.layout().setAnchoredPosition({-790, -388});
  EXPECT_EQ(screenRect(strip), (Rect{-470, 906, 1581, 100}));

  Object& footer = engine().createObject("footer", &root);
  footer.layout().setAnchors({0, 0}, {1, 0});
  footer.layout().setPivot({0.5f, 0});
  // Across stretched anchors the size is added to the parent's: 640 - 40 = 600 wide, centred at x
  // = 20. The pivot on the bottom edge puts the top at 1136 - 64 = 1072.
  footer.layout().setSizeDelta({-40, 64});
  EXPECT_EQ(screenRect(footer), (Rect{20, 1072, 600, 64}));
  root.get<Canvas>()->setReferenceResolution({1136, 640}, true);
  // The scale is now 1136 / 640 = 1.775, and 64 * 1.775 = 113.6.
  EXPECT_FLOAT_EQ(screenRect(footer).h, 113.6f);
}

TEST_F(ScreenTest, OnlyWhatCanBeSeenIsDrawnAndOnlyChangesCount) {
  const Sprite wall = std::make_shared<Wall>();
  // Of the four pictures, the first lies behind the opaque wall, the third is off to the right and
  // the fourth is switched off.
  canvas(0, {{.rect = {10, 10, 50, 50}, .picture = solidSprite()},
             {.name = "wall", .rect = {0, 0, 640, 500}, .picture = wall},
             {.offset = {2000, 0}, .children = {{.picture = solidSprite()}}},
             {.on = false, .children = {{.picture = solidSprite()}}}});
  ASSERT_EQ(drawList().size(), 1u);
  EXPECT_EQ(drawList()[0].sprite, wall);

  auto& graphic = *engine().findComponent<Graphic>("wall");
  const auto before = screenRevision();
  // Setting the value it already has is no change, and neither is the mere passing of frames.
  graphic.setDrawn(true);
  bench.step(5);
  EXPECT_EQ(screenRevision(), before);
  // A half transparent wall no longer hides the first picture, so the list grows to two.
  graphic.setColor({1, 1, 1, 0.5f});
  EXPECT_GT(screenRevision(), before);
  EXPECT_EQ(drawList().size(), 2u);
}

TEST_F(ScreenTest, AHeldScreenShowsItsLastPictureTakesNoTouchesAndIsNewOnceLetGo) {
  canvas(0, {spot("old", {0, 0, 100, 100}), {.picture = solidSprite()}});
  const auto before = drawList();
  // Optionals let the test end each hold at a chosen moment.
  std::optional<ScreenHold> hold, another;
  hold.emplace();
  another.emplace();
  engine().find("old")->setActive(false);
  canvas(10, {spot("new", {0, 0, 100, 100}), {.picture = solidSprite()}});
  EXPECT_EQ(drawList(), before);
  EXPECT_EQ(nameAt({50, 50}), "");
  EXPECT_THAT(reachableButtons(), testing::IsEmpty());

  hold.reset();
  // One hold is left, so the screen stays frozen.
  EXPECT_EQ(nameAt({50, 50}), "");
  const auto revision = screenRevision();
  another.reset();
  // The changes made under the hold have to show up as a new revision, or nobody would know to
  // draw again.
  EXPECT_GT(screenRevision(), revision);
  EXPECT_EQ(nameAt({50, 50}), "new");
  EXPECT_NE(drawList(), before);
}

}  // namespace
}  // namespace platform
