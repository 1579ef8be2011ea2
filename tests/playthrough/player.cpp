/*
 * Plays a stage by its route, a list of legs that each name a room, touches and perhaps a flag to
 * be stored. Stored flags decide what is still to do, so play can resume after a relaunch at any
 * point. Each leg walks to its room over the passages open at that time, and each touch is
 * followed by settle(), which runs frames until the game rests. It also reads the log, so trouble
 * there surfaces as a Failure at the touch that caused it.
 */
#include "tests/playthrough/player.h"

#include <algorithm>
#include <deque>

#include "stages/stage.h"
#include "stages/template/stage_flags.h"

namespace playthrough {
namespace {

using drive::Failure;

constexpr int kLongestAnimation = 120 * drive::Driver::kFramesPerSecond;
// A dial that has not shown the wanted picture after this many taps is given up.
constexpr int kMostDialStates = 12;

Name sceneOf(const Route& route) { return "st" + std::to_string(route.stage); }

drive::Options openedIn(const Route& route, drive::Options options) {
  // The route decides the scene, whatever the caller's options say.
  options.scene = sceneOf(route);
  return options;
}

}  // namespace

Game::Game(const Route& route, drive::Options options)
    : driver(openedIn(route, std::move(options))), player(driver, route) {
  // Tests get a game that is already at rest.
  player.settle();
}

bool Player::stored(const Name& flag) const { return stages::readFlag(route_.stage, flag); }

bool Player::ended() const {
  const drive::Situation now = driver_.situation();
  // A stage is over when the game has moved to another scene or shows one of these two screens.
  return now.scene != sceneOf(route_) || now.screen == "オールクリアview" || now.screen == "ジョイント待ちview";
}

void Player::restart() {
  driver_.relaunch(sceneOf(route_));
  settle();
}

// A leg without a flag counts as done once the next flag after it is stored. With legs storing "",
// "" and "x", all three hang on "x". Legs after the last flag are never done and are played each
// time they are reached.
bool Player::isDone(std::size_t leg) const {
  for (; leg < route_.legs.size(); ++leg) {
    if (!route_.legs[leg].stores.empty()) return stored(route_.legs[leg].stores);
  }
  return false;
}

// Leaves out two entries, so a change in them does not count as a save.
std::map<Name, Name> Player::progress() const {
  auto state = driver_.state();
  state.erase("ステージ");
  state.erase("最終クリア");
  return state;
}

void Player::finish(Restart restarts) {
  for (std::size_t next = 0; next < route_.legs.size();) {
    // The index moves on here, which is why the leg is read at next - 1.
    if (isDone(next++)) continue;
    const Leg& leg = route_.legs[next - 1];
    // A leg without a flag must not cause this restart: it would still count as not done, be
    // played again and restart forever.
    bool again = restarts == Restart::AfterEachStep && !leg.stores.empty();
    // settle() compares against this and throws Saved as soon as anything differs, which may be in
    // the middle of the leg.
    if (restarts == Restart::AtEachSave) watched_ = progress();
    try {
      play(leg);
    } catch (Saved) {
      again = true;
    }
    // Must be cleared before restart(), whose own settle() would otherwise see the old difference
    // and throw outside the try.
    watched_.reset();
    if (again) {
      restart();
      // Starts over from the first leg, so those without a flag are repeated if the flag they lead
      // to was not stored before the relaunch.
      next = 0;
    }
  }
  if (!ended()) throw Failure("the route is over, but the stage is not");
}

// Plays open legs in order and stops as soon as the flag is stored. Legs whose flag is listed in
// `skipping` are left out, and an empty flag asks for nothing.
void Player::playUntil(const Name& flag, const Names& skipping) {
  if (flag.empty()) return;
  for (std::size_t i = 0; i < route_.legs.size() && !stored(flag); ++i) {
    if (!isDone(i) && !std::ranges::count(skipping, route_.legs[i].stores)) play(route_.legs[i]);
  }
  if (!stored(flag)) throw Failure("the route never stores " + flag);
}

void Player::take(const Detour& detour) {
  playUntil(detour.after, detour.skipping);
  // This leg has no flag, so play() does not check for one afterwards.
  play({detour.room, detour.touches});
}

void Player::play(const Leg& leg) {
  // Adds the leg and the place to a Failure. Saved is not caught here and goes on to finish().
  try {
    if (beforeLeg) beforeLeg(leg);
    if (!leg.room.empty()) walkTo(leg.room);
    perform(leg.touches);
    if (!leg.stores.empty() && !stored(leg.stores)) throw Failure("its flag was not stored");
  } catch (const Failure& failure) {
    const drive::Situation now = driver_.situation();
    throw Failure("the leg in " + leg.room + " towards [" + leg.stores + "] failed at " + now.room + "/" + now.closeup +
                  ": " + failure.what());
  }
}

void Player::perform(const Touches& touches) {
  for (const Touch& touch : touches) make(touch);
}

void Player::make(const Touch& touch) {
  using enum Touch::Kind;
  if (touch.kind == Use || touch.kind == Inspect) select(touch.subjects.front());
  if (touch.kind == Inspect) {
    // Choosing the item that is already selected opens it for a closer look.
    driver_.item(driver_.situation().selected);
    settle();
  }
  for (std::size_t i = 0; i < touch.spots.size(); ++i) {
    if (touch.kind == Turn || touch.kind == Clear) {
      // Spots and pictures are paired by position. Turn waits for the picture to appear, Clear for
      // it to vanish.
      turnUntil(touch.spots[i], touch.subjects.at(i), touch.kind == Turn);
    } else {
      tapOut(touch.spots[i]);
    }
  }
}

void Player::tapOut(const Name& spot) {
  driver_.tap(spot);
  settle();
  for (const char* button : {"セリフ送りボタン", "セリフ閉じるボタン"}) {
    // Calls itself until neither button is left, so a speech of several pages is read to its end
    // within one touch.
    if (driver_.canTap(button)) return tapOut(button);
  }
}

void Player::select(const Name& item) {
  // Choosing it again would open the item instead of selecting it.
  if (driver_.situation().selected == "z_itm_" + item) return;
  driver_.item("z_itm_" + item);
  settle();
}

void Player::turnUntil(const Name& spot, const Name& picture, bool shown) {
  // Looks before tapping, so a dial that is already right is not touched.
  for (int turns = 0; driver_.object(picture).shown != shown; ++turns) {
    if (turns == kMostDialStates) throw Failure(spot + " never turns to " + picture);
    tapOut(spot);
  }
}

void Player::settle() {
  // The checks come before the first step, so they also cover the state on arrival. Two idle
  // frames in a row are required, as a single one may fall between two animations: a resting game
  // takes just one step.
  for (int frames = 0, quiet = 0;; ++frames) {
    checkLog();
    if (afterFrame) afterFrame();
    if (watched_ && progress() != *watched_) throw Saved{};
    quiet = driver_.engine().idle() ? quiet + 1 : 0;
    if (quiet == 2) break;
    if (frames == kLongestAnimation) throw Failure("the game does not come to rest");
    driver_.step();
  }
  const drive::Situation now = driver_.situation();
  // Both sets keep growing over all calls, so a test can ask afterwards what was within reach.
  reached.insert(now.tappable.begin(), now.tappable.end());
  if (!now.hint.empty()) hints.insert(now.hint);
}

void Player::checkLog() {
  const auto& events = driver_.events();
  // The test may have taken the events meanwhile.
  if (eventsRead_ > events.size()) eventsRead_ = 0;
  // Goes on from where the last call stopped, so events already found harmless are not judged
  // again.
  for (; eventsRead_ < events.size(); ++eventsRead_) {
    const auto& [frame, kind, text] = events[eventsRead_];
    const bool trouble = kind == drive::Event::Kind::Error || kind == drive::Event::Kind::Warning;
    // The text that is matched here counts as trouble whatever kind of event carries it.
    if (trouble || text.starts_with("存在しないGameView")) throw Failure("the log says: " + text);
  }
}

void Player::closeEverything() {
  // Speech is read away first, then close-ups are closed one by one until none is open and no
  // close button can be tapped.
  for (const char* button : {"セリフ送りボタン", "セリフ閉じるボタン"}) {
    if (driver_.canTap(button)) tapOut(button);
  }
  while (!driver_.situation().closeup.empty() || driver_.canTap("閉じるボタン")) tapOut("閉じるボタン");
}

// Searches breadth first, so the way found has the fewest passages. `known` holds the way to each
// room and also marks it as visited. Being there already gives an empty way, while nullopt means
// that no way is open.
std::optional<std::vector<const Passage*>> Player::way(const Name& from, const Name& to) const {
  std::map<Name, std::vector<const Passage*>> known{{from, {}}};
  for (std::deque<Name> frontier{from}; !frontier.empty(); frontier.pop_front()) {
    const Name here = frontier.front();
    if (here == to) return known[here];
    for (const Passage& passage : route_.map) {
      // A passage is open from when its `needs` flag is stored until its `until` flag is; an empty
      // name sets no condition.
      const bool open =
          (passage.needs.empty() || stored(passage.needs)) && (passage.until.empty() || !stored(passage.until));
      if (passage.from != here || !open || known.contains(passage.to)) continue;
      (known[passage.to] = known[here]).push_back(&passage);
      frontier.push_back(passage.to);
    }
  }
  return std::nullopt;
}

void Player::walkTo(const Name& room) {
  closeEverything();
  const auto passages = way(driver_.situation().room, room);
  if (!passages) throw Failure("no open way leads to " + room);
  for (const Passage* passage : *passages) {
    perform(passage->touches);
    closeEverything();
    // Checked after every passage, so a wrong turn is reported where it happens and not at the end
    // of the way.
    if (driver_.situation().room != passage->to)
      throw Failure("the way from " + passage->from + " missed " + passage->to);
  }
}

void Player::lookInto(const Names& path, std::set<Name>& visited, const std::function<void(const Name&)>& seen) {
  const drive::Situation here = driver_.situation();
  const Name view = here.closeup.empty() ? here.room : here.closeup;
  // Views seen before end the recursion, so close-ups that lead to each other cannot loop.
  if (!visited.insert(view).second) return;
  if (seen) seen(view);
  const stages::Stage& stage = *driver_.engine().all<stages::Stage>().front();
  for (const Name& spot : here.tappable) {
    // Other spots could change the stage, so they are left alone.
    if (!stage.onlyOpensCloseUp(spot)) continue;
    // The recursion below leaves its own close-up open. Going back means closing everything and
    // tapping the path again: with a path of "a", the spot "a" is tapped before the next one
    // inside it.
    if (driver_.situation().closeup != here.closeup) {
      walkTo(here.room);
      make(tap(path));
    }
    tapOut(spot);
    lookInto(names(path, spot), visited, seen);
  }
}

void Player::lookAround(const std::function<void(const Name&)>& seen) {
  std::set<Name> visited;
  const Name start = driver_.situation().room;
  Names rooms{start};
  for (const Passage& passage : route_.map) rooms.push_back(passage.to);
  for (const Name& room : rooms) {
    // A room must be reachable and have a way back, or the tour would be stuck there.
    if (visited.contains(room) || !way(start, room) || !way(room, start)) continue;
    walkTo(room);
    lookInto({}, visited, seen);
  }
  walkTo(start);
  for (const Name& id : driver_.situation().items) {
    // inspect() takes the bare name, because select() puts the prefix back in front.
    make(inspect(id.substr(std::string_view("z_itm_").size())));
    if (seen) seen(id);
    closeEverything();
  }
}

}  // namespace playthrough
