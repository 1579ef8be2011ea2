/*
 * Plays the ten quiz stages through a driver and reads back sounds, stored state, tappable spots
 * and pixels. A player carries out the touches of a stage's route on the driver, and the driver
 * then tells what the game shows. One test runs the stages in a row, one enters a wrong number,
 * and one steps frame by frame through a retry.
 */
#include <gmock/gmock.h>

#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using Kind = drive::Event::Kind;

TEST(Quiz, TheTenArePlayedInARowToTheAllClearScreen) {
  drive::Driver game({.scene = "st6"});
  for (int stage = 6; stage <= 15; ++stage) {
    // The driver lives through the whole loop and only the player is new, so from stage 7 on the
    // expected scene must come from the tap on the next button at the end of the pass before.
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

  // One more tap on the first dial turns the refused 94 into the answer.
  game.player.perform({tap("透明_q_1", "透明_ok")});
  EXPECT_TRUE(game.driver.object("seikai").shown);
  EXPECT_THAT(game.driver.situation().tappable,
              testing::UnorderedElementsAre("HELPボタン", "透明_見る", "透明_見ない"));
  game.player.perform({tap("透明_見ない", "透明_オールクリア", "ジョイント表示", "リトライ")});
  EXPECT_EQ(game.driver.situation().scene, "st10");
  EXPECT_FALSE(game.driver.object("seikai").shown);
}

// Until the quiz is set up the screen goes on showing the clear screen: no frame shows it half done, with an empty room
// and the escape stages' hint button and item cells.
TEST(Quiz, RetryShowsTheClearScreenUntilTheQuizIsReady) {
  Game game(routeOf(6));
  game.player.finish();
  game.player.perform({tap("ジョイント表示")});
  // Taken before the retry, as the loop accepts a frame either because the quiz is complete or
  // because its pixels still equal these.
  const std::vector<std::uint8_t> clearScreen = game.driver.screen().rgba;
  game.driver.tap("リトライ");
  for (int frame = 1; frame <= 4; ++frame) {
    const drive::Situation now = game.driver.situation();
    const bool ready = now.room == "bg01" && !game.driver.object("HELPTESTボタン").shown &&
                       !game.driver.object("アイテムボックス").shown;
    EXPECT_TRUE(ready || game.driver.screen().rgba == clearScreen) << "frame " << frame << " after the retry";
    EXPECT_THAT(now.tappable, testing::Not(testing::Contains(testing::AnyOf("HELPTESTボタン", "アイテムセル1"))))
        << "frame " << frame << " after the retry";
    game.driver.step();
  }
  EXPECT_EQ(game.driver.situation().scene, "st6");
  EXPECT_THAT(game.driver.situation().tappable,
              testing::UnorderedElementsAre("HELPボタン", "透明_ok", "透明_q_1", "透明_問題up"));
}

}  // namespace
}  // namespace playthrough
