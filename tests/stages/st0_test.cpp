/*
 * Tests stage 0 in detail: its hints, locks, item uses, animations and what its rooms draw after
 * each step. Every test gets a new game on the stage's route, plays it up to some stored step, and
 * then leaves the route to try something of its own. The player carries out touches and waits for
 * the game to settle, while direct calls on the driver let a test look at the frames in between.
 * Many checks are made twice, once as played and once after a restart, because the second has to
 * be rebuilt from the save alone.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <optional>

#include "framework/scene_object.h"
#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using Kind = drive::Event::Kind;

struct Stage0 : testing::Test {
  // Plays the route up to the step that stores the flag, and that step but for its last touch, which it returns.
  Touch approach(const Name& flag) {
    // The flag must be stored by some leg, and not by the first one, since the leg before it tells
    // how far to play. The last touch is held back, so a test can put a wrong touch in its place
    // or watch its effect frame by frame.
    const auto leg = std::ranges::find(route.legs, flag, &Leg::stores);
    player.take({std::prev(leg)->stores, leg->room, {leg->touches.begin(), std::prev(leg->touches.end())}});
    return leg->touches.back();
  }
  double secondsUntil(const std::function<bool()>& reached) {
    // Counting starts at one, so a condition that already holds counts as one frame. If it never
    // comes true the wait ends after a minute of game time and the result is 60, which a caller
    // can tell only by checking the result or the game.
    int frames = 1;
    for (; frames < 60 * drive::Driver::kFramesPerSecond && !reached(); ++frames) driver.step();
    return static_cast<double>(frames) / drive::Driver::kFramesPerSecond;
  }
  // The hint's name and how many of its levels are on offer.
  Name advice() const {
    // The first level counts without a look at its button, and each further button that is shown
    // adds one: 1001/3 is hint 1001 with both further buttons shown.
    const int levels = 1 + driver.object("ヒントボタン2").shown + driver.object("ヒントボタン3").shown;
    return driver.situation().hint + "/" + std::to_string(levels);
  }

  const Route& route = routeOf(0);
  Game game{route};
  drive::Driver& driver = game.driver;
  Player& player = game.player;
};

TEST_F(Stage0, TheOpeningStartsOverUntilItsLastPageIsTurned) {
  // The opening has seven pages. Six turns do not get past it and nothing is saved, so the restart
  // begins at the first page again.
  player.perform({tap(Names(6, "btn_op"))});
  player.restart();
  EXPECT_EQ(driver.situation().room, "bg_op");
  EXPECT_THAT(driver.texts(Kind::Music), IsEmpty());

  player.perform({tap(Names(7, "btn_op"))});
  player.restart();
  EXPECT_EQ(driver.situation().room, "bg_locker_01");
  // Events are kept across restarts: the music starts once when the opening ends and once more
  // after the relaunch.
  EXPECT_THAT(driver.texts(Kind::Music), ElementsAre("bgm", "bgm"));
}

TEST_F(Stage0, TheHintFollowsEveryStepAndSurvivesARestart) {
  // Lists only the steps at which the advice changes. For a step that is not listed, the advice of
  // the last listed one must still stand.
  const std::map<Name, Name> changes{
      {"オープニング終了", "1001/3"},  {"itm_mago", "1002/2"},       {"proc_3入力成功", "1003/2"},
      {"proc_4_2入力成功", "1004/3"},  {"itm_knife", "1005/1"},      {"itm_toy", "1006/3"},
      {"itm_key_locker", "1007/1"},    {"proc_9入力成功", "1008/2"}, {"itm_btn2", "1009/3"},
      {"proc_13_1入力成功", "1010/2"}, {"itm_driver", "1011/2"},     {"proc_16入力成功", "1012/3"},
      {"itm_ono", "1013/2"},           {"itm_coin2", "1014/2"},      {"proc_22_2入力成功", "1015/3"},
      {"itm_btn3", "1016/3"},          {"itm_kyatatsu", "1017/3"},   {"proc_26_3入力成功", "1018/3"},
      {"proc_27入力成功", "1019/3"},   {"itm_cheese", "1020/2"},     {"itm_cap2", "1021/3"},
      {"itm_coin3", "1022/1"},         {"itm_magnet1", "1023/2"},    {"itm_scissors", "1024/1"},
      {"itm_himo", "1025/2"},          {"itm_wind", "1026/1"},       {"proc_39入力成功", "1027/2"},
      {"itm_penki", "1028/2"},         {"itm_key", "1029/2"},        {"proc_43入力成功", "1030/3"}};
  Name expected;
  for (const Leg& leg : route.legs) {
    if (leg.stores.empty()) continue;
    if (changes.contains(leg.stores)) expected = changes.at(leg.stores);
    player.playUntil(leg.stores);
    EXPECT_EQ(advice(), expected) << leg.stores;
    // Kept before the restart, so that the list rebuilt from the save can be compared with it,
    // order included.
    const Names items = driver.situation().items;
    player.restart();
    EXPECT_EQ(advice(), expected) << leg.stores;
    EXPECT_EQ(driver.situation().items, items) << leg.stores;
  }
  EXPECT_THAT(driver.situation().items, UnorderedElementsAre("z_itm_map", "z_itm_driver"));
}

TEST_F(Stage0, StepsTakenEarlyPointBackToWhatIsLeftUndone) {
  const auto takeEarly = [&](const Names& flags) {
    for (const Name& flag : flags) {
      const Leg& leg = *std::ranges::find(route.legs, flag, &Leg::stores);
      // The empty name means that the route is not played up to this leg first, so the leg is
      // taken out of its order.
      player.take({"", leg.room, leg.touches});
    }
    const Name played = advice();
    player.restart();
    EXPECT_EQ(advice(), played);
    return played;
  };
  player.playUntil("itm_driver");
  // The hint goes by the first step left undone and not by the latest one done, so it stays at
  // 1011 here.
  EXPECT_EQ(takeEarly(names("proc_22入力成功", "proc_22_2入力成功")), "1011/2");
  player.playUntil("itm_coin2");
  // With the early steps behind it, the hint passes over 1014, which the step itm_coin2 brings
  // when the route is played in order.
  EXPECT_EQ(advice(), "1015/3");

  player.playUntil("proc_27入力成功");
  EXPECT_EQ(takeEarly(names("proc_36入力成功", "itm_scissors", "itm_himo")), "1019/3");
  player.playUntil("itm_magnet1");
  // The scissors and the string were taken early, so hints 1023 and 1024 are passed over and 1025
  // comes at once.
  EXPECT_EQ(advice(), "1025/2");
  player.finish();
}

TEST_F(Stage0, NoItemUseAcceptsAnEmptyHandOrAnotherItem) {
  int uses = 0;
  for (const Leg& leg : route.legs) {
    if (leg.touches.back().kind != Touch::Kind::Use) continue;
    SCOPED_TRACE(leg.stores);
    player.playUntil(std::prev(&leg)->stores);
    player.restart();
    const Touch use = approach(leg.stores);
    const auto state = driver.state();
    const drive::Situation before = driver.situation();
    const auto refuses = [&](const Touch& touch) {
      player.perform({touch});
      // A refused touch may open this close-up instead. It is left again so that the view can be
      // compared with the one before, and the next try starts from the same place.
      if (driver.situation().closeup == "up_lc1_plug") player.perform({back()});
      EXPECT_EQ(driver.state(), state);
      EXPECT_EQ(driver.situation().items, before.items);
      EXPECT_EQ(driver.situation().closeup, before.closeup);
    };
    // The same spots are first tapped with nothing in hand, then with each item held except the
    // right one.
    refuses(tap(use.spots));
    for (const Name& id : before.items) {
      // Items are listed with a prefix that the route leaves out: z_itm_toy is used as toy.
      const Name item = id.substr(Name("z_itm_").size());
      if (item != use.subjects.front()) refuses({Touch::Kind::Use, use.spots, {item}});
    }
    ++uses;
  }
  // Pins the number of uses, so that the test cannot pass by skipping some of them.
  EXPECT_EQ(uses, 32);
}

TEST_F(Stage0, TheFridgeAnswersTheCapsThatOnlyTheKeeperTakes) {
  player.playUntil("itm_cap2");
  player.walkTo("bg_lobby_02");
  player.perform({tap("透明_lobby_02_21", "透明_lb2_counter_1", "透明_lb2_milk")});
  // Shows that the line further down is an answer to the caps and not to the tap as such.
  EXPECT_FALSE(driver.canTap("セリフ閉じるボタン")) << "an empty hand is answered";
  const auto state = driver.state();
  const drive::Situation before = driver.situation();
  driver.item("z_itm_cap2");
  driver.tap("透明_lb2_milk");
  player.settle();
  // A line of several pages offers the forward button and its last page the close button, so
  // either one proves that something is said.
  EXPECT_TRUE(driver.canTap("セリフ送りボタン") || driver.canTap("セリフ閉じるボタン")) << "the caps meet silence";
  EXPECT_EQ(driver.state(), state);
  EXPECT_EQ(driver.situation().items, before.items);
}

// The average colour of a part of the screen, each channel from 0 to 1.
std::array<double, 3> colourOf(drive::Driver& driver, int left, int top, int width, int height) {
  // The rectangle must not be empty and must lie inside the screen, since no bound is checked.
  const platform::Pixels screen = driver.screen();
  std::array<double, 3> sum{};
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      // Each pixel takes four bytes, of which the fourth is left out. On a screen 100 wide, the
      // pixel at x 2 and y 1 has its red at byte 408, its green at 409 and its blue at 410.
      for (int channel = 0; channel < 3; ++channel) sum[channel] += screen.rgba[(y * screen.width + x) * 4 + channel];
    }
  }
  for (double& channel : sum) channel /= 255.0 * width * height;
  return sum;
}

// Rooms draw these locks too: once solved, they show them as the close-up left them, played and after a restart, and
// no frame of the step draws the lock as it started. The same holds for the close-ups that show part of a room, and for
// what else the hero changed there.
TEST_F(Stage0, TheRoomsDrawEachSolvedLockAsItsCloseUpLeftIt) {
  struct Face {
    Name flag;
    // The solved pictures must be hidden before the step and shown after it. The unsolved ones
    // must be hidden after it, but are not looked at before unless they are also listed under
    // before.
    Names solved, unsolved;
    std::function<bool()> inEveryFrame = [] { return true; };
    Name room = "";
    std::function<bool()> inTheRoom = [] { return true; };
    Names before = {};  // Shown until the step.
  };
  // A door that wears its lock's pictures shows them as the lock was left until it opens: the picture `pattern` of
  // each dial and each of `states` is shown exactly where the answer has that state.
  const auto wearsTheAnswer = [&](Name closeUp, Name shut, Name flag, Name answer, Name pattern, Name states) {
    // The names are captured by copy because the check is called long after this function has
    // returned; only the driver, which lives as long as the test, is held by reference.
    return [&driver = driver, closeUp, shut, flag, answer, pattern, states] {
      // Outside the close-up, with the door already open or before the answer is stored there is
      // nothing to judge, so the frame counts as right.
      if (driver.situation().closeup != closeUp || !driver.object(shut).shown || !driver.state().contains(flag)) {
        return true;
      }
      for (std::size_t dial = 1; dial <= answer.size(); ++dial) {
        for (const char state : states) {
          // With the answer 1325 and the states 2345, dial 2 must show box_box_weight_2_3 and hide
          // its pictures for 2, 4 and 5. Dial 1 stands at 1, which has no picture, so all four of
          // its pictures must be hidden. A pattern with one placeholder uses the dial and ignores
          // the state.
          const Name picture = fmt::format(fmt::runtime(pattern), dial, state);
          if (driver.object(picture).shown != (answer[dial - 1] == state)) return false;
        }
      }
      return true;
    };
  };
  const auto lockerDoorWearsTheAnswer = wearsTheAnswer("up_lc2_locker_l", "lc2_locker_l_close", "proc_1入力成功",
                                                       "121321232132321", "door_oke_cup_{:02}_{}", "23");
  const auto axeBoxWearsTheAnswer =
      wearsTheAnswer("up_bo2_box", "bo2_box_close", "proc_20入力成功", "1325", "box_box_weight_{}_{}", "2345");
  // An eye is drawn open or shut; only the open ones are pictures.
  const auto staffDoorWearsTheAnswer =
      wearsTheAnswer("up_v2_door", "v2_door_close", "proc_27入力成功", "2211111212112121", "near_poster_eyes_{}", "2");
  // The first window of the door's panel shows the blue towel, not the red one that it starts with.
  const auto panelShowsTheAnswer = [&] {
    // The towel is judged by the colour on the screen, from the moment that the step is stored and
    // only while its close-up is open.
    if (driver.situation().closeup != "up_lc3_door" || !driver.state().contains("proc_4_2入力成功")) return true;
    const auto [red, green, blue] = colourOf(driver, 415, 511, 6, 10);
    return blue > red;
  };
  const auto furnaceBurnsOpen = [&] { return colourOf(driver, 385, 560, 70, 50)[0] > 0.7; };
  // All faces are checked in one game that only plays forward, so they must be listed in the order
  // in which the route reaches their flags.
  const Face faces[] = {
      {"proc_1入力成功", {}, {}, lockerDoorWearsTheAnswer},
      {"proc_4_2入力成功",
       {},
       {"near_towel_button", "far_towel_button", "near_towel_start", "far_towel_start", "lc3_door_neko",
        "obj_locker_03_neko1"},
       panelShowsTheAnswer},
      {"proc_8入力成功", {"far_barrel_code", "near_barrel_code"}, {}},
      {"proc_20入力成功",
       {},
       {"box_box_weight_2_3", "near_box_weight_2_3", "far_box_weight_2_3"},
       axeBoxWearsTheAnswer},
      {.flag = "proc_21入力成功",
       .solved = {"far_furnace_lit", "near_furnace_glow"},
       .room = "bg_boiler_01",
       .inTheRoom = furnaceBurnsOpen},
      {"proc_24入力成功", {"far_falls_code", "near_falls_code"}, {}},
      {"proc_26_3入力成功", {"far_duct_motto", "near_duct_motto"}, {}},
      {"proc_27入力成功", {}, {"near_poster_eyes_1", "far_poster_eyes_1"}, staffDoorWearsTheAnswer},
      {.flag = "proc_28入力成功", .solved = {}, .unsolved = {"fridge_shutter"}, .before = {"fridge_shutter"}},
      {"proc_31入力成功", {"v1_tub_anm_02", "far_mouse_fed"}, {}},
      {"proc_42入力成功", {"far_keeper_giving", "near_keeper_giving"}, {"obj_bath_01_jiji"}},
  };
  const auto expectSolved = [&](const Face& face, const char* when) {
    for (const Name& picture : face.solved) EXPECT_TRUE(driver.object(picture).shown) << picture << when;
    for (const Name& picture : face.unsolved) EXPECT_FALSE(driver.object(picture).shown) << picture << when;
    // Most faces are judged by their pictures alone; one with a room is also looked at from that
    // room.
    if (face.room.empty()) return;
    player.walkTo(face.room);
    EXPECT_TRUE(face.inTheRoom()) << face.room << when;
  };
  for (const Face& face : faces) {
    for (const Name& picture : face.solved) EXPECT_FALSE(driver.object(picture).shown) << picture << " before";
    for (const Name& picture : face.before) EXPECT_TRUE(driver.object(picture).shown) << picture << " before";
    int wrongFrames = 0;
    // Set before the step is played and kept until the game has settled, so the frames of the
    // animation count as well. Frames are counted and not checked one by one, so a long fault
    // gives a single failure.
    player.afterFrame = [&] { wrongFrames += !face.inEveryFrame(); };
    player.playUntil(face.flag);
    player.settle();
    player.afterFrame = nullptr;
    EXPECT_EQ(wrongFrames, 0) << face.flag;
    expectSolved(face, " played");
    player.restart();
    expectSolved(face, " after a restart");
  }

  // The keeper hung the curtain after the clock, and it still hangs at the front in the morning.
  std::optional<std::array<double, 3>> curtain;
  player.afterFrame = [&] {
    // Only the first frame in the last room is measured, before anything there can move.
    if (!curtain && driver.situation().room == "bg_ed") curtain = colourOf(driver, 232, 470, 24, 30);
  };
  player.finish();
  ASSERT_TRUE(curtain);
  // The average green is low where the red curtain hangs.
  EXPECT_LT((*curtain)[1], 0.45) << "the curtain's red, not the bare door";
}

// The furnace door stays open in the boiler room once the hero has opened it, though it is shut again on looking
// closer.
TEST_F(Stage0, TheBoilerRoomShowsTheFurnaceDoorAsTheCloseUpLeftIt) {
  player.playUntil("proc_13_1入力成功");
  player.walkTo("bg_boiler_01");
  EXPECT_FALSE(driver.object("far_furnace_open").shown);
  // Opening the furnace and leaving by the close button is what makes the room draw the open door.
  player.perform({tap("透明_boiler_01_2", "透明_bo1_boiler", "閉じるボタン")});
  EXPECT_EQ(driver.situation().closeup, "");
  EXPECT_TRUE(driver.object("far_furnace_open").shown);
  player.perform({tap("透明_boiler_01_2")});
  EXPECT_FALSE(driver.object("far_furnace_open").shown);
}

TEST_F(Stage0, ALockWithOneDialWrongStaysShut) {
  int locks = 0;
  for (const Leg& leg : route.legs) {
    // A leg without a dial to turn has no lock of this kind and is skipped.
    const auto dials = std::ranges::find(leg.touches, Touch::Kind::Turn, &Touch::kind);
    if (dials == leg.touches.end()) continue;
    SCOPED_TRACE(dials->spots.front());
    // The one lock that stores nothing when it opens cannot be named by its leg, so the game is
    // played up to the last stored step before it.
    player.playUntil(leg.stores.empty() ? "proc_43入力成功" : std::prev(&leg)->stores);
    // Ends with the dials already set right but not yet confirmed.
    player.take({"", leg.room, {leg.touches.begin(), std::next(dials)}});
    const auto state = driver.state();
    for (const Name& dial : dials->spots) {
      // The mirror lock does not look at its outer dials.
      if (dial == "透明_lock_mirror_1" || dial == "透明_lock_mirror_5") continue;
      // One tap moves a dial one step off the answer, and the last touch of the leg then tries the
      // lock.
      player.perform({tap(dial), leg.touches.back()});
      ASSERT_EQ(driver.texts(Kind::Sound).back(), "false") << dial;
      // Turns the dials back to the answer, so that at each try only one of them is wrong.
      player.perform({*dials});
    }
    EXPECT_EQ(driver.state(), state);
    ++locks;
  }
  EXPECT_EQ(locks, 10);
}

TEST_F(Stage0, AThermometerDialCountsOneToNineAndThenZero) {
  approach("proc_24入力成功");
  ASSERT_TRUE(driver.object("lock_ondo_03_0").shown);
  // With two pictures drawn, the one that comes first in the count moves on.
  com::quorbel::adv::SceneObject::Get("lock_ondo_03_5").set表示可(true);
  driver.tap("透明_lock_ondo_3");
  // In the count from one to nine and then zero, 5 comes before 0, so the 5 becomes 6 and the 0
  // stays. Had the 0 been moved, the 1 would show.
  EXPECT_TRUE(driver.object("lock_ondo_03_0").shown);
  EXPECT_FALSE(driver.object("lock_ondo_03_5").shown);
  EXPECT_TRUE(driver.object("lock_ondo_03_6").shown);
  EXPECT_FALSE(driver.object("lock_ondo_03_1").shown);
}

TEST_F(Stage0, TheFloorLockForgetsAWrongCodeAndAnAbandonedOne) {
  const Touch rightCode = approach("proc_25_2入力成功");
  player.perform({press("透明_lock_utase_{}", "1232313")});
  EXPECT_EQ(driver.texts(Kind::Sound).back(), "false");
  // Six presses, then the close-up is left and opened again before a seventh. Together they spell
  // 1232312, the order in which the song lights its spouts, so the lock would open if it
  // remembered the first six.
  player.perform({press("透明_lock_utase_{}", "123231"), back(), tap("透明_lock_utase", "透明_lock_utase_2")});
  EXPECT_FALSE(player.stored("proc_25_2入力成功"));

  // The right code still opens the lock after the failed tries, provided that it is entered in one
  // go.
  player.perform({back(), tap("透明_lock_utase"), rightCode});
  EXPECT_TRUE(driver.canTap("透明_lb3_floor_kyatatsu"));
}

TEST_F(Stage0, EveryWrongTurnLeadsBackToTheMouthOfTheDuct) {
  const Names rightWay = approach("proc_26_3入力成功").spots;
  int wrongTurns = 0;
  // The first spot only leads into the duct; each one after it is a choice at a junction.
  for (auto right = rightWay.begin() + 1; right != rightWay.end(); ++right) {
    const Touch wayHere = tap(Names(rightWay.begin(), right));
    // The spots of a junction differ only in their last letter, so the name without it finds the
    // others.
    const Name junction = right->substr(0, right->size() - 1);
    for (const drive::ObjectInfo& letter : driver.objects()) {
      if (!letter.name.starts_with(junction) || letter.name == *right) continue;
      // A wrong turn throws the hero back to the start, so the right way up to the junction is
      // walked again for each letter.
      player.perform({wayHere, tap(letter.name)});
      EXPECT_EQ(driver.texts(Kind::Sound).back(), "duct_false") << letter.name;
      ASSERT_EQ(driver.situation().closeup, "up_bo2_duct_z") << letter.name;
      ++wrongTurns;
    }
  }
  EXPECT_EQ(wrongTurns, 15);
  EXPECT_FALSE(player.stored("proc_26_3入力成功"));

  player.perform({tap(rightWay)});
  EXPECT_EQ(driver.situation().room, "bg_view_01");
  EXPECT_EQ(driver.situation().closeup, "");
}

TEST_F(Stage0, NothingCanBeOpenedOverTheFirstScaleShow) {
  approach("proc_16入力成功");
  driver.item("z_itm_scale");
  // Tapped on the driver and not through the player, which would wait until the show is over.
  driver.tap("透明_lc2_scale_ura_2");
  // The frame is picked in the middle of the show, at its second picture.
  secondsUntil([&] { return driver.object("lc2_scale_anm_02").shown; });
  ASSERT_EQ(driver.situation().closeup, "up_lc2_scale");
  EXPECT_THAT(driver.situation().tappable, Not(Contains(testing::StartsWith("透明_"))));
}

TEST_F(Stage0, TheScaleShowAndTheSongCanBeWatchedAgainAfterARestart) {
  player.playUntil("itm_btn3");
  player.restart();
  player.walkTo("bg_locker_02");
  // Drops the sounds made on the way here, so that only those of the repeated show are compared.
  driver.takeEvents();
  player.perform({tap("透明_locker_02_1_2")});
  EXPECT_THAT(driver.texts(Kind::Sound), ElementsAre("neko", "neko", "koneko", "neko"));
  EXPECT_TRUE(driver.canTap("透明_locker_02_1_2"));

  player.take({"", "bg_bath_04", {tap("透明_bath_04_1")}});
  Name sung;
  player.afterFrame = [&] {
    for (const char spout : {'1', '2', '3'}) {
      // A picture stays up for many frames, so a spout is added only when it differs from the last
      // one noted. This works because the song never lights the same spout twice in a row.
      if (driver.object(Name("ba4_uta_anm_") + spout).shown && !sung.ends_with(spout)) sung += spout;
    }
  };
  player.perform({tap("透明_ba4_uta_3")});
  EXPECT_EQ(sung, "1232312");
  EXPECT_TRUE(driver.canTap("透明_ba4_uta_3"));
}

TEST_F(Stage0, TheStringIsTiedFromEitherCloseUpButNotToTheCapsule) {
  player.playUntil("itm_himo", names("itm_magnet1"));
  player.take({"", "bg_lobby_02", {tap("透明_lobby_02_2")}});
  driver.item("z_itm_himo");
  driver.tap("透明_lb2_gacha_2");
  // While the string is still being tied the magnet cannot be taken; it can once the game has
  // settled.
  EXPECT_FALSE(driver.canTap("透明_z_itm_magnet1"));
  player.settle();
  EXPECT_TRUE(driver.canTap("透明_z_itm_magnet1"));

  // The other way round: the string is looked at and the magnet is used on it. Both go and the
  // joined item takes their place.
  player.perform({inspect("himo"), use("magnet1", "透明_z_itm_himo")});
  EXPECT_THAT(driver.situation().items, UnorderedElementsAre("z_itm_map", "z_itm_driver", "z_itm_magnet2"));
  player.perform({back()});
  EXPECT_EQ(driver.situation().closeup, "");
}

TEST_F(Stage0, TheEscapeGoesOnWithoutTheStokersCoin) {
  player.playUntil("itm_coin3", names("itm_coin2"));
  ASSERT_FALSE(player.stored("itm_coin2"));
  const Names items = driver.situation().items;
  EXPECT_THAT(items, Contains("z_itm_coin_3"));
  player.restart();
  EXPECT_EQ(driver.situation().items, items);
  // The route plays on past the skipped coin, so no later step up to here waits for it.
  player.playUntil("itm_magnet1", names("itm_coin2"));
}

TEST_F(Stage0, TheClockStrikesTenAndShowsTheLobbyAfterHalfAMinute) {
  approach("proc_39入力成功");
  driver.item("z_itm_wind");
  // Only the strikes of the clock are to be counted below.
  driver.takeEvents();
  driver.tap("透明_lb3_clock_z");
  const double seconds = secondsUntil([&] {
    // The condition is asked before every frame, so it also checks that the close-up cannot be
    // left while the clock strikes.
    EXPECT_FALSE(driver.canTap("閉じるボタン"));
    return driver.situation().room == "bg_lobby_01";
  });
  // Each wait ends on a whole frame.
  EXPECT_NEAR(seconds, 29.7, 0.2);
  EXPECT_EQ(driver.texts(Kind::Sound), Names(10, "clock_1"));
  EXPECT_EQ(driver.situation().closeup, "");
}

TEST_F(Stage0, TheMuralIsFinishedOnlyOnComingBackAndTheExitLockIsNotStored) {
  player.playUntil("itm_key");
  player.walkTo("bg_bath_01");
  EXPECT_FALSE(driver.object("obj_bath_01_pict").shown);
  // Leaves the room and comes back, as the mural is not finished while the hero stands before it.
  player.perform({tap("移動_bath_01_右", "移動_bath_02_左")});
  EXPECT_TRUE(driver.object("obj_bath_01_pict").shown);

  player.finish();
  EXPECT_EQ(driver.state()["ステージ"], "3");
  player.restart();
  // Opening the exit is not saved, so after a relaunch the clear screen is no longer on offer.
  EXPECT_FALSE(driver.canTap("透明_オールクリアー"));
}

TEST_F(Stage0, TheAreaMapGrowsWithTheEscapeAndAsksForAnAdvertisementByItsSetting) {
  const auto mapIn = [&](const Name& after, const Name& room) {
    player.take({after, "bg_" + room, {tap("透明_" + room + "_map")}});
    return driver.situation().closeup;
  };
  // At 0 none of the four maps asks for an advertisement, and at 100 the next one does. Events are
  // kept throughout, so the single hit below counts for all five maps.
  driver.setPref("mapインターステイシャル比率", Name("0"));
  EXPECT_EQ(mapIn("オープニング終了", "bath_03"), "map_00_bath");
  EXPECT_EQ(mapIn("proc_4_2入力成功", "locker_02"), "map_01_locker");
  EXPECT_EQ(mapIn("proc_13_1入力成功", "lobby_03"), "map_02_lobby");
  EXPECT_EQ(mapIn("proc_26_3入力成功", "boiler_02"), "map_03_boiler");
  EXPECT_THAT(driver.texts(Kind::Info), Not(Contains("hit")));

  driver.setPref("mapインターステイシャル比率", Name("100"));
  EXPECT_EQ(mapIn("proc_27入力成功", "view_02"), "map_04_view");
  EXPECT_THAT(driver.texts(Kind::Info), Contains("hit").Times(1));
}

TEST_F(Stage0, ACatComplainsOnlyUntilItIsHelped) {
  const auto complains = [&](const Name& after) {
    player.take({after, "bg_locker_03"});
    driver.tap("透明_locker_03_2");
    // Looked at right after the tap, without waiting for the game to settle.
    return driver.object("セリフ").shown;
  };
  EXPECT_TRUE(complains("オープニング終了"));
  EXPECT_FALSE(complains("proc_12入力成功"));
}

}  // namespace
}  // namespace playthrough
