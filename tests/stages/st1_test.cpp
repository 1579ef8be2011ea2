/*
 * Plays stage 1 with a scripted player and checks, through the driver, the hints, code locks, item
 * uses, deaths, scene lengths and lasting pictures. The usual path is to play until a named flag,
 * read the driver's situation or an object's shown state, then restart and read it again, so that
 * a scene rebuilt from the save is held against the one just played. Within a fixture test one
 * game runs on, and later steps build on earlier ones. The death and timing tests make a new game
 * for each case instead.
 */
#include <gmock/gmock.h>

#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using Kind = drive::Event::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// Driver and player are references into game, so game has to stay declared before them.
struct Compound : testing::Test {
  Name hint() const { return driver.situation().hint; }
  bool shown(const Name& picture) const { return driver.object(picture).shown; }

  Game game{routeOf(1)};
  drive::Driver& driver = game.driver;
  Player& player = game.player;
};

TEST_F(Compound, TheHintFollowsThePuzzleAndSurvivesAReload) {
  // The rows run on in one game and so stand in the order of play. A hint that stands twice, such
  // as 2003, means that the second flag alone must not move it.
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

// The second argument of playUntil names the steps to leave out. Here the shovel comes without
// step 4, so the hint waits at 2003, and step 4 then brings the 2004 that the shovel brings in the
// usual order.
TEST_F(Compound, TheLastItemOfAKitMovesTheHintOnInAnyOrder) {
  player.playUntil("itm_shovel", {"proc_Ex_4入力成功"});
  EXPECT_EQ(hint(), "2003");
  player.playUntil("proc_Ex_4入力成功");
  EXPECT_EQ(hint(), "2004");

  // With both the battery and the blue item left out the hint holds at 2005. The blue one alone
  // moves it to 2006, so a missing battery does not hold it back yet; it does so later, at 2007.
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
  // 231423 differs from the right code, 231424, in its last key only, so the refusal has to come
  // from the full comparison.
  player.take(
      {"proc_Ex_2入力成功", "ex_01", {tap("透明_ex01_1", "透明_lock_input_16"), press("透明_input_16_{}", "231423")}});
  EXPECT_THAT(driver.texts(Kind::Sound), testing::Contains("false"));
  EXPECT_FALSE(player.stored("proc_Ex_3入力成功"));

  // Three keys are entered and then left behind. If they outlived the reopening, the lock would
  // get 231231 as its first six keys and the box would stay shut.
  player.perform(
      {press("透明_input_16_{}", "231"), back(), tap("透明_lock_input_16"), press("透明_input_16_{}", "231424")});
  EXPECT_TRUE(driver.canTap("透明_ex_01_box_itm"));
}

TEST_F(Compound, TheWrongItemDoesNothing) {
  player.take({"itm_chainsaw", "ex_01", {tap("透明_ex01_4")}});
  // The whole saved state is compared, so a flag set by mistake shows up even when no picture
  // changes. The pole is tried by hand first and then with the fire.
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
  // Pictures are collected over all deaths and compared in order. A death that shows none, two or
  // another's lesson changes the list, so the deaths of the route have to stand in the order of
  // the lessons.
  Names seen;
  for (const Death& death : routeOf(1).deaths) {
    // A new game for each death keeps a picture left by the last one from being counted again.
    Game game(routeOf(1));
    game.player.take(death.detour);
    for (const Name& lesson : lessons) {
      if (game.driver.object(lesson).shown) seen.push_back(lesson);
    }
  }
  EXPECT_EQ(seen, lessons);
}

TEST(CompoundTiming, EachStepLastsAsLongAsItsWaitsAddUpTo) {
  // The approach is played but not timed. The clock runs from the tap on the first spot of start,
  // after its items have been chosen.
  struct Timed {
    Name after, room;
    Touches approach;
    Touch start;
    double seconds;
  };
  const auto step = [](int number) { return "proc_Ex_" + std::to_string(number) + "入力成功"; };
  const Touch hut = tap("透明_ex02_2", "透明_ex_02_house", "透明_lock_input_15"), pail = tap("透明_ex04_3");
  const Touch fire = use("fire", "透明_ex_04_holl_bucket"), boomerang = use("boomerang", "透明_ex_05_tower");
  const Touch fuseBox = tap("透明_ex06_5", "透明_ex_06_wall_1", "透明_ex_06_wall_fuse");
  const Touch lever = tap("透明_ex_06_wall_fuse_up"), broadcast = tap("透明_ex_08_radio_4_2");
  const Touch radio = tap("透明_ex08_1", "透明_ex_08_radio_2", "透明_ex_08_radio_3");
  const Touch dialled = turn(numbered("透明_input_15_{}", 1, 3), spelled("input_15_{}_{}", "512"));
  // The same touch can stand in several rows, because its scene depends on what was done before:
  // the lever lasts 17.6 seconds after step 14, but 13.5 after step 10, 16.8 after step 12 and
  // 15.4 after step 13.
  const Timed steps[] = {
      {"", "ex_02", {hut, dialled}, tap("透明_btn_input_15"), 3.3},
      {"itm_chainsaw", "ex_01", {tap("透明_ex01_4")}, use("chainsaw", "透明_ex_01_pole"), 7.7},
      {"itm_hasami", "ex_04", {tap("透明_ex04_4", "透明_ex_04_house_2")}, use("hasami", "透明_ex_04_house_carpet"), 4},
      {step(5), "ex_04", {tap("透明_ex04_2")}, use("shovel", "透明_ex_04_holl_2"), 2.5},
      {step(6), "ex_04", {pail}, fire, 11.2},
      {step(12), "ex_06", {tap("透明_ex06_2", "透明_ex_06_gas")}, tap("透明_ex_06_gas_up"), 2.5},
      {step(14), "ex_06", {fuseBox}, lever, 17.6},
      {"itm_money", "ex_08", {radio}, tap("透明_ex_08_radio_4"), 7.5},
      {step(20), "ex_08", {tap("透明_ex08_3", "透明_ex_08_tank_2")}, use("hexbar", "透明_ex_08_tank_bolt"), 4.2},
      {step(21), "ex_08", {radio}, broadcast, 10.1},
      {step(22), "ex_05", {tap("透明_ex05_3")}, boomerang, 4},
      {step(23), "ex_05", {tap("透明_ex05_4", "透明_ex_05_gate")}, tap("透明_ex09_1"), 3.5},
      // The fatal ones.
      {"", "ex_01", {}, tap("透明_ex01_1"), 4},
      {"", "ex_01", {}, tap("透明_ex01_3"), 2.5},
      {step(2), "ex_03", {}, tap("透明_ex03_2"), 2},
      {step(2), "ex_04", {pail}, fire, 13.3},
      {step(10), "ex_06", {fuseBox}, lever, 13.5},
      {step(12), "ex_06", {fuseBox}, lever, 16.8},
      {step(13), "ex_06", {fuseBox}, lever, 15.4},
      {"itm_boomerang", "ex_05", {tap("透明_ex05_3")}, boomerang, 7},
      {step(19), "ex_08", {radio}, broadcast, 11.2},
  };
  for (const auto& [after, room, approach, start, seconds] : steps) {
    // Fatal rows end in a death and the rows are not in route order, so none may inherit the game
    // of another.
    Game game(routeOf(1));
    game.player.take({after, room, approach});
    // The driver is called directly here, since the player would wait for the scene to end and the
    // start of the count would be lost.
    for (const Name& item : start.subjects) game.driver.item("z_itm_" + item);
    game.driver.tap(start.spots.front());
    const auto tapped = game.driver.frame();
    while (!game.driver.engine().idle()) game.driver.step();
    // Frames are turned into seconds of game time, so the speed of the machine running the test
    // does not matter. The cast keeps the fraction.
    const double lasted = static_cast<double>(game.driver.frame() - tapped) / drive::Driver::kFramesPerSecond;
    EXPECT_NEAR(lasted, seconds, 0.05) << start.spots.front() << " after " << after;
  }
}

TEST_F(Compound, RoomsShowWhatWasDoneInTheirCloseUps) {
  // The rows follow the route and not the step numbers, which is why step 24 stands before step
  // 18.
  const std::tuple<Name, Name, Name> echoes[] = {{"proc_Ex_3入力成功", "ex_01", "far_01_box_itm"},
                                                 {"proc_Ex_12入力成功", "ex_06", "far_06_cigars"},
                                                 {"proc_Ex_15入力成功", "ex_06", "far_06_scorched"},
                                                 {"proc_Ex_24入力成功", "ex_08", "far_08_choco"},
                                                 {"proc_Ex_18入力成功", "ex_08", "far_08_radio_bay"}};
  for (const auto& [flag, room, picture] : echoes) {
    // Checked after the rows before it were played, so this also proves that no earlier step
    // brings the picture out.
    EXPECT_FALSE(shown(picture)) << picture;
    player.playUntil(flag);
    player.walkTo(room);
    EXPECT_TRUE(shown(picture)) << picture;
    player.restart();
    // A restart need not end in the room under test, so the player walks there again.
    player.walkTo(room);
    EXPECT_TRUE(shown(picture)) << picture << " after a reload";
  }
}

TEST_F(Compound, ThePeeledChocolateStaysPeeledAfterAGameOver) {
  // Takes the first death that branches off after step 21. The route must hold one, as the result
  // is dereferenced at once.
  const Death& death =
      *std::ranges::find(routeOf(1).deaths, "proc_Ex_21入力成功", [](const Death& each) { return each.detour.after; });
  player.playUntil(death.detour.after, death.detour.skipping);
  player.take(death.detour);
  player.perform({tap(death.gameOverSpot, "リトライ_2")});
  player.walkTo("ex_08");
  EXPECT_TRUE(shown("far_08_choco"));
  EXPECT_FALSE(shown("ex_08_tank_choco_cl"));
}

// The switch is not stored: the set is on until a reload, or until its battery is taken.
TEST_F(Compound, TheBatteryCloseUpShowsTheSwitchAsTheTelevisionWasLeft) {
  // The two flags hold what is expected before and after a reload. After step 9 the set is on and
  // a reload turns it off; with the battery taken it is off both times.
  const std::tuple<Name, bool, bool> rows[] = {{"proc_Ex_9入力成功", true, false}, {"itm_battery", false, false}};
  for (const auto& [flag, played, reloaded] : rows) {
    player.playUntil(flag);
    EXPECT_EQ(shown("near_03_cells_lit"), played) << flag;
    EXPECT_EQ(shown("wide_03_tv_lit"), played) << flag;
    player.restart();
    EXPECT_EQ(shown("near_03_cells_lit"), reloaded) << flag << " after a reload";
  }
}

TEST_F(Compound, EveryGuardStaysDownAfterTheEndingAndAReload) {
  player.finish();
  EXPECT_THAT(driver.texts(Kind::MusicStop), testing::Contains("bgm_grandpa_stage2"));
  player.restart();
  EXPECT_THAT(driver.situation().items, IsEmpty());
  // These frames were last drawn by scenes played before the restart, so they can only be shown
  // now if loading puts them back.
  for (const Name& picture : names("ex_01_pole_ani07", "ex_03_obj", "ex_04_holl_bk_ani10", "ex_05_obj",
                                   "ex_05_tower_ani07", "ex_07_obj_01", "ex_08_radio_up_ani13")) {
    EXPECT_TRUE(shown(picture)) << picture;
  }
  for (const Name& guard : names("透明_ex01_3", "透明_ex05_1", "透明_ex05_2", "透明_ex07_1")) {
    EXPECT_FALSE(driver.object(guard).takesTaps) << guard;
  }
}

}  // namespace
}  // namespace playthrough
