#pragma once

#include "platform/core/per_run.h"

// Stand-ins for the SDKs of the two advertising networks. They contact nobody, draw cards of their own, and raise their
// events in later frames.
namespace platform::adsdk {

// What goes wrong. Only tests change this.
struct Conditions {
  bool loadsFail = false;
  bool playsFail = false;
  bool videosAreQuit = false;  // As by a player who leaves before the reward.
};

inline PerRun<Conditions> conditions;

}  // namespace platform::adsdk
