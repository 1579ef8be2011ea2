/*
 * Plays stage 2 with a scripted player and checks its zombie encounters, item combining, locks,
 * hints and what a reload brings back. The tests drive the route to a flag, act by touches, and
 * read pictures, sounds and the situation from the driver. Much of it turns on what is saved and
 * what is not: lasting changes must look the same after a restart, while an unfinished encounter,
 * turned dials and an opened cabinet must fall back. Sounds are read only after older events have
 * been cleared.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = drive::Event::Kind;

// Game is a base class here, so the tests use driver and player as their own members.
struct Zombies : testing::Test, Game {
  Zombies() : Game(routeOf(2)) {}

  Names soundsOf(const Touches& touches) {
    // Drops the events of earlier steps, so the result holds only the sounds of these touches.
    driver.takeEvents();
    player.perform(touches);
    return driver.texts(Kind::Sound);
  }
};

TEST(ZombieEncounters, EachWeaponPlaysItsOwnFramesAndSounds) {
  // An empty weapon stands for a tap with nothing selected. The frames are those still shown in
  // the close-up at the end, and the sounds must match in order and number.
  struct Row {
    Name after, room, weapon, closeUp;
    Names frames, sounds;
    double seconds;
  };
  // Both ends are included: upTo("02_z_er_ani", 2) gives the frames 00, 01 and 02, and a third
  // argument of 1 leaves out 00.
  const auto upTo = [](const Name& frame, int last, int first = 0) { return numbered(frame + "{:02}", first, last); };
  // An enemy is met at one point of the route by hand or with a wrong weapon, and with the right
  // one, so rows may share a flag. The last row expects the frames 00, 01 and 03 without 02, which
  // a plain range cannot express.
  const std::vector<Row> rows = {
      {"itm_gun_1", "ex_02", "", "up_ex_02_z", upTo("02_z_er_ani", 2), {}, 2.7},
      {"itm_gun_1", "ex_02", "gun_1", "up_ex_02_z", upTo("02_z_ani", 2), {"gun"}, 4},
      {"itm_gun_2", "ex_03", "gun_2", "up_ex_03_s", upTo("ex_03_s_er_gun_ani", 3), {"gun_miss"}, 4},
      {"itm_hammer_1", "ex_03", "", "up_ex_03_s", upTo("ex_03_s_er_ani", 2), {}, 2.7},
      {"itm_hammer_1", "ex_03", "hammer_1", "up_ex_03_s", upTo("ex_03_s_ani", 3), {"hammer"}, 5.5},
      {"itm_gun_3", "ex_03a", "lighter", "up_ex_03_a_z", upTo("ex_03_a_z_er_ani", 2), {}, 2.7},
      {"itm_gun_3", "ex_05", "gun_3", "up_ex_05_s", upTo("ex_05_s_er_gun_ani", 3), {"gun_miss"}, 4},
      {"itm_gun_3", "ex_03a", "gun_3", "up_ex_03_a_z", upTo("ex_03_a_z_ani", 2), {"gun"}, 4},
      {"itm_hammer_2", "ex_05", "", "up_ex_05_s", upTo("ex_05_s_er_ani", 2), {}, 2.7},
      {"itm_hammer_2", "ex_05", "hammer_2", "up_ex_05_s", upTo("ex_05_s_ani", 3), {"hammer"}, 5.5},
      {"itm_hammer_3", "ex_07", "", "up_ex_07_zs", upTo("ex_07_zs_s_ani", 3, 1), {}, 2.7},
      {"itm_hammer_3", "ex_07", "hammer_3", "up_ex_07_zs", upTo("ex_07_zs_s_ani", 3), {}, 4},
      {"itm_hammer_3", "ex_07", "gun_4", "up_ex_07_zs", upTo("ex_07_zs_z_ani", 3), {}, 4},
      {"proc67_1入力成功",
       "ex_07",
       "bin_oil_fire",
       "up_ex_07_zs",
       names(upTo("ex_07_zs_ani", 1), "ex_07_zs_ani03"),
       {"bomb"},
       5.5},
  };
  Game game(routeOf(2));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.room + " with [" + row.weapon + "]");
    game.player.playUntil(row.after);
    game.player.restart();  // Nothing is selected after a load.
    game.player.walkTo(row.room);
    if (!row.weapon.empty()) game.driver.item("z_itm_" + row.weapon);
    // Events are cleared and the clock is read after the walk and the choice of weapon, so that
    // only the encounter itself is heard and timed.
    game.driver.takeEvents();
    const auto start = game.driver.frame();
    game.player.perform({tap("透明_" + row.room + "_ゾンビ")});

    Names frames;
    for (const drive::ObjectInfo& object : game.driver.objects()) {
      // Only frames in the close-up of this row count, as other views may have frames of their own
      // showing.
      if (object.view == row.closeUp && object.shown && object.name.find("_ani") != Name::npos)
        frames.push_back(object.name);
    }
    EXPECT_THAT(frames, testing::UnorderedElementsAreArray(row.frames));
    EXPECT_EQ(game.driver.texts(Kind::Sound), row.sounds);
    EXPECT_NEAR(static_cast<double>(game.driver.frame() - start) / drive::Driver::kFramesPerSecond, row.seconds, 0.25);
    // The next row has to play on from a loaded save and not from the last picture of this
    // encounter.
    game.player.restart();
  }
}

TEST_F(Zombies, ThePairAtTheGateIsBackAfterAReloadAndSoIsTheBottle) {
  // The bottle is used up and the items are empty, yet this is not kept. After the restart both
  // the pair and the bottle must be back, since the pair alone would bar the way with nothing left
  // to use on it.
  player.take({"proc67_1入力成功", "ex_07", {use("bin_oil_fire", "透明_ex_07_ゾンビ")}});
  EXPECT_THAT(driver.situation().items, IsEmpty());
  EXPECT_FALSE(driver.canTap("移動_ex_07_back"));

  player.restart();
  EXPECT_THAT(driver.situation().items, ElementsAre("z_itm_bin_oil_fire"));
  EXPECT_EQ(driver.situation().hint, "3012");
  player.walkTo("ex_07");
  EXPECT_FALSE(driver.canTap("移動_ex_07_左"));
  // Finishing from here proves that the reloaded game is not a dead end.
  player.finish();
}

// A save from before each stage kept its own copy holds only the plain flags, which other stages wrote as well.
TEST_F(Zombies, TheFirstCheckpointInTheHouseOrderPicksTheRestartRoom) {
  // Where several flags are set, ex3 goes before ex5 and ex5 before ex7: with ex5 and ex7 both
  // true the game restarts in ex_04, and adding ex3 makes it ex_02.
  const std::vector<std::pair<Names, Name>> rows = {
      {{"ex4_err"}, "ex_01"},
      {{"ex7_err"}, "ex_06"},
      {{"ex5_err", "ex7_err"}, "ex_04"},
      {{"ex3_err", "ex5_err", "ex7_err"}, "ex_02"},
  };
  for (const auto& [set, room] : rows) {
    SCOPED_TRACE(room);
    // All five flags are written for each row, the unset ones as "false", so nothing carries over
    // from the row before.
    for (const Name& key : numbered("ex{}_err", 3, 7)) {
      driver.set(key, std::ranges::find(set, key) != set.end() ? "true" : "false");
    }
    player.restart();
    EXPECT_EQ(driver.situation().room, room);
  }
}

TEST_F(Zombies, ItemsCombineFromTheOtherSideTooButOnlyWithTheirPartner) {
  player.playUntil("proc64_1入力成功");
  player.walkTo("ex_06");
  // The lighter does not work on the oiled cloth before the bin has joined it. The refusal must
  // leave all three items in hand.
  player.perform({inspect("cloth_oil"), use("lighter", "透明_z_itm_cloth_oil")});
  EXPECT_THAT(soundsOf({tap("透明_z_itm_cloth_oil")}), ElementsAre("false"));
  EXPECT_EQ(driver.situation().items.size(), 3u);

  // The bin is used on the cloth and the result on the lighter, so three items become one. The
  // open close-up has to change to the new item, and a single step back must then close it,
  // although two items were inspected on the way.
  player.perform({use("bin", "透明_z_itm_cloth_oil"), inspect("lighter"), use("bin_oil", "透明_z_itm_lighter")});
  EXPECT_THAT(driver.situation().items, ElementsAre("z_itm_bin_oil_fire"));
  EXPECT_EQ(driver.situation().closeup, "z_itm_bin_oil_fire");
  player.perform({back()});
  EXPECT_EQ(driver.situation().closeup, "");
}

TEST_F(Zombies, TheHintFollowsTheClothAndTheBottleInEitherOrder) {
  // With the cloth but without the bin the hint waits at 3010, also after a reload. The bin then
  // takes it straight to 3012.
  player.playUntil("itm_cloth", {"itm_bin"});
  EXPECT_EQ(driver.situation().hint, "3010");
  player.restart();
  EXPECT_EQ(driver.situation().hint, "3010");
  player.playUntil("itm_bin");
  EXPECT_EQ(driver.situation().hint, "3012");
}

TEST_F(Zombies, EveryPartOfAJellyKeyPressesThatKey) {
  player.take({"proc51_1入力成功", "ex_02", {tap("移動_ex_02_左", "透明_ex_02_room_2", "透明_lock_input_21")}});
  // The wrong code swaps the last two keys of the right one, 154236.
  EXPECT_THAT(soundsOf({press("透明_input_21_{}", "154263")}), Contains("false"));
  // In these names the first number is the key and the second one of its parts. The taps therefore
  // enter 1, 5, 4, 2, 3, 6, each through a part chosen at will, and the lock must read only the
  // key.
  const Touch code = tap("透明_input_21_1_4", "透明_input_21_5_2", "透明_input_21_4_1", "透明_input_21_2_2",
                         "透明_input_21_3_1", "透明_input_21_6_3");
  EXPECT_THAT(soundsOf({code}), Contains("true"));
}

TEST_F(Zombies, RoomsShowTheLocksOpenedInTheirCloseUps) {
  const std::tuple<Name, Name, Name> opened[] = {{"proc50_1入力成功", "ex_01", "far_ex_01_box_open"},
                                                 {"proc55_1入力成功", "ex_04", "far_ex_04_box_open"},
                                                 {"proc57_1入力成功", "ex_03a", "far_ex_03_a_box_open"},
                                                 {"proc61_1入力成功", "ex_06a", "far_ex_06_a_bath_open"},
                                                 {"proc62_1入力成功", "ex_05a", "far_ex_05_a_ward_open"}};
  for (const auto& [flag, room, picture] : opened) {
    // The rows share one game, so each picture is also seen to stay hidden while the locks of
    // earlier rows are already open.
    EXPECT_FALSE(driver.object(picture).shown) << picture;
    player.playUntil(flag);
    player.walkTo(room);
    EXPECT_TRUE(driver.object(picture).shown) << picture;
    player.restart();
    player.walkTo(room);
    EXPECT_TRUE(driver.object(picture).shown) << picture << " after a reload";
  }
}

// The dials are not stored, so the chest's front shows them only while it is shut, and the open chest the answer.
TEST_F(Zombies, TheCryptChestShowsItsDialsUntilItOpens) {
  const auto hands = [this] {
    Names shown;
    for (const drive::ObjectInfo& object : driver.objects()) {
      // The text matches the hands of both the far and the near view, so the two are checked
      // together.
      if (object.name.find("_ex_01_hand_") != Name::npos && object.shown) shown.push_back(object.name);
    }
    return shown;
  };
  // Dial 1 is tapped once and dial 3 twice. Counting from position 1 they stand at 2 and 3, hence
  // hand_1_2 and hand_3_3, and an untouched dial shows no hand.
  player.perform(
      {tap("透明_ex_01_1", "透明_lock_input_20", "透明_input_20_1", "透明_input_20_3", "透明_input_20_3"), back()});
  EXPECT_THAT(hands(), testing::UnorderedElementsAre("far_ex_01_hand_1_2", "far_ex_01_hand_3_3", "near_ex_01_hand_1_2",
                                                     "near_ex_01_hand_3_3"));
  player.playUntil("proc50_1入力成功");
  EXPECT_THAT(hands(), IsEmpty());
  EXPECT_TRUE(driver.object("far_ex_01_box_open").shown);
}

// The cabinet keeps nothing: it opens at each visit once the butler is down, and the hall shows it as it was left.
TEST_F(Zombies, TheHallShowsTheCabinetAsItsCloseUpLeftIt) {
  player.playUntil("proc51_1入力成功");
  player.walkTo("ex_02");
  EXPECT_FALSE(driver.object("far_ex_02_cabinet_open").shown);
  // The step back matters, as the hall must show the cabinet open after its close-up has been
  // left.
  player.perform({tap("透明_ex_02_棚"), back()});
  EXPECT_TRUE(driver.object("far_ex_02_cabinet_open").shown);
  player.restart();
  player.walkTo("ex_02");
  EXPECT_FALSE(driver.object("far_ex_02_cabinet_open").shown);
}

TEST_F(Zombies, AReloadRebuildsWhatEachStepLeft) {
  // Gathers what a reload has to restore, in a form that can be compared in one go. Items go into
  // a set because their order may differ after loading, and the third hint button is included
  // beside the hint.
  const auto situation = [this] {
    std::map<Name, bool> shown;
    for (const drive::ObjectInfo& object : driver.objects()) {
      // Only rooms and their close-ups are compared; menus and other views are left out.
      const bool lasting = object.view.starts_with("ex_") || object.view.starts_with("up_ex_");
      // Frames are not restored, and the cabinet is shut again at every visit, in its close-up and in the hall.
      if (lasting && object.name.find("_ani") == Name::npos && object.view != "up_ex_02_box" &&
          object.name != "far_ex_02_cabinet_open")
        shown[object.name] = object.shown;
    }
    const drive::Situation now = driver.situation();
    return std::tuple(shown, std::set(now.items.begin(), now.items.end()), now.hint,
                      driver.object("ヒントボタン3").shown);
  };
  for (const Leg& leg : routeOf(2).legs) {
    // A leg that stores nothing has no flag to play to, and a reload could not tell it from the
    // leg before.
    if (leg.stores.empty()) continue;
    player.playUntil(leg.stores);
    const auto played = situation();
    player.restart();
    EXPECT_EQ(situation(), played) << leg.stores;
  }
}

}  // namespace
}  // namespace playthrough
