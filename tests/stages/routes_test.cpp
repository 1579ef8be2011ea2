// What must hold for every escape stage, checked on its route.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "flow/hint.h"
#include "flow/kyakuhon_manager.h"
#include "stages/stage.h"
#include "stages/template/echo.h"
#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The texts in the stage's sources, but for includes, comments and patterns.
std::set<Name> textsInScript(int stage) {
  std::set<Name> texts;
  const std::regex quoted(R"re("([^"]*)")re");
  for (const auto& file : std::filesystem::directory_iterator(VELTRAN_SOURCES "/stages/st" + std::to_string(stage))) {
    std::ifstream source(file.path());
    for (std::string line; std::getline(source, line);) {
      if (line.starts_with("#")) continue;
      // Without a comment, find gives npos and substr keeps the whole line.
      line = line.substr(0, line.find("//"));
      for (std::sregex_iterator match(line.begin(), line.end(), quoted), end; match != end; ++match) {
        // A text with a brace is a pattern that gets its numbers at run time, so it names nothing
        // as it stands.
        if (match->str(1).find('{') == Name::npos) texts.insert(match->str(1));
      }
    }
  }
  return texts;
}

// The parameter is the stage number, so each test below runs once for every stage in the range at
// the end of the file.
struct EscapeStage : testing::TestWithParam<int> {
  const Route& route = routeOf(GetParam());
};

TEST_P(EscapeStage, IsPlayedToItsEnd) {
  Game game(route);
  game.player.finish();
  EXPECT_EQ(game.driver.state()["最終クリア"], route.stage == 0 ? "3" : std::to_string(route.stage));
}

TEST_P(EscapeStage, IsPlayedWithARestartAfterEachStep) { Game(route).player.finish(Restart::AfterEachStep); }

TEST_P(EscapeStage, IsPlayedWithARestartAtEachSave) { Game(route).player.finish(Restart::AtEachSave); }

TEST_P(EscapeStage, EachDeathWritesItsCheckpointAndTheStageCanStillBeFinished) {
  for (const Death& death : route.deaths) {
    SCOPED_TRACE("after [" + death.detour.after + "] at " + death.detour.touches.back().spots.back());
    // Every death gets a new game, since each one is then played on to the end of the stage.
    Game game(route);
    std::set<Name> locksInReach;
    game.player.playUntil(death.detour.after, death.detour.skipping);
    // Set only after the way to the death has been played, so that just the frames of the detour
    // are watched.
    game.player.afterFrame = [&] {
      const drive::Situation now = game.driver.situation();
      // While the close button can be tapped the hero is still free to act. What is left are the
      // frames in which a close-up is held open, and there no lock input may be within reach.
      if (now.closeup.empty() || game.driver.canTap("閉じるボタン")) return;
      for (const Name& spot : now.tappable) {
        if (spot.starts_with("透明_lock_input")) locksInReach.insert(spot);
      }
    };
    game.player.take(death.detour);
    // The frames after the death, up to the end of the stage, are not to be judged by this rule.
    game.player.afterFrame = nullptr;
    EXPECT_THAT(locksInReach, IsEmpty()) << "a lock can be opened while the death plays";
    EXPECT_THAT(game.driver.situation().tappable, testing::ElementsAre(death.gameOverSpot));

    // Whole maps are compared below, so a checkpoint too many fails as well as a missing one, and
    // so does one that is stored with the wrong value.
    std::map<Name, bool> written;
    for (const auto& [key, value] : game.driver.state()) {
      if (key.starts_with("ex") && key.ends_with("_err")) written[key] = value == "true";
    }
    EXPECT_EQ(written, death.checkpoints);

    game.player.perform({tap(death.gameOverSpot, "リトライ_2")});
    EXPECT_FALSE(game.driver.state().contains("最終クリア"));
    EXPECT_EQ(game.driver.situation().room, death.restartRoom);
    Names ids;
    for (const Name& item : death.items) ids.push_back("z_itm_" + item);
    EXPECT_THAT(game.driver.situation().items, UnorderedElementsAreArray(ids));
    game.player.finish();
  }
}

TEST_P(EscapeStage, EveryBoundHotSpotComesWithinReach) {
  // Starts as all the spots that the stage binds, and shrinks by what each player reached. What
  // remains at the end must be exactly the route's list of unreachable spots, so a listed spot
  // that does come within reach fails too.
  std::set<Name> missed;
  const auto tickOff = [&](const Player& player) {
    for (const Name& spot : player.reached) missed.erase(spot);
  };
  {
    Game game(route);
    const Names bound = game.driver.engine().all<stages::Stage>().front()->boundSpots();
    missed = {bound.begin(), bound.end()};
    for (const Leg& leg : route.legs) {
      // The game can only be stopped at a leg that stores something, because playUntil is told
      // where to stop by the stored name.
      if (leg.stores.empty()) continue;
      game.player.playUntil(leg.stores);
      if (!std::ranges::any_of(route.map,
                               [&](const Passage& way) { return way.from == game.driver.situation().room; })) {
        continue;
      }
      game.player.lookAround();
      // Looking around may end in another room, so the route goes on from a relaunch.
      game.player.restart();
    }
    game.player.finish();
    tickOff(game.player);
  }
  // Some spots come within reach only off the main route, so the side trips and the deaths are
  // played too, each in its own game.
  std::vector<Detour> detours = route.detours;
  for (const Death& death : route.deaths) detours.push_back(death.detour);
  for (const Detour& detour : detours) {
    Game game(route);
    game.player.take(detour);
    tickOff(game.player);
  }
  EXPECT_THAT(missed, UnorderedElementsAreArray(route.unreachable));
}

TEST_P(EscapeStage, EverythingThatTheScriptNamesExists) {
  Game game(route);
  const platform::Resources& resources = game.driver.engine().resources();
  // One long string that is searched for each text, so a text is known when it occurs anywhere in
  // it, also as a part of a longer name.
  Name known = kyakuhonManager::_instance->ToString() + " 02_up 02up_ex 02up_2 02up_5 02up_6 オープニング終了 ステージ";
  known += " ALLFORCATS hit 起動後インターステシャル";
  for (const drive::ObjectInfo& object : game.driver.objects()) known += " " + object.name;

  const std::regex hintName("[1-6]0\\d\\d"), flag(".*(入力成功|_err)|itm_.*"), digits("\\d+");
  Names unknown;
  for (const Name& text : textsInScript(route.stage)) {
    // The first digit of a hint's name is the stage number plus one: 1001 belongs to stage 0 and
    // 2005 to stage 1. Such a text must have a hint of its own, for which the fallback does not
    // count.
    if (std::regex_match(text, hintName) && text[0] - '1' == route.stage) {
      if (hint::getヒント1(text) == hint::kFallback) unknown.push_back(text);
    } else if (known.find(text) == Name::npos && !std::regex_match(text, flag) && !std::regex_match(text, digits) &&
               !resources.file("sounds/" + text + ".ogg") && !game.driver.engine().fullSceneName(text) &&
               !game.driver.engine().preferences().has(text)) {
      unknown.push_back(text);
    }
  }
  EXPECT_THAT(unknown, IsEmpty());
}

TEST_P(EscapeStage, EveryHintLevelOnOfferHasItsText) {
  Game game(route);
  // Runs before each leg, so the hint is checked at every point where the player could ask for it.
  // A level whose button is hidden may lack its text.
  game.player.beforeLeg = [&](const Leg&) {
    const Name name = game.driver.situation().hint;
    if (name.empty()) return;
    const std::pair<const char*, Name> levels[] = {{"ヒントボタン", hint::getヒント1(name)},
                                                   {"ヒントボタン2", hint::getヒント2(name)},
                                                   {"ヒントボタン3", hint::getヒント3(name)}};
    for (const auto& [button, text] : levels) {
      if (game.driver.object(button).shown) {
        EXPECT_TRUE(!text.empty() && text != hint::kFallback) << name << button;
      }
    }
  };
  game.player.finish();
  EXPECT_FALSE(game.player.hints.empty());
}

// An item use of the route, with the taps that lead to it from its room.
struct ItemUse {
  // Index into the route's legs.
  std::size_t leg;
  Names approach;
  Name item, spot;
};

std::vector<ItemUse> itemUses(const Route& route) {
  std::vector<ItemUse> uses;
  for (std::size_t i = 0; i < route.legs.size(); ++i) {
    const Leg& leg = route.legs[i];
    // A use is tried by walking to its room and is recognised by what it stores, so legs that lack
    // either are left out.
    if (leg.room.empty() || leg.stores.empty()) continue;
    Names approach;
    for (const Touch& touch : leg.touches) {
      if (touch.kind == Touch::Kind::Use) uses.push_back({i, approach, touch.subjects.front(), touch.spots.front()});
      // Only taps can lead up to a use, so the search ends at the first other touch. For a tap on
      // A followed by an item used on B, the approach is A and the spot B; touches after B are not
      // looked at.
      if (touch.kind != Touch::Kind::Tap) break;
      approach = names(approach, touch.spots);
    }
  }
  return uses;
}

// What a tap brought about.
struct Answer {
  // All false means that the tap was met with silence. The flag for a spent item is set by any
  // change in the list of items.
  bool sound = false, line = false, moved = false, stored = false, spent = false;
};

// One game, played along the route; each use is tried from the save as it stood before its leg, which is put back
// after every try.
struct Probe {
  explicit Probe(const Route& route) : route(route), game(route) {}

  // Plays the route up to the leg of the use, and keeps the save as it is then.
  void reach(const ItemUse& use) {
    // Finds the first leg that the save does not cover. For a use in leg 7 with the last stored
    // step in leg 5, next becomes 6, and leg 6 has to be replayed before each try. The game only
    // plays forward, so uses must be reached in the order of the route.
    next = 0;
    for (std::size_t i = 0; i < use.leg; ++i) {
      if (route.legs[i].stores.empty()) continue;
      game.player.playUntil(route.legs[i].stores);
      next = i + 1;
    }
    saved = game.driver.state();
    until = use.leg;
  }
  // Launches the game again on the kept save, plays the legs since its last stored step, and walks to the use.
  void standBefore() {
    for (const auto& [key, value] : game.driver.state()) {
      const auto old = saved.find(key);
      // Only what differs from the kept save is written back. A key that the save did not have yet
      // is set to false instead of being removed.
      if (old == saved.end() || old->second != value) game.driver.set(key, old == saved.end() ? "false" : old->second);
    }
    // The values are put back behind the running game's back, so it has to be launched again to
    // stand where they say.
    game.player.restart();
    for (std::size_t leg = next; leg < until; ++leg)
      game.player.take({"", route.legs[leg].room, route.legs[leg].touches});
    game.player.walkTo(route.legs[until].room);
  }
  void select(const Name& id) {
    if (game.driver.situation().selected == id) return;
    game.driver.item(id);
    game.player.settle();
  }
  Answer tapWith(const Name& spot) {
    drive::Driver& driver = game.driver;
    const drive::Situation was = driver.situation();
    const auto state = driver.state();
    // Events pile up over the whole game, so only those past this count belong to the tap.
    const std::size_t seen = driver.events().size();
    driver.tap(spot);
    game.player.settle();
    const drive::Situation now = driver.situation();
    return {.sound = std::any_of(driver.events().begin() + static_cast<std::ptrdiff_t>(seen), driver.events().end(),
                                 [](const drive::Event& event) { return event.kind == drive::Event::Kind::Sound; }),
            .line = driver.canTap("セリフ送りボタン") || driver.canTap("セリフ閉じるボタン"),
            .moved = now.closeup != was.closeup || now.room != was.room,
            .stored = driver.state() != state,
            .spent = now.items != was.items};
  }

  const Route& route;
  Game game;
  // The legs from next up to, but not including, until store nothing and are replayed after each
  // relaunch.
  std::size_t next = 0, until = 0;
  std::map<Name, Name> saved;
};

// Wherever the route uses an item, the way there is tried with that item in hand and the use with every other item
// held at that moment.
TEST_P(EscapeStage, AnItemShownToWhatTakesItIsUsedOrRefusedButNeverMetWithSilence) {
  const std::vector<ItemUse> uses = itemUses(route);
  Probe probe(route);
  for (const ItemUse& use : uses) {
    const Name id = "z_itm_" + use.item;
    probe.reach(use);
    probe.standBefore();
    const Names held = probe.game.driver.situation().items;
    probe.select(id);
    bool used = false;
    // The item is held from the first tap on. A spot on the way may already take it, which ends
    // the walk; otherwise that spot must at least open the next view.
    for (const Name& spot : names(use.approach, use.spot)) {
      const Answer answer = probe.tapWith(spot);
      used = answer.stored;
      if (used) break;
      EXPECT_TRUE(answer.moved) << spot << " neither takes " << id << " nor opens the close-up that does";
    }
    EXPECT_TRUE(used) << use.spot << " never takes " << id;
    for (const Name& other : held) {
      const auto takesItToo = [&](const ItemUse& each) {
        return each.spot == use.spot && "z_itm_" + each.item == other;
      };
      // An item that the route itself uses on this spot at another time is no wrong item here.
      if (other == id || std::ranges::any_of(uses, takesItToo)) continue;
      // A try may change the state or leave another view open, so each one starts from the save
      // again.
      probe.standBefore();
      probe.select(other);
      probe.game.player.perform({tap(use.approach)});
      const Answer answer = probe.tapWith(use.spot);
      EXPECT_TRUE(answer.sound || answer.line || answer.stored) << use.spot << " meets " << other << " with silence";
      EXPECT_FALSE(answer.spent) << use.spot << " takes " << other;
    }
    // Undoes the last try, so that the next reach plays on from a state that the route knows.
    probe.standBefore();
  }
}

// A room's echo of a close-up changes in the very frame that the close-up does, also when an animation changes it.
TEST_P(EscapeStage, NoFrameDrawsAnEchoOutOfStepWithWhatItFollows) {
  std::set<Name> late;
  const auto watch = [&](Game& game) {
    game.player.afterFrame = [&] {
      if (game.driver.situation().room.empty()) return;
      for (const stages::Echo* echo : game.driver.engine().all<stages::Echo>()) {
        // Compares whether the echo is drawn with whether it should be, after the frame is done.
        // Names go into a set, so an echo that lags for many frames is reported once.
        if (echo->object().get<SceneObject>()->get表示可() != echo->wanted()) late.insert(echo->object().name());
      }
    };
  };
  {
    Game game(route);
    watch(game);
    game.player.finish();
  }
  for (const Death& death : route.deaths) {
    Game game(route);
    game.player.playUntil(death.detour.after, death.detour.skipping);
    // The way to the death is left unwatched, as the game above has covered the main route. The
    // retry after the death is watched as well.
    watch(game);
    game.player.take(death.detour);
    game.player.perform({tap(death.gameOverSpot, "リトライ_2")});
  }
  EXPECT_THAT(late, IsEmpty());
}

// The range leaves out its upper end, so the stages are 0 to 5.
INSTANTIATE_TEST_SUITE_P(, EscapeStage, testing::Range(0, 6),
                         [](const auto& stage) { return "st" + std::to_string(stage.param); });

}  // namespace
}  // namespace playthrough
