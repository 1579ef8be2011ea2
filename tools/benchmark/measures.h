#pragma once

#include "tools/benchmark/screen_watch.h"

// Each of these prints its rows of the table.
namespace benchmark {

struct Floor {
  double launchMilliseconds, peakMebibytes;
};

// These start the programs themselves, and watch them from outside.
Floor measureLaunch(const ScreenWatch& screen);
void measureStillScreen(const ScreenWatch& screen);

// These play the game on the driver's stepped clock, all but the last with the real window, sound and save.
void measureWindowedJourney(const Floor& floor);
void measureBathhouseLoad();
void measureDrivenJourney();

}  // namespace benchmark
