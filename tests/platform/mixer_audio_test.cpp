/*
 * Plays Ogg data from an in-memory shelf through SDL_mixer and checks what comes out. The mixer
 * tests pick an SDL driver through the environment and then open the device, while the looping
 * test reads decoded frames straight from a Track. Results are judged by SDL_mixer's own state, by
 * samples or by the warnings the bench has gathered.
 */
#include "platform/audio/mixer_audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/audio/track.h"
#include "tests/support/bench.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Mixer : public testing::Test {
 protected:
  Mixer() {
    const std::string tone = (std::ostringstream() << std::ifstream(VELTRAN_FIXTURES "/tone.ogg").rdbuf()).str();
    bench.shelf.files = {{"sounds/tune.ogg", tone}, {"sounds/beep.ogg", tone}, {"sounds/noise.ogg", "no sound at all"}};
  }

  void open(const char* driver) {
    // SDL reads this variable when its audio starts, so it has to be set before open().
    setenv("SDL_AUDIODRIVER", driver, 1);
    audio.open();
  }

  support::Bench bench;
  platform::MixerAudio audio{bench.shelf};
};

TEST_F(Mixer, MusicAskedForBeforeOpeningGoesOnWhileEffectsEnd) {
  audio.playMusic("tune");
  open("dummy");
  for (int i = 0; i < 30; ++i) audio.playEffect("beep");
  while (Mix_Playing(-1) > 0) std::this_thread::sleep_for(10ms);
  std::this_thread::sleep_for(200ms);
  // The hook data is non-null while music is hooked into SDL_mixer, so it tells whether the tune
  // outlived the effects.
  EXPECT_TRUE(Mix_GetMusicHookData());
  // Stopping a track that is not the current one must leave the current one running.
  audio.stopMusic("another");
  EXPECT_TRUE(Mix_GetMusicHookData());
  audio.stopMusic("tune");
  EXPECT_FALSE(Mix_GetMusicHookData());

  audio.playEffect("noise");
  EXPECT_THAT(bench.warnings, ElementsAre(HasSubstr("noise")));
}

TEST_F(Mixer, ATrackLoopsWithoutAGap) {
  constexpr std::size_t kLength = 13230;
  platform::Track track(bench.shelf.files.at("sounds/tune.ogg"));
  std::vector<platform::Track::Frame> frames(2 * kLength);
  const auto hear = [&](std::size_t round) {
    std::vector<int> samples;
    for (const auto& [left, right] : std::span(frames).subspan(round * kLength, kLength))
      samples.push_back(left + right);
    return samples;
  };
  // Until it is all decoded, the second round is silent.
  for (int tries = 0; tries < 1000 && std::ranges::max(hear(1)) < 1000; ++tries) {
    std::this_thread::sleep_for(10ms);
    // The buffer holds two rounds, so frames i and i + 13230 must agree wherever in the track the
    // buffer begins.
    track.play(frames);
  }
  EXPECT_GE(std::ranges::max(hear(1)), 1000);
  EXPECT_EQ(hear(0), hear(1));
}

TEST_F(Mixer, WithoutADeviceThereIsOneWarningAndSilence) {
  open("none");
  audio.playMusic("tune");
  audio.playEffect("beep");
  audio.setPaused(true);
  audio.stopEffect("beep");
  audio.stopMusic("tune");
  // The five calls after the failed open must add no warning of their own.
  EXPECT_THAT(bench.warnings, ElementsAre(HasSubstr("no audio device")));
}

}  // namespace
