/*
 * Plays the whole journey with one driver, then checks the last scene, its screen and the stored
 * progress.
 */
#include "tests/playthrough/journey.h"

#include <gtest/gtest.h>

namespace {

TEST(Journey, AllSixteenStagesArePlayedInOneSave) {
  drive::Driver game;
  playthrough::playJourney(game);
  EXPECT_EQ(game.situation().scene, "st15");
  EXPECT_EQ(game.situation().screen, "オールクリアview");
  EXPECT_EQ(game.state()["最終クリア"], "15");
}

}  // namespace
