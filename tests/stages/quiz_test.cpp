#include <gmock/gmock.h>

#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using Kind = drive::Event::Kind;

TEST(Quiz, TheTenArePlayedInARowToTheAllClearScreen) {
  drive::Driver game({.scene = "st6"});
  for (int stage = 6; stage <= 15; ++stage) {
    Player player(game, routeOf(stage));
    player.settle();
    ASSERT_EQ(game.situation().scene, "st" + std::to_string(stage));
    player.perform({tap("透明_ok")});
    EXPECT_EQ(game.texts(Kind::Sound).back(), "false") << "stage " << stage << " starts on its answer";
    player.finish();
    EXPECT_EQ(game.state()["最終クリア"], std::to_string(stage));
    if (stage < 15) player.perform({tap("ジョイント表示", "Nextinジョイント")});
  }
  EXPECT_EQ(game.situation().screen, "オールクリアview");
  EXPECT_EQ(game.state().size(), 2u);
}

TEST(Quiz, ANumberThatIsOneDialOffIsRefusedAndTheExplanationCanBeSkipped) {
  Game game(routeOf(10));
  const Names dials = numbered("透明_q_{}", 1, 2);
  game.player.perform({turn(dials, spelled("qest{}_{}", "94")), tap("透明_ok")});
  EXPECT_EQ(game.driver.texts(Kind::Sound).back(), "false");
  EXPECT_FALSE(game.driver.object("seikai").shown);

  game.player.perform({tap("透明_q_1", "透明_ok")});
  EXPECT_TRUE(game.driver.object("seikai").shown);
  EXPECT_THAT(game.driver.situation().tappable,
              testing::UnorderedElementsAre("HELPボタン", "透明_見る", "透明_見ない"));
  game.player.perform({tap("透明_見ない", "透明_オールクリア", "ジョイント表示", "リトライ")});
  EXPECT_EQ(game.driver.situation().scene, "st10");
  EXPECT_FALSE(game.driver.object("seikai").shown);
}

}  // namespace
}  // namespace playthrough
