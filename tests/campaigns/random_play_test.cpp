/*
 * Plays each stage at random from one of its saves and checks that nothing is logged as trouble,
 * that the stage can still be finished and that no close-up traps the player. A round seeds its
 * dice with its own number, picks a save, lets the monkey disturb the scripted route and then goes
 * on with loose touches. Since the dice make every choice, the round number and the trail in a
 * failure message are enough to find the way back to it.
 */
#include <gmock/gmock.h>

#include "platform/ui/screen.h"
#include "tests/campaigns/campaign.h"
#include "tests/playthrough/player.h"

namespace campaign {
namespace {

using namespace playthrough;
using Kind = drive::Event::Kind;

// Touches whatever it can reach, and plenty that it cannot, without waiting for anything.
class Monkey {
 public:
  Monkey(drive::Driver& game, Dice& dice, bool mayLeave) : game_(game), dice_(dice), mayLeave_(mayLeave) {}

  void touch() {
    if (dice_.oneIn(60)) {
      game_.pause();
      game_.resume();
    }
    const platform::Vec2 point = choosePoint();
    const platform::Object* button = platform::buttonAt(point);
    // A button that leads away is passed over without counting a touch or running a frame. If
    // leaving is allowed, one such choice in ten goes through.
    if (button && leadsAway(button->name()) && !(mayLeave_ && dice_.oneIn(10))) return;
    ++touches;
    if (button) trail += " " + std::to_string(game_.frame()) + ":" + button->name();
    game_.touch(point);
    // Mostly zero to two frames, so touches fall into running animations or even the same frame;
    // one time in eight the wait can reach 39.
    game_.step(dice_.oneIn(8) ? dice_.below(40) : dice_.below(3));
  }

  // Strays from the route in the middle of a step, where random play alone would hardly ever get.
  void interrupt(Player& player) {
    struct Enough {};
    // The route runs undisturbed for up to 399 frames. Then three touches follow, with up to 29
    // frames between them, and the next turn throws Enough to break out of finish.
    int frames = dice_.below(400), chances = 3;
    player.afterFrame = [&] {
      if (frames-- > 0) return;
      if (chances-- == 0) throw Enough{};
      touch();
      frames = dice_.below(30);
    };
    try {
      player.finish();
    } catch (Enough) {
    } catch (const drive::Failure&) {
      // The route has lost its way, as it must.
    }
    // The callback refers to local variables of this method, so it must be gone before the player
    // is used again.
    player.afterFrame = nullptr;
  }

  int touches = 0;
  std::string trail;

 private:
  static bool leadsAway(const Name& button) {
    return std::ranges::any_of(names("HELP", "ホーム", "select", "Next"),
                               [&](const Name& way) { return button.starts_with(way); });
  }

  platform::Vec2 choosePoint() {
    auto buttons = platform::reachableButtons();
    // The empty cells would draw most touches.
    if (!dice_.oneIn(3)) {
      std::erase_if(buttons, [](const auto& each) { return each.object->name().starts_with("アイテムセル"); });
    }
    // One time in six, or when no button can be reached, any point of the 640 by 1136 screen is
    // taken.
    if (!buttons.empty() && !dice_.oneIn(6)) return dice_.among(buttons).point;
    return {static_cast<float>(dice_.below(640)), static_cast<float>(dice_.below(1136))};
  }

  drive::Driver& game_;
  Dice& dice_;
  bool mayLeave_;
};

// The stage's saves: before its first stored step and after each.
std::vector<drive::Options> savesAlong(const Route& route) {
  // The first entry is left at its defaults and stands for a new game.
  std::vector<drive::Options> saves(1);
  Game game(route);
  for (const Leg& leg : route.legs) {
    if (leg.stores.empty()) continue;
    game.player.playUntil(leg.stores);
    // The preference has to exist here, as it is dereferenced without a check; playing until the
    // leg's stores has just written progress.
    saves.push_back({.preferences = {{"quorbeldata_0", *game.driver.pref("quorbeldata_0")}}});
  }
  return saves;
}

Names troubles(const drive::Driver& game) { return names(game.texts(Kind::Error), game.texts(Kind::Warning)); }

// Each stage gets part of the total, rounded up in seventieths: of 7000 touches, stages 0 to 5 get
// 1000 each and the ten quizzes 100 each. Six times ten plus ten times one makes the seventy.
struct RandomPlay : testing::TestWithParam<int> {
  // The quizzes are one script, so they get a tenth of an escape stage's share each: seven shares in all.
  int share(int total) const { return (total + 69) / 70 * (route.stage <= 5 ? 10 : 1); }

  const Route& route = routeOf(GetParam());
  // Declared after route, because members are initialised in that order and the saves are played
  // from it.
  const std::vector<drive::Options> saves = savesAlong(route);
};

TEST_P(RandomPlay, BreaksNothing) {
  int touches = 0;
  // The budget counts touches and not rounds; a round adds at least 250, so the last one may
  // overshoot.
  for (int round = 0; touches < share(size(7'000, 1'000'000)); ++round) {
    Dice dice(round);
    Game game(route, dice.among(saves));
    Monkey monkey(game.driver, dice, true);
    monkey.interrupt(game.player);
    while (monkey.touches < 250) monkey.touch();
    game.driver.settle();
    ASSERT_THAT(troubles(game.driver), testing::IsEmpty()) << "round " << round << monkey.trail;
    touches += monkey.touches;
  }
  RecordProperty("touches", touches);
}

TEST_P(RandomPlay, LeavesNoDeadEnd) {
  const int rounds = share(size(70, 1'000));
  for (int round = 0; round < rounds; ++round) {
    Dice dice(round);
    Game game(route, dice.among(saves));
    // Leaving is ruled out, so the game is still in its stage when the player restarts it.
    Monkey monkey(game.driver, dice, false);
    monkey.interrupt(game.player);
    for (int left = dice.below(120); left > 0; --left) monkey.touch();
    // A random wait instead of settle, so the restart can come in the middle of an animation.
    game.driver.step(dice.below(48));
    ASSERT_THAT(troubles(game.driver), testing::IsEmpty()) << "round " << round << monkey.trail;
    game.player.restart();
    ASSERT_NO_THROW(game.player.finish()) << "round " << round << monkey.trail;
  }
  RecordProperty("rounds", rounds);
}

bool leadsOn(const Name& button) {
  static const Names ways{"閉じる",         "セリフ",       "btn_ed",    "透明_ゲームオーバー",    "透明_オールクリア",
                          "透明_exp_clear", "透明_閉じる3", "透明_見る", "透明_15_dai_up_neji_yes"};
  return std::ranges::any_of(ways, [&](const Name& way) { return button.starts_with(way); });
}

TEST_P(RandomPlay, NeverLeavesAViewWithoutAWayOut) {
  for (int round = 0; round < share(size(70, 3'000)); ++round) {
    Dice dice(round);
    Game game(route, dice.among(saves));
    Monkey monkey(game.driver, dice, false);
    monkey.interrupt(game.player);
    for (int left = dice.below(12); left > 0; --left) monkey.touch();
    // While something still moves a way out may be missing for a moment, so the view is judged at
    // rest.
    game.driver.settle();

    const drive::Situation now = game.driver.situation();
    // A close-up under a full screen is left out, since the screen then decides what can be
    // tapped.
    if (!now.closeup.empty() && now.screen.empty()) {
      ASSERT_TRUE(std::ranges::any_of(now.tappable, leadsOn)) << now.closeup << " in round " << round << monkey.trail;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(0, 16),
                         [](const auto& stage) { return "st" + std::to_string(stage.param); });

}  // namespace
}  // namespace campaign
