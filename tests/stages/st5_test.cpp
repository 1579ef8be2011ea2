/*
 * Plays stage 5 through a driver and checks what the game shows on the way: the room, the hint,
 * the items held, the open close-up and which spots take a tap. GoogleTest builds a new fixture,
 * and so a new game, for each test, but within a test everything happens in one game and its
 * stored progress carries on. The player brings the story to a point, a tap, an item or a raw
 * touch does the thing in question, and the driver's state is read afterwards.
 */
#include <gmock/gmock.h>

#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Stage5 : testing::Test {
  Game game{routeOf(5)};
  // Both references point into game, and members are initialised in the order of their
  // declaration, so game has to stay the first of the three.
  drive::Driver& driver = game.driver;
  Player& player = game.player;
};

// Stages 0 and 2 are finished on the same driver first, so that their progress is already stored
// when stage 5 begins. Stage 5 must still open in its first room with its first hint and nothing
// in hand, and the closing finish() shows that it can still be solved.
TEST_F(Stage5, StartsUnsolvedAfterTheStagesThatShareItsKeys) {
  for (const int stage : {0, 2}) {
    Player earlier(driver, routeOf(stage));
    earlier.restart();
    earlier.finish();
  }
  player.restart();
  EXPECT_EQ(driver.situation().room, "ex01");
  EXPECT_EQ(driver.situation().hint, "6001");
  EXPECT_THAT(driver.situation().items, IsEmpty());
  for (const Name& gone : names("ex_01_obj", "ex_03_obj", "ex_05_obj1", "04_obj_frisbee", "ex05_pcroom_box_itm")) {
    EXPECT_FALSE(driver.object(gone).shown) << gone;
  }
  player.finish();
}

TEST_F(Stage5, TheHintFollowsTheStoryAndSurvivesARestart) {
  const std::pair<Name, Name> hints[] = {{"itm_smoke", "6001"},
                                         {"proc61_1入力成功", "6002"},
                                         {"itm_ex_mes", "6003"},
                                         {"itm_frisbee", "6004"},
                                         {"proc66_1入力成功", "6005"}};
  // All rows run in one game, so they must stand in the order in which the story sets the flags.
  // Reading the hint again after the restart shows that it comes back from stored progress.
  for (const auto& [flag, hint] : hints) {
    player.playUntil(flag);
    EXPECT_EQ(driver.situation().hint, hint) << flag;
    player.restart();
    EXPECT_EQ(driver.situation().hint, hint) << flag;
  }
}

TEST_F(Stage5, ADeathAtTheGuardhouseLeavesTheYardsCheckpointButLaterOnesClearIt) {
  player.perform({tap("透明_ex1_door", "透明_ゲームオーバー１", "リトライ_2")});
  player.playUntil("proc61_1入力成功");
  // A row holds the room, the trap, the game-over spot and the room expected after the retry. The
  // death in ex02 leads back to ex01, the other two to the room they happened in. The deaths share
  // one game, so what one retry leaves behind is still there for the next row.
  const std::array<Name, 4> deaths[] = {{"ex02", "透明_ex2_door", "透明_ゲームオーバー２", "ex01"},
                                        {"ex03", "透明_ex3_hole", "透明_ゲームオーバー３", "ex03"},
                                        {"ex05", "透明_ex5_ball", "透明_ゲームオーバー５１", "ex05"}};
  for (const auto& [room, trap, gameOver, restartRoom] : deaths) {
    player.walkTo(room);
    player.perform({tap(trap, gameOver, "リトライ_2")});
    EXPECT_EQ(driver.situation().room, restartRoom);
  }
}

// The guard stands in the guardhouse's doorway from the smoke until the money is in the bucket. His cap, face and body
// lie over the door's spot; only the strip of door above his cap still shows.
TEST_F(Stage5, TheGuardInTheDoorwayTakesHisOwnTapsAndOnlyTheDoorThatShowsIsFatal) {
  // These step down the guard from y 500 to 635, while the strip of door is touched at y 440. Raw
  // points are used because the question is which object takes a touch at that place.
  const platform::Vec2 onTheGuard[] = {{400, 500}, {410, 570}, {420, 635}};
  const platform::Vec2 doorAboveHisCap{400, 440};

  player.walkTo("ex02");
  driver.touch(onTheGuard[1]);
  player.settle();
  EXPECT_EQ(driver.situation().closeup, "up_ex02_room") << "with nobody there, his place is the door";

  player.playUntil("itm_cash");
  player.walkTo("ex02");
  ASSERT_TRUE(driver.object("ex_02_obj01").shown);
  driver.item("z_itm_cash");
  for (const platform::Vec2 point : onTheGuard) {
    driver.touch(point);
    player.settle();
    EXPECT_EQ(driver.situation().closeup, "") << point.x << " " << point.y;
    EXPECT_FALSE(driver.canTap("透明_ゲームオーバー２")) << point.x << " " << point.y;
  }
  // None of the three touches may have recorded the mistake or cost the cash. The same flag must
  // turn true after the touch on the door below, which shows that it does react.
  EXPECT_FALSE(player.stored("ex2_err"));
  EXPECT_THAT(driver.situation().items, testing::Contains("z_itm_cash"));

  driver.touch(doorAboveHisCap);
  player.settle();
  EXPECT_EQ(driver.situation().closeup, "up_ex2_door");
  EXPECT_TRUE(driver.canTap("透明_ゲームオーバー２"));
  EXPECT_TRUE(player.stored("ex2_err"));
}

TEST_F(Stage5, TheCellLockWantsTheSleepersWindowsDark) {
  player.playUntil("proc62_1入力成功");
  player.perform({tap("透明_ex5_pcroom", "透明_ex05_pcroom_box", "透明_input_ex01", numbered("透明_lock_c_{}", 1, 16),
                      "btn_input_ex1")});
  EXPECT_FALSE(player.stored("proc65_1入力成功"));

  // All sixteen cells were pressed above and the lock refused them. These six are now pressed a
  // second time and the other ten stay at one press, which is the pattern the lock accepts. The
  // close-up is not opened again in between, so a refusal must leave it usable.
  for (const int sleeper : {3, 5, 6, 11, 12, 14}) player.perform({tap("透明_lock_c_" + std::to_string(sleeper))});
  player.perform({tap("btn_input_ex1")});
  EXPECT_TRUE(driver.canTap("透明_ex05_pcroom_box_itm"));
}

TEST_F(Stage5, TheBallAndTheFrisbeeWorkAtTheirSecondSpots) {
  player.playUntil("itm_ball");
  player.walkTo("ex04");
  player.perform({tap("透明_ex4_goal", "透明_ex04_goal_ue"), use("ball", "透明_ex04_goal_ue2")});
  EXPECT_EQ(driver.situation().closeup, "");

  player.perform({tap("透明_ex4_frisbee", "透明_ex04_frisbee_itm")});
  player.walkTo("ex03");
  player.perform({use("frisbee", "透明_ex3_フリスビー２"), tap("透明_ex3_hole")});
  EXPECT_TRUE(driver.canTap("透明_ex03_hole_開ける"));
  // Ball and frisbee must both be used up by now; an item left in hand would mean that its spot
  // did not take it.
  EXPECT_THAT(driver.situation().items, IsEmpty());
}

// The restart happens while the ball is already held, so the spot on the cart must stay shut
// because of stored progress. ElementsAre also fails if a second ball is in the list.
TEST_F(Stage5, TheEmptyCartOffersNoSecondBallAfterARestart) {
  player.playUntil("itm_ball");
  player.restart();
  player.walkTo("ex05");
  EXPECT_FALSE(driver.canTap("透明_ex5_ball"));
  EXPECT_THAT(driver.situation().items, ElementsAre("z_itm_ball"));
}

TEST_F(Stage5, NoTapBreaksIntoTheScenesOfTheTyreAndTheShot) {
  const std::array<Name, 3> scenes[] = {{"proc62_1入力成功", "ex06_car_up_ani02", "透明_ex5_pcroom"},
                                        {"proc63_1入力成功", "ex04_goal_ue_ani01", "透明_ex04_goal_sita"}};
  for (const auto& [flag, picture, spot] : scenes) {
    int framesSeen = 0, framesOpen = 0;
    // Counts the frames that show the picture and, among those, the frames in which the spot could
    // be tapped. Without the check that framesSeen is above zero, a scene that did not play would
    // pass as well.
    player.afterFrame = [&, picture = picture, spot = spot] {
      if (!driver.object(picture).shown) return;
      ++framesSeen;
      framesOpen += driver.canTap(spot);
    };
    player.playUntil(flag);
    EXPECT_GT(framesSeen, 0) << picture;
    EXPECT_EQ(framesOpen, 0) << spot;
  }
}

}  // namespace
}  // namespace playthrough
