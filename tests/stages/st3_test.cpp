/*
 * Plays stage 3 with a scripted player and checks hints, restart rooms, a chest lock, scenes
 * caught in mid-play, warning marks and the way out of close-ups. Some tests only follow the route
 * and restart. Others stop a scene at a chosen frame, which needs direct driver calls because the
 * player waits for scenes to end. The two longest search the stage by themselves: after each
 * stored step they walk to the rooms within reach and try the hot-spots found there, so new ones
 * are covered without being listed.
 */
#include <gmock/gmock.h>

#include "framework/scene_object.h"
#include "stages/stage.h"
#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using com::quorbel::adv::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

struct Stage3 : testing::Test {
  // Starts an item use without waiting for its end.
  void begin(const Name& item, const Name& spot) {
    driver.item("z_itm_" + item);
    driver.tap(spot);
  }
  // Runs the scene frame by frame and gives up after 20 seconds of game time, so a picture that
  // never comes fails the test instead of hanging it. The assertion ends only this helper, and the
  // calling test goes on.
  void stepUntilShown(const Name& picture) {
    for (int frame = 0; frame < 20 * drive::Driver::kFramesPerSecond && !driver.object(picture).shown; ++frame)
      driver.step();
    ASSERT_TRUE(driver.object(picture).shown) << picture;
  }

  // Has to come before the two references, which are bound to its members.
  Game game{routeOf(3)};
  drive::Driver& driver = game.driver;
  Player& player = game.player;
};

TEST(Stage3AfterStage1, StartsUnsolvedAndCanBePlayed) {
  Game game(routeOf(1));
  game.player.finish();
  // A second player takes over the driver, and with it the save of the finished stage 1. Both
  // stages use flags of the same name, such as proc_Ex_4入力成功, so a leftover one could pass for a
  // step solved here.
  Player player(game.driver, routeOf(3));
  player.restart();

  const drive::Situation start = game.driver.situation();
  EXPECT_EQ(start.room, "ex_01");
  EXPECT_EQ(start.hint, "4001");
  EXPECT_THAT(start.items, IsEmpty());
  for (const Name& guard :
       names("obj_ex_01_01ninja", "obj_ex_02_01ninja", "obj_ex_05_01ninja", "obj_ex_06_02umaninja")) {
    EXPECT_TRUE(game.driver.object(guard).shown) << guard;
  }
  player.finish();
}

TEST_F(Stage3, TheHintFollowsTheStoryAndSurvivesARestart) {
  // The shuriken leaves the hint at 4001 and the last item leaves it at 4007, so these two rows
  // check that it does not move too early or too far.
  const std::pair<Name, Name> hints[] = {{"itm_shuriken", "4001"},       {"proc_Ex_1入力成功", "4002"},
                                         {"itm_orikey01", "4003"},       {"proc_Ex_4入力成功", "4004"},
                                         {"proc_Ex_7入力成功", "4005"},  {"itm_kama", "4006"},
                                         {"proc_Ex_11入力成功", "4007"}, {"itm_lasthint", "4007"}};
  for (const auto& [flag, hint] : hints) {
    player.playUntil(flag);
    EXPECT_EQ(driver.situation().hint, hint) << flag;
    player.restart();
    EXPECT_EQ(driver.situation().hint, hint) << flag;
  }
  EXPECT_THAT(driver.situation().items, ElementsAre("z_itm_lasthint"));
}

TEST_F(Stage3, TheLatestDeathDecidesTheRestartRoom) {
  player.playUntil("proc_Ex_4入力成功");
  // The rooms come in the order 5, 4, 2, 6, first falling and then rising. Neither the highest nor
  // the lowest room, nor the first death, could therefore pass for the latest one.
  const std::array<Name, 3> deaths[] = {{"ex_05", "透明_ex05_忍者", "透明_ゲームオーバー_9"},
                                        {"ex_04", "透明_ex04_忍者_1", "透明_ゲームオーバー_7"},
                                        {"ex_02", "透明_ex02_mon_2", "透明_ゲームオーバー_5"},
                                        {"ex_06", "透明_ex06_門", "透明_ゲームオーバー_8"}};
  for (const auto& [room, trap, gameOver] : deaths) {
    player.walkTo(room);
    player.perform({tap(trap, gameOver, "リトライ_2")});
    EXPECT_EQ(driver.situation().room, room);
  }
}

TEST_F(Stage3, TheWrongItemDoesNothing) {
  player.playUntil("itm_basket");
  player.walkTo("ex_03");
  player.perform({tap("透明_ex03_右柵", "透明_ex03_right_2")});
  // The state is taken after the close-up has been opened, so that only the use of the basket can
  // change it.
  const auto before = driver.state();
  player.perform({use("basket", "透明_ex03_up_key")});
  EXPECT_EQ(driver.state(), before);
  EXPECT_THAT(driver.situation().items, ElementsAre("z_itm_basket", "z_itm_orikey01"));
}

TEST_F(Stage3, TheChestRefusesAWrongCodeAndForgetsAHalfOne) {
  player.playUntil("proc_Ex_13入力成功");
  // The ninth and last key is the only wrong one; the right code ends in 1.
  player.perform({tap("透明_ex_02_room_tansu_right_3"), press("透明_input_12_{}", "221221122")});
  EXPECT_FALSE(player.stored("proc_Ex_14入力成功"));

  // Two keys are entered before the lock is closed. Had they been kept, the nine keys that follow
  // would be read two places off and the chest would stay shut.
  player.perform({press("透明_input_12_{}", "11"), back(), tap("透明_ex_02_room_tansu_right_3"),
                  press("透明_input_12_{}", "221221121")});
  EXPECT_TRUE(driver.canTap("透明_ex_02_room_tansu_right_4"));
}

TEST_F(Stage3, TheTrunkStaysShutDuringItsAmbush) {
  // The driver does not wait for the scene, so the checks below run while the ambush is still
  // going on.
  driver.tap("透明_ex01_box");
  EXPECT_EQ(driver.situation().closeup, "up_ex_01_box");
  EXPECT_FALSE(driver.canTap("透明_ex01_box_open"));
}

TEST_F(Stage3, TheBombCannotBeTakenBeforeItHasDropped) {
  // Watches the frames while the route is played: whenever the spot can be tapped and the bomb has
  // not been taken, the bomb must be in sight. Once it is taken its picture may go, so the check
  // stops there.
  player.afterFrame = [&] {
    if (driver.canTap("透明_ex04_忍者_1_2") && !player.stored("itm_bomb")) {
      EXPECT_TRUE(driver.object("obj_ex_04_03bomb").shown);
    }
  };
  player.playUntil("itm_bomb");
}

TEST_F(Stage3, AGuardWhoIsSeenToLeaveCatchesNobody) {
  player.playUntil("itm_basket_stone");
  player.walkTo("ex_03");
  player.perform({tap("透明_ex03_シーソー")});
  // The pattern of all three parts is to start the scene, run it to the frame in which the guard
  // is leaving, and find his hot-spot already dead. Settling afterwards lets the scene end before
  // the route is taken up again.
  begin("basket_stone", "透明_ex_03_cannon_itm_2");
  stepUntilShown("ex_01_cannon_ani10");
  EXPECT_FALSE(driver.canTap("透明_ex01_ninja"));
  player.settle();

  player.playUntil("proc_Ex_6入力成功");
  begin("shuriken2", "透明_ex05_ツボ");
  stepUntilShown("ex_05_tubo_s_ani03");
  EXPECT_FALSE(driver.canTap("透明_ex05_影_2"));
  player.settle();

  player.playUntil("itm_carrot");
  player.walkTo("ex_06");
  begin("carrot", "透明_ex06_馬");
  stepUntilShown("obj_ex_06_ani00");
  EXPECT_FALSE(driver.canTap("透明_ex06_門"));
  EXPECT_FALSE(driver.canTap("透明_ex06_忍者_1"));
}

// What each hot-spot of a room does to the hero, found by trying it by hand and with every item held.
struct Danger {
  bool byHand = false;
  // Items held at that moment, sorted by whether using them on the spot leads to a game over.
  Names safeItems, deadlyItems;
};

// Whether the object and everything that holds it are shown.
bool drawn(const Name& name) {
  // An object's own flag is not enough, because a hidden parent hides it too. Parents that are no
  // SceneObject have no such flag and are passed over.
  for (const platform::Object* each = &SceneObject::Get(name).object(); each; each = each->parent()) {
    const SceneObject* picture = each->get<SceneObject>();
    if (picture && !picture->get表示可()) return false;
  }
  return true;
}

// The marks that a room draws on its hot-spots: "mark_" for a thing that catches whoever touches it in any way,
// "aim_" for one that catches whoever touches it by hand but takes one right item.
std::map<Name, std::pair<bool, bool>> marksOf(drive::Driver& driver, const Names& spots) {
  // Names are collected first so that a mark is looked up only if it exists; most hot-spots need
  // none.
  std::set<Name> named;
  for (const drive::ObjectInfo& object : driver.objects()) named.insert(object.name);
  std::map<Name, std::pair<bool, bool>> marks;
  for (const Name& spot : spots) {
    // Cuts the prefix off by its length in bytes, so 透明_ex01_box is matched with mark_ex01_box and
    // aim_ex01_box. The spots passed in must start with that prefix.
    const Name thing = spot.substr(std::string_view("透明_").size());
    const auto shown = [&](const Name& mark) { return named.contains(mark) && drawn(mark); };
    marks[spot] = {shown("mark_" + thing), shown("aim_" + thing)};
  }
  return marks;
}

TEST_F(Stage3, EveryThingThatCatchesTheHeroBearsItsMarkAndNothingElseDoes) {
  const Names rooms = names("ex_01", "ex_02", "ex_03", "ex_04", "ex_05", "ex_06", "ex_07");
  std::set<Name> aimsTaken;  // Marked as taking an item, and seen to take one.
  std::set<Name> aimsSeen;
  // Keeps the hot-spots that belong to the room's own view and can be tapped now, which leaves out
  // close-ups and buttons.
  const auto roomSpots = [&](const Name& room) {
    Names spots;
    for (const Name& spot : driver.situation().tappable) {
      if (spot.starts_with("透明_") && driver.object(spot).view == room) spots.push_back(spot);
    }
    return spots;
  };
  // Walking to a room that is still closed throws, and here that simply means it is not yet part
  // of the search.
  const auto reachable = [&](const Name& room) {
    try {
      player.walkTo(room);
      return true;
    } catch (const drive::Failure&) {
      return false;
    }
  };
  // Touches the spot, and puts the save back as it was.
  const auto catches = [&](const Name& room, const Name& spot, const Name& item) {
    const auto before = driver.state();
    player.walkTo(room);
    if (!item.empty()) driver.item(item);
    driver.tap(spot);
    driver.settle();
    bool caught = false;
    // A game-over spot that can be tapped is the sign that the hero was caught.
    for (const Name& each : driver.situation().tappable) caught = caught || each.starts_with("透明_ゲームオーバー_");
    for (const auto& [key, value] : driver.state()) {
      const auto old = before.find(key);
      // A changed value gets its old one back. A key that did not exist before is set to "false"
      // instead of being removed.
      if (old == before.end() || old->second != value) driver.set(key, old == before.end() ? "false" : old->second);
    }
    // Comes after the save has been put back, so the next trial starts from a scene built on the
    // old values.
    player.restart();
    return caught;
  };

  // The empty name stands for the start of the stage, before anything is stored.
  Names states{""};
  for (const Leg& leg : routeOf(3).legs) {
    if (!leg.stores.empty()) states.push_back(leg.stores);
  }
  for (const Name& state : states) {
    player.playUntil(state);
    std::map<Name, std::map<Name, std::pair<bool, bool>>> played, reloaded;
    for (const Name& room : rooms) {
      if (reachable(room)) played[room] = marksOf(driver, roomSpots(room));
    }
    player.restart();
    for (const auto& [room, marks] : played) {
      ASSERT_TRUE(reachable(room)) << room << " after " << state;
      // Marks are read in all rooms before the first trial, so the trials cannot disturb this
      // comparison of played and reloaded scenes.
      reloaded[room] = marksOf(driver, roomSpots(room));
      EXPECT_EQ(reloaded[room], marks) << room << " after " << state << ", played and reloaded";
    }
    // Taken once before the trials, since they may use items up.
    const Names held = driver.situation().items;
    for (const auto& [room, marks] : reloaded) {
      for (const auto& [spot, mark] : marks) {
        const auto [plain, aim] = mark;
        Danger danger{.byHand = catches(room, spot, "")};
        for (const Name& item : held)
          (catches(room, spot, item) ? danger.deadlyItems : danger.safeItems).push_back(item);
        const std::string where = spot + " after " + (state.empty() ? "the start" : state);
        if (!danger.byHand) {
          EXPECT_FALSE(plain || aim) << where << " is marked but safe";
          // An item must not turn a spot deadly that is harmless by hand, as no mark would warn of
          // it.
          EXPECT_THAT(danger.deadlyItems, IsEmpty()) << where << " is safe by hand";
          continue;
        }
        // Exactly one of the two marks is wanted; none and both are equally wrong.
        EXPECT_TRUE(plain != aim) << where << " catches the hero and needs one mark";
        if (plain) {
          EXPECT_THAT(danger.safeItems, IsEmpty()) << where << " takes an item";
        }
        // The right item may not be in hand yet, so a single state proves nothing. A spot marked
        // in three states whose item is held in one still enters both sets, and one that never
        // takes an item stays in aimsSeen alone.
        if (aim) aimsSeen.insert(spot);
        if (aim && !danger.safeItems.empty()) aimsTaken.insert(spot);
        EXPECT_LE(danger.safeItems.size(), 1u) << where;
      }
    }
  }
  EXPECT_EQ(aimsTaken, aimsSeen) << "a thing marked as taking an item never took one";
}

TEST_F(Stage3, BackLeavesEveryCloseUpForTheRoomThatHoldsIt) {
  const auto backOut = [&](const Name& room, const Name& where) {
    while (!driver.situation().closeup.empty()) {
      // A fatal check, because without the button the loop would never end.
      ASSERT_TRUE(driver.canTap("閉じるボタン")) << where;
      driver.tap("閉じるボタン");
      driver.settle();
    }
    EXPECT_EQ(driver.situation().room, room) << where;
  };
  const auto openersHere = [&] {
    const stages::Stage& stage = *driver.engine().all<stages::Stage>().front();
    Names openers;
    for (const Name& spot : driver.situation().tappable) {
      // Spots that do more than open a close-up are left out, so trying the rest does not move the
      // story on.
      if (stage.onlyOpensCloseUp(spot)) openers.push_back(spot);
    }
    return openers;
  };
  const auto tryEveryCloseUp = [&](const Name& state) {
    for (const Name& room : names("ex_01", "ex_02", "ex_03", "ex_04", "ex_05", "ex_06", "ex_07")) {
      try {
        player.walkTo(room);
      } catch (const drive::Failure&) {
        continue;
      }
      for (const Name& opener : openersHere()) {
        player.walkTo(room);
        player.perform({tap(opener)});
        // The list is made once, with the outer close-up open. Each inner one is then reached
        // again from the room, as backing out has closed both.
        for (const Name& inner : openersHere()) {
          player.walkTo(room);
          player.perform({tap(opener, inner)});
          backOut(room, opener + " then " + inner + " after " + state);
        }
        player.walkTo(room);
        player.perform({tap(opener)});
        backOut(room, opener + " after " + state);
      }
    }
  };
  for (const Leg& leg : routeOf(3).legs) {
    if (leg.stores.empty()) continue;
    player.playUntil(leg.stores);
    tryEveryCloseUp(leg.stores);
    // The same search runs again on the reloaded scene, where close-ups are set up from the save
    // and not by play.
    player.restart();
    tryEveryCloseUp(leg.stores + ", reloaded");
  }
}

}  // namespace
}  // namespace playthrough
