// Plays a stage's route and writes what the player would see, for contact sheets.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "framework/tap_effect.h"
#include "platform/ui/screen.h"
#include "tests/playthrough/player.h"

namespace {

using namespace playthrough;

// Keeps a reference to the driver, so the Game it belongs to has to outlive it. Two screens count
// as the same picture when they draw the same set of sprites, wherever these stand.
class Camera {
 public:
  // A camera that is not `forgetful` shoots a picture only the first time it appears; a forgetful one shoots every
  // change, so that a sequence which shows a picture twice can be followed.
  Camera(drive::Driver& driver, std::filesystem::path folder, bool forgetful = false)
      : driver_(driver), folder_(std::move(folder)), forgetful_(forgetful) {
    std::filesystem::create_directories(folder_);
  }

  void shoot(const Name& caption) {
    removeTapEffect();
    // Counting up first makes the first file 001. A new camera starts over, so two of them should
    // not share a folder.
    driver_.shot(folder_ / fmt::format("{:03}-{}.png", ++count_, caption));
  }

  // Shoots each picture that the stage has not shown before, but not the single turns of a dial or typed letters.
  void watch() {
    // This comes before the draw list is read, or the effect of a tap would pass for a new
    // picture. shoot() does it again for callers that don't come through here.
    removeTapEffect();
    std::set<const platform::Picture*> pictures;
    for (const auto& item : platform::drawList()) {
      // Whatever begins at or below the item strip is left out, so a change in the strip alone is
      // no new picture.
      if (item.rect.y < kItemStripTop && item.sprite) pictures.insert(item.sprite.get());
    }
    const drive::Situation now = driver_.situation();
    const Name view = !now.screen.empty() ? now.screen : !now.closeup.empty() ? now.closeup : now.room;
    // After a push at frame 100, frames 100 to 102 count as turned and 103 no longer does.
    const bool turned = !driver_.events().empty() && driver_.events().back().text == "push" &&
                        driver_.events().back().frame + 2 >= driver_.frame();
    // insert() records the set even if the shot is then held back, so a picture first seen during
    // a turn counts as shown.
    const bool changed = forgetful_ ? pictures != last_ : shown_.insert(pictures).second;
    last_ = pictures;
    if (!view.empty() && changed && !turned) shoot(view);
  }

 private:
  static constexpr float kItemStripTop = 916;

  void removeTapEffect() {
    for (const auto* effect : driver_.engine().all<tapeffect>()) effect->object().destroy();
  }

  drive::Driver& driver_;
  std::filesystem::path folder_;
  bool forgetful_;
  std::set<std::set<const platform::Picture*>> shown_;
  std::set<const platform::Picture*> last_;
  int count_ = 0;
};

void shootRoute(const Route& route, const std::filesystem::path& folder, bool everyChange) {
  Game game(route);
  Camera camera(game.driver, folder, everyChange);
  game.player.afterFrame = [&] { camera.watch(); };
  // The hook runs after a frame, so the opening picture needs a call of its own.
  camera.watch();
  game.player.finish();
}

void shootDeaths(const Route& route, const std::filesystem::path& folder) {
  int count = 0;
  for (const Death& death : route.deaths) {
    // Each death gets a fresh game and a folder of its own, 01, 02 and so on in the order of the
    // route.
    Game game(route);
    Camera camera(game.driver, folder / fmt::format("{:02}", ++count));
    game.player.playUntil(death.detour.after, death.detour.skipping);
    game.player.walkTo(death.detour.room);
    // Hooked up after the walk, so that the way to the room is not shot.
    game.player.afterFrame = [&] { camera.watch(); };
    game.player.perform(death.detour.touches);
  }
}

void shootReachable(const Route& route, const Name& after, const std::filesystem::path& folder) {
  Game game(route);
  Camera camera(game.driver, folder);
  game.player.playUntil(after);
  game.player.restart();
  // Calls shoot() and not watch(), so a view is shot even if it draws the same pictures as
  // another.
  game.player.lookAround([&](const Name& view) { camera.shoot(view); });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Writes the pictures of a stage's route as numbered PNG files.");
  int stage = 0;
  std::string folder, after;
  bool deaths = false, everyChange = false;
  app.add_option("stage", stage, "0 to 15")->required();
  app.add_option("folder", folder)->required();
  app.add_flag("--deaths", deaths, "Every fatal path instead, a folder each");
  app.add_flag("--every-change", everyChange,
               "Along the route, also pictures seen before, whenever the screen changes");
  const auto* reachable =
      app.add_option("--after", after, "Every view within reach after that flag and a reload instead");
  // --deaths wins over --after, and --every-change matters when neither is given. The option
  // converts to true when it was given on the command line.
  try {
    app.parse(argc, argv);
    if (deaths) {
      shootDeaths(routeOf(stage), folder);
    } else if (*reachable) {
      shootReachable(routeOf(stage), after, folder);
    } else {
      shootRoute(routeOf(stage), folder, everyChange);
    }
  } catch (const CLI::ParseError& failure) {
    return app.exit(failure);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
