#include <gmock/gmock.h>

#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using Kind = drive::Event::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

struct Compound : testing::Test {
  Name hint() const { return driver.situation().hint; }
  bool shown(const Name& picture) const { return driver.object(picture).shown; }

  Game game{routeOf(1)};
  drive::Driver& driver = game.driver;
  Player& player = game.player;
};

TEST_F(Compound, TheHintFollowsThePuzzleAndSurvivesAReload) {
  const std::pair<Name, Name> hintAfter[] = {
      {"itm_fire", "2001"},          {"itm_chainsaw", "2002"}, {"proc_Ex_2入力成功", "2003"},
      {"proc_Ex_4入力成功", "2003"}, {"itm_shovel", "2004"},   {"proc_Ex_7入力成功", "2005"},
      {"itm_blue", "2005"},          {"itm_cigarset", "2006"}, {"proc_Ex_15入力成功", "2007"},
      {"itm_hexbar", "2007"},        {"itm_money", "2008"},    {"proc_Ex_22入力成功", "2009"}};
  for (const auto& [flag, expected] : hintAfter) {
    player.playUntil(flag);
    EXPECT_EQ(hint(), expected) << flag;
    player.restart();
    EXPECT_EQ(hint(), expected) << flag << " after a reload";
  }
}

TEST_F(Compound, TheLastItemOfAKitMovesTheHintOnInAnyOrder) {
  player.playUntil("itm_shovel", {"proc_Ex_4入力成功"});
  EXPECT_EQ(hint(), "2003");
  player.playUntil("proc_Ex_4入力成功");
  EXPECT_EQ(hint(), "2004");

  player.playUntil("itm_cigarset", names("itm_battery", "itm_blue"));
  EXPECT_EQ(hint(), "2005");
  player.playUntil("itm_blue", {"itm_battery"});
  EXPECT_EQ(hint(), "2006");

  player.playUntil("itm_money", {"itm_battery"});
  EXPECT_EQ(hint(), "2007");
  player.playUntil("itm_battery");
  EXPECT_EQ(hint(), "2008");
}

TEST_F(Compound, AWrongCodeIsRefusedAndReopeningTheLockStartsAfresh) {
  player.take(
      {"proc_Ex_2入力成功", "ex_01", {tap("透明_ex01_1", "透明_lock_input_16"), press("透明_input_16_{}", "231423")}});
  EXPECT_THAT(driver.texts(Kind::Sound), testing::Contains("false"));
  EXPECT_FALSE(player.stored("proc_Ex_3入力成功"));

  player.perform(
      {press("透明_input_16_{}", "231"), back(), tap("透明_lock_input_16"), press("透明_input_16_{}", "231424")});
  EXPECT_TRUE(driver.canTap("透明_ex_01_box_itm"));
}

TEST_F(Compound, TheWrongItemDoesNothing) {
  player.take({"itm_chainsaw", "ex_01", {tap("透明_ex01_4")}});
  const auto before = driver.state();
  player.perform({tap("透明_ex_01_pole"), use("fire", "透明_ex_01_pole")});
  EXPECT_EQ(driver.state(), before);
  EXPECT_THAT(driver.situation().items, ElementsAre("z_itm_chainsaw", "z_itm_fire"));
}

// Several deaths share a game-over spot, so only their pictures tell the player what was missing.
TEST(CompoundDeaths, EachShowsItsOwnLesson) {
  const Names lessons = names("ex_04_holl_bk_er00_ani10", "ex_04_holl_bk_er01_ani10", "ex_05_tower_ani07",
                              "ex_06_wall_up_er00_ani05", "ex_06_wall_up_er01_ani06", "ex_06_wall_up_er02_ani06",
                              "ex_08_radio_up_er00_ani11", "ex_08_radio_up_er02_ani11", "ex_08_radio_up_er01_ani13");
  Names seen;
  for (const Death& death : routeOf(1).deaths) {
    Game game(routeOf(1));
    game.player.take(death.detour);
    for (const Name& lesson : lessons) {
      if (game.driver.object(lesson).shown) seen.push_back(lesson);
    }
  }
  EXPECT_EQ(seen, lessons);
}

TEST_F(Compound, EveryGuardStaysDownAfterTheEndingAndAReload) {
  player.finish();
  EXPECT_THAT(driver.texts(Kind::MusicStop), testing::Contains("bgm_grandpa_stage2"));
  player.restart();
  EXPECT_THAT(driver.situation().items, IsEmpty());
  for (const Name& picture : names("ex_01_pole_ani07", "ex_03_obj", "ex_04_holl_bk_ani10", "ex_05_obj",
                                   "ex_05_tower_ani07", "ex_06_scorched", "ex_07_obj_01", "ex_08_radio_up_ani13")) {
    EXPECT_TRUE(shown(picture)) << picture;
  }
  for (const Name& guard : names("透明_ex01_3", "透明_ex05_1", "透明_ex05_2", "透明_ex07_1")) {
    EXPECT_FALSE(driver.object(guard).takesTaps) << guard;
  }
}

}  // namespace
}  // namespace playthrough
