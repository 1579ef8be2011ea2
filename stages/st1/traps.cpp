/*
 * Turns five guards into traps on the hot-spots around them. A guard who is walked up to shoots at
 * once, while a place he watches first shows the hero being caught and then the same shooting.
 * Watched places become harmless when the guard's goneWhenShown picture is on screen, which the
 * puzzle steps and the restoring code bring about. Each trap carries the checkpoint written on
 * death and the spot for its game-over screen.
 */
#include <utility>

#include "stages/st1/st1.h"

namespace stages {

// Only deaths beyond the second gate clear the flag of room 9.
Checkpoint st1::checkpoint(int room) {
  // checkpoint(3) clears 1 to 8, while checkpoint(5) and checkpoint(7) clear 1 to 9.
  Checkpoint written{room, {1, 2, 3, 4, 5, 6, 7, 8}};
  if (room >= 5) written.clears.push_back(9);
  return written;
}

// A guard notices the hero, aims and fires.
Cut st1::shooting(const Name& guard, const Name& lastFrame) {
  // Three frames of half a second each, with the shot heard on the last. lastFrame is the whole
  // suffix with its underscore, since some guards end on _ani02 and others on _ani01_2.
  return {
      "up_" + guard, 0.5, {{guard + "_ani00", 0.5}, {guard + "_ani01", 0.5}, {guard + lastFrame, 0.5, "gun_gameover"}}};
}

void st1::bindGuards() {
  struct Guard {
    Cut shot;
    Name gameOverSpot;
    int room;
    // Needed by watched. The right-hand hangar guard leaves it empty and is therefore used with
    // inPerson alone.
    Name goneWhenShown;
  };
  const Guard outerGate{shooting("ex_01_mib", "_ani02"), "透明_ゲームオーバー_1", 1, "ex_01_pole_ani07"};
  const Guard innerGate{shooting("ex_03_mib", "_ani02"), "透明_ゲームオーバー_2", 3, "ex_03_obj"};
  const Guard hangarLeft{shooting("ex_05_left_mib", "_ani02"), "透明_ゲームオーバー_51", 5, "ex_05_tower_ani07"};
  const Guard hangarRight{shooting("ex_05_right_mib", "_ani01_2"), "透明_ゲームオーバー_52", 5};
  const Guard paymaster{shooting("ex_07_mib", "_ani01_2"), "透明_ゲームオーバー_7", 7, "ex_07_obj_01"};

  // Walked up to, the first guard is seen to fire half a second before he is heard.
  Guard lateBang = outerGate;
  // The exchange runs before push_back, so back() is still the third beat: its sound moves to a
  // new fourth beat with no picture, and the third falls silent. Only the copy changes, so
  // outerGate keeps its immediate bang for the watched places.
  lateBang.shot.beats.push_back({"", 0.5, std::exchange(lateBang.shot.beats.back().sound, "")});

  const auto inPerson = [](const Name& spot, const Guard& guard) {
    return Trap{.spot = spot,
                .staysOn = true,
                .cuts = {guard.shot},
                .gameOverSpot = guard.gameOverSpot,
                .checkpoint = checkpoint(guard.room)};
  };
  const auto watched = [](const Name& spot, const Name& thing, const Guard& guard, const Names& disarms = {}) {
    const Cut caughtOut{"up_" + thing, 1, {{thing + "_er_ani00", 1}}};
    // The lambda holds its own copy of the picture name, because the guards are locals of this
    // method and the trap is tested after it has returned.
    return Trap{.spot = spot,
                .safe = [picture = guard.goneWhenShown] { return shown(picture); },
                .cuts = {caughtOut, guard.shot},
                .gameOverSpot = guard.gameOverSpot,
                .checkpoint = checkpoint(guard.room),
                .disarms = disarms};
  };
  bindTraps({
      watched("透明_ex01_1", "ex_01_box", outerGate),
      watched("透明_ex01_2", "ex_01_gate", outerGate),
      inPerson("透明_ex01_3", lateBang),
      watched("透明_ex03_1", "ex_03_case", innerGate),
      inPerson("透明_ex03_2", innerGate),
      watched("透明_ex03_3", "ex_03_gate", innerGate),
      inPerson("透明_ex05_1", hangarLeft),
      inPerson("透明_ex05_2", hangarRight),
      watched("透明_ex05_4", "ex_05_gate", hangarLeft),
      inPerson("透明_ex07_1", paymaster),
      watched("透明_ex07_2", "ex_07_box", paymaster, {"透明_lock_input_20"}),
  });
  // The list also holds spots that no trap above uses, such as 61 and 81.
  bindGameOverSpots(names(numbered("透明_ゲームオーバー_{}", 1, 3), "透明_ゲームオーバー_51", "透明_ゲームオーバー_52",
                          "透明_ゲームオーバー_61", "透明_ゲームオーバー_7", "透明_ゲームオーバー_81",
                          "透明_ゲームオーバー_83"));
}

}  // namespace stages
