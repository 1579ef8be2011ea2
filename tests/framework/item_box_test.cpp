/*
 * Checks a strip of item cells: filling, selecting, deleting, refusing and sliding by pages. Tests
 * give items by letter, tap cells by name and compare the whole strip as one string; building that
 * string also checks that each cell's frames, picture and table entry agree.
 */
#include <gmock/gmock.h>

#include "framework/many_item_box.h"
#include "framework/scene_object.h"
#include "tests/support/bench.h"

namespace {

using namespace platform;
using namespace testing;
using namespace com::quorbel::adv;

class ItemBoxTest : public Test, public support::Bench {
 protected:
  ItemBoxTest()
      : Bench({{"SceneObject", makeComponent<SceneObject>},
               {"Box", makeComponent<manyItemBox>},
               {"Cell", makeComponent<ui::ItemBoxCell>}}) {
    shelf.pictures["icon"] = solidSprite();
    NodeData strip{.name = "アイテムボックス", .rect = {57, 0, 1581, 88}, .pivot = {0, 0.5f}};
    strip.components = {"SceneObject", "Box"};
    for (int i = 0; i < 18; ++i) {
      NodeData cell{
          .name = "cell" + std::to_string(i), .rect = {57.f + 88 * i, 0, 80, 80}, .tapArea = true, .button = true};
      cell.components = {"Cell"};
      for (const char* part : {"枠選択状態", "枠通常", "アイテム画像"})
        cell.children.push_back({.name = part, .image = true});
      strip.children.push_back(cell);
    }
    engine().instantiate({.canvasOrder = 0, .children = {strip}});
    for (const char* arrow : {"アイテム左ボタン", "アイテム右ボタン"}) {
      engine().instantiate({.name = arrow, .components = {"SceneObject"}});
    }
    box = engine().findComponent<manyItemBox>("アイテムボックス");
    step();
  }

  void give(std::string_view letters) {
    for (const char letter : letters) box->setitem({letter}, "icon");
  }

  // The cells as they are drawn: the selected one in brackets, an empty one as a dot.
  std::string cells() {
    std::string text;
    for (const auto& cell : box->boxCells) {
      const auto drawn = [&](const char* part) { return cell->object().child(part)->get<Image>()->drawn(); };
      // Just one of the two frames may be drawn, and a filled cell must have its picture and be
      // the one that the table lists for its item.
      EXPECT_NE(drawn("枠選択状態"), drawn("枠通常"));
      EXPECT_TRUE(cell->empty() || (drawn("アイテム画像") && box->割当表.at(cell->アイテム名) == cell));
      const std::string name = cell->empty() ? "." : cell->アイテム名;
      text += drawn("枠選択状態") ? "[" + name + "]" : name;
    }
    // Empty cells at the end are cut off. With nothing but dots, npos + 1 is 0 and the result is
    // empty.
    return text.substr(0, text.find_last_not_of('.') + 1);
  }

  static std::string arrows() {
    return std::string(SceneObject::Get("アイテム左ボタン").getアクティブ() ? "<" : "") +
           (SceneObject::Get("アイテム右ボタン").getアクティブ() ? ">" : "");
  }

  float stripX() { return box->object().layout().anchoredPosition().x; }

  Handle<manyItemBox> box;
};

TEST_F(ItemBoxTest, TheSelectionTravelsWithItsItem) {
  give("ABC");
  tap("cell1");
  // A new item enters at cell0 and pushes the others along: CBA becomes DCBA, and B keeps the
  // selection though it moves from cell1 to cell2.
  give("D");
  EXPECT_EQ(cells(), "DC[B]A");
  box->deleteitem("D");
  EXPECT_EQ(cells(), "C[B]A");
  EXPECT_EQ(box->get選択中(), "B");
  box->deleteitem(box->get選択中());
  EXPECT_EQ(cells(), "CA");
  EXPECT_EQ(box->get選択中(), "");
}

TEST_F(ItemBoxTest, ATapSelectsAndEveryFurtherTapAsksForTheCloseUp) {
  std::string shown;
  box->onShowCall([&](const std::string& name) { shown += name; });
  give("AB");
  // B lies in cell0 and A in cell1. The taps select B, then A; the next asks for A, the empty
  // cell2 changes nothing, and the last asks for A again.
  for (const char* cell : {"cell0", "cell1", "cell1", "cell2", "cell1"}) ASSERT_TRUE(tap(cell));
  EXPECT_EQ(cells(), "B[A]");
  EXPECT_EQ(shown, "AA");
}

TEST_F(ItemBoxTest, RefusesWithALineButHoldsAnItemWithoutAPicture) {
  give("AA");
  box->setitem("", "icon");
  box->setitem("Y", "");
  box->deleteitem("Z");
  box->setitem("B", "nowhere");
  // C to R are 16 items and fill the 18 cells. The last A is then refused as one too many, not as
  // a duplicate, so the check for a full box comes first.
  give("CDEFGHIJKLMNOPQRA");
  EXPECT_EQ(cells(), "RQPONMLKJIHGFEDCBA");
  EXPECT_THAT(errors, ElementsAre("エラー：同一アイテムがsetitemされました。name=A",
                                  "エラー：同一アイテムがsetitemされました。name=", HasSubstr("Y"),
                                  "エラー：割り当てられてないアイテムを削除しようとしました", HasSubstr("nowhere"),
                                  "アイテムがいっぱいです"));
}

TEST_F(ItemBoxTest, PagesSlideAndDoNotFollowTheItems) {
  give("ABCDEF");
  box->アイテム左スライド();
  EXPECT_EQ(arrows(), "");
  give("G");
  EXPECT_EQ(arrows(), ">");

  EXPECT_EQ(stripX(), -263);
  box->アイテム右スライド();
  // One page is 527 wide. The first twelfth of the slide is made within the call itself, before a
  // frame has passed.
  EXPECT_NEAR(stripX(), -263 - 527 / 12.0, 0.01);
  step(12);
  EXPECT_EQ(stripX(), -790);
  step();
  EXPECT_FALSE(engine().idle());
  step();
  EXPECT_TRUE(engine().idle());

  box->deleteitem("A");
  EXPECT_EQ(arrows(), "<");
  // The second call adds nothing: the strip goes one page on, -790 - 527 = -1317.
  for (int taps = 0; taps < 2; ++taps) box->アイテム右スライド();
  step(14);
  EXPECT_EQ(stripX(), -1317);
}

}  // namespace
