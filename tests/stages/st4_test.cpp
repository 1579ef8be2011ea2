/*
 * Plays stage 4 with a scripted player and checks its sheds, the safe, the car and the ending.
 * Tests play to a flag or take a detour from the route, then read pictures, close-ups, sounds and
 * stored flags, often once more after a restart. The safe and the car get the closest look, since
 * both can be left half done and must then start afresh. The last test enters the stage with the
 * save of another one.
 */
#include <gmock/gmock.h>

#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using Kind = drive::Event::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

const Touch kToSafe = tap("透明_14_room", "透明_14_cen_パイプ", "透明_lock_10");
const Touch kToDriversSeat = tap("透明_15_room", "透明_15_room_car", "透明_15_room_car_入る");

// Each character is one key, so "221" taps key 2 twice and then key 1.
Touch safeKeys(std::string_view keys) { return press("透明_lock_10_{}", keys); }

struct Scrapyard : testing::Test {
  bool shown(const Name& picture) const { return driver.object(picture).shown; }
  Name closeUp() const { return driver.situation().closeup; }
  Names soundsOf(const Touches& touches) {
    // Clears what earlier steps left, so that a silent touch really gives an empty list.
    driver.takeEvents();
    player.perform(touches);
    return driver.texts(Kind::Sound);
  }

  Game game{routeOf(4)};
  drive::Driver& driver = game.driver;
  Player& player = game.player;
};

TEST_F(Scrapyard, EachDoorLeadsStraightIntoItsShedAndMovesTheHintOn) {
  const struct {
    Name flag, closeUp, hint;
    bool thirdLevel;
  } doors[] = {{"proc_51_入力成功", "up_16_room", "5002", false},
               {"proc_52_入力成功", "up_14_room", "5003", true},
               {"proc_56_入力成功", "up_15_room", "5005", false},
               {"proc_57_入力成功", "up_13_room", "5006", true},
               {"proc_59_入力成功", "up_17_room", "5007", true}};
  for (const auto& door : doors) {
    SCOPED_TRACE(door.flag);
    const auto expectHint = [&] {
      EXPECT_EQ(driver.situation().hint, door.hint);
      EXPECT_EQ(shown("ヒントボタン3"), door.thirdLevel);
    };
    player.playUntil(door.flag);
    // Checked without any further touch: opening the door must already have led inside, and one
    // step back must lead out again.
    EXPECT_EQ(closeUp(), door.closeUp);
    expectHint();
    player.perform({back()});
    EXPECT_EQ(closeUp(), "");
    player.restart();
    expectHint();
  }
}

TEST_F(Scrapyard, TheShardsOfTheCarWindowStayOnTheFloorOnceTheCarIsTaken) {
  player.playUntil("proc_58_入力成功");
  player.settle();
  EXPECT_TRUE(shown("far_broken_glass"));
  // The shards exist from the moment the window breaks but stay hidden until the car is gone.
  EXPECT_FALSE(shown("far_left_shards")) << "the car still stands over them";

  const auto expectShardsInTheEmptyGarage = [&](const char* when) {
    EXPECT_TRUE(shown("15_room_after")) << when;
    EXPECT_TRUE(shown("far_left_shards")) << when;
  };
  player.playUntil("itm_car");
  expectShardsInTheEmptyGarage("played");
  player.restart();
  expectShardsInTheEmptyGarage("after a restart");
}

TEST_F(Scrapyard, TheOpenedPadlockStaysWhereItFellBeforeTheGarage) {
  EXPECT_FALSE(shown("far_fallen_padlock"));
  // Checks two moments, right after the padlock is opened and after the car is taken, because the
  // garage looks different by then.
  for (const Name& flag : names("proc_56_入力成功", "itm_car")) {
    player.playUntil(flag);
    player.settle();
    EXPECT_TRUE(shown("far_fallen_padlock")) << flag;
    player.restart();
    EXPECT_TRUE(shown("far_fallen_padlock")) << flag << " after a restart";
  }
}

TEST_F(Scrapyard, TheSafesEndStopsAreSilentAndDoNotCount) {
  player.take({"proc_52_入力成功", "bg14", {kToSafe}});
  // Key 2 moves the dial up and key 1 down, between 1 and 5. It starts at 1, so these two keys hit
  // the lower stop.
  EXPECT_THAT(soundsOf({safeKeys("11")}), IsEmpty());
  // Goes from 1 to 3, back to 2 and up to 5, where two more presses of key 2 are silent. The keys
  // that count add up to 22122211112221, the right code, so a counted stop would spoil it.
  player.perform({safeKeys("221222")});
  EXPECT_THAT(soundsOf({safeKeys("22")}), IsEmpty());
  EXPECT_TRUE(shown("lock_10_5"));

  player.perform({safeKeys("11112221")});
  EXPECT_EQ(closeUp(), "z_itm_glasscut");
  EXPECT_EQ(driver.situation().hint, "5004");
}

TEST_F(Scrapyard, AWrongCodeOrReopeningStartsTheSafeAfresh) {
  player.take({"proc_52_入力成功", "bg14", {kToSafe, safeKeys("2212221111222")}});
  // The thirteen keys before leave the dial at 4, so this one still moves and is heard before the
  // refusal. It would leave the dial at 5, but the reset puts it at 1.
  EXPECT_THAT(soundsOf({safeKeys("2")}), ElementsAre("push", "false"));
  EXPECT_TRUE(shown("lock_10_1") && !shown("lock_10_5"));
  EXPECT_FALSE(player.stored("proc_54_入力成功"));

  player.perform({safeKeys("22122"), back(), tap("透明_lock_10"), safeKeys("22122211112221")});
  EXPECT_TRUE(player.stored("proc_54_入力成功"));
}

TEST_F(Scrapyard, TheCoverWillNotComeOffByHand) {
  player.take({"proc_58_入力成功", "bg15", {kToDriversSeat}});
  bool tugged = false;
  // The frame shows only while the cover is being tugged, so it is watched during the scene and
  // remembered once seen.
  player.afterFrame = [&] { tugged |= shown("15_room_car_up_er_ani00"); };
  EXPECT_THAT(soundsOf({tap("透明_15_バールで開ける")}), ElementsAre("lock"));
  EXPECT_TRUE(tugged);
  EXPECT_FALSE(shown("15_room_car_up_er_ani00"));
  EXPECT_FALSE(player.stored("proc_60_入力成功"));
}

TEST_F(Scrapyard, AfterANoTheEngineCanBeStartedAgain) {
  const Touch toWires = tap("透明_15_バールで開ける_up"), spark = tap("透明_15_car_cord_火花");
  player.take({"proc_60_入力成功", "bg15", {kToDriversSeat, toWires, spark, tap("透明_15_dai_up_neji_no1")}});
  EXPECT_EQ(closeUp(), "up_15_room_car_up");
  EXPECT_FALSE(player.stored("itm_car"));

  // Coming back to the wires must find the question and the spark frame gone, and the answer yes
  // dead until the spark has been made again.
  player.perform({toWires});
  EXPECT_FALSE(shown("15_dai_up_yes_no") || shown("15_room_car_up_cord_ani01"));
  EXPECT_FALSE(driver.canTap("透明_15_dai_up_neji_yes1"));
  EXPECT_THAT(soundsOf({spark, tap("透明_15_dai_up_neji_yes1")}), ElementsAre("car-engine", "get"));
  player.perform({back()});
  EXPECT_EQ(closeUp(), "up_15_room");
  EXPECT_FALSE(driver.canTap("透明_15_room_car"));
}

TEST_F(Scrapyard, OnlyTheLastPageRecordsTheClearAndAReloadBeforeItGivesTheCarBack) {
  player.take({"itm_car", "bg18", {tap("透明_18_gate"), use("alphabet", "透明_gate88")}});
  EXPECT_FALSE(shown("18_gate_ani00"));
  // Names(4, "btn_ed") is four copies of one name, which turn the pages as far as txt05. The clear
  // must still be unrecorded there.
  player.perform({use("car", "透明_gate88"), tap("透明_オールクリアー", Names(4, "btn_ed"))});
  EXPECT_TRUE(shown("txt05") && !shown("txt04"));
  EXPECT_FALSE(driver.state().contains("最終クリア"));

  player.restart();
  // The car was used at the gate, but without the clear that use does not count, so it must be
  // back for the stage to be finished.
  EXPECT_THAT(driver.situation().items, ElementsAre("z_itm_car", "z_itm_alphabet"));
  player.finish();
  EXPECT_EQ(driver.situation().scene, "st5");
}

TEST(ScrapyardAfterTheBathhouse, StartsWithoutThePick) {
  Game game(routeOf(0));
  game.player.finish();
  // Makes sure that the other stage did leave the pick in the save; otherwise the empty item list
  // below would prove nothing.
  ASSERT_EQ(game.driver.state()["itm_pick"], "true");
  game.driver.relaunch("st4");
  game.driver.settle();
  EXPECT_THAT(game.driver.situation().items, IsEmpty());
  EXPECT_TRUE(game.driver.object("13_room_box_cl").shown);
}

}  // namespace
}  // namespace playthrough
