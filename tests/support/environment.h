/*
 * Provides a fixture with the environment scene ready on a bench, and a reader for fixture files.
 * The constructor registers the components and puts the scenes on the shelf. A test calls serve
 * first if it needs settings, then loadEnvironment adds the scene to the running engine.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "ads/ad.h"
#include "framework/crypt.h"
#include "framework/game_env.h"
#include "framework/game_stat.h"
#include "tests/support/bench.h"

namespace support {

// A file that cannot be opened gives an empty string and no error.
inline std::string fixture(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(VELTRAN_FIXTURES "/" + path).rdbuf();
  return text.str();
}

// A bench that holds the environment scene and an empty scene named "other".
class Environment : public testing::Test, public Bench {
 protected:
  using GameEnv = com::quorbel::GameEnv;

  // The component table is completed before Bench is constructed, because that constructor already
  // launches the engine with it.
  explicit Environment(platform::ComponentTable more = {}) : Bench(withEnvironment(std::move(more))) {
    GameEnv::configureAdvertising = &com::quorbel::ad::Ad::takeSettings;
    shelf.scenes.push_back(
        {GameEnv::kSceneName, {{.name = "GameEnv", .components = {"GameEnv", "GameStat", "Ad", "AudioController"}}}});
    shelf.scenes.push_back({"other"});
  }

  void loadEnvironment() {
    engine().addScene(GameEnv::kSceneName);
    step();
  }

  void serve(const std::string& settings) { server.answers["/tavirello/c.php"] = Crypt::Encrypt(settings); }

 private:
  static platform::ComponentTable withEnvironment(platform::ComponentTable table) {
    using platform::makeComponent;
    // insert keeps entries that are already there, so a test can pass its own component under one
    // of these names and it wins.
    table.insert({{"GameEnv", makeComponent<GameEnv>},
                  {"GameStat", makeComponent<com::quorbel::adv::GameStat>},
                  {"Ad", makeComponent<com::quorbel::ad::Ad>},
                  {"AudioController", makeComponent<platform::AudioController>}});
    return table;
  }
};

}  // namespace support
