/*
 * Plays the routes one after the other with a single driver, so each stage begins from the screen
 * and save that the one before left. For each route it lets the game rest, taps its way into the
 * stage, makes sure that nothing there is solved or carried yet, and then has a Player finish it.
 */
#include "tests/playthrough/journey.h"

#include <algorithm>

#include "tests/playthrough/player.h"

namespace playthrough {
namespace {

// From wherever the stage before has ended.
Touches wayInto(const Name& scene, const drive::Situation& now) {
  // No touches are needed when the game is already in the stage.
  if (now.scene == scene) return {};
  if (now.screen == "Title") return {tap("newgame", "YES")};
  if (now.screen == "ジョイント待ちview") return {tap("ジョイント表示", "Nextinジョイント")};
  return {tap("ホームボタンinオールクリア", "continue", "HELPボタン", "selectinメニュー", scene)};
}

}  // namespace

void playJourney(drive::Driver& driver, const std::function<void()>& afterFrame) {
  for (const Route& route : routes()) {
    const Name scene = "st" + std::to_string(route.stage);
    Player player(driver, route);
    // Set before the first settle(), so the callback sees those frames too.
    player.afterFrame = afterFrame;
    player.settle();
    player.perform(wayInto(scene, driver.situation()));

    const drive::Situation start = driver.situation();
    // One stored flag of the route is enough to show that the save has already been in this stage.
    const bool begun = std::ranges::any_of(route.legs, [&](const Leg& leg) { return player.stored(leg.stores); });
    if (start.scene != scene || begun || !start.items.empty()) throw drive::Failure(scene + " did not start unsolved");
    player.finish();
  }
}

}  // namespace playthrough
