/*
 * Declares the stage whose setup binds every tap and then restores the stored progress.
 */
#pragma once

#include "stages/stage.h"

namespace stages {

// Stage 3: the way out of a castle town that is watched by ninjas.
class st3 : public Stage {
 public:
  st3() : Stage(3, "02up_2") {}

 private:
  // Shared by the restore code that starts the music and the ending that stops it, so both name
  // the same track.
  static constexpr const char* kMusic = "bgm_grandpa";

  void setup() override;
  void 画面描画();
  void restoreOuterGrounds();
  void restoreStorehouseLane();
  void restoreWayOut();

  void bindRooms();
  void bindItems();
  void bindLocks();
  void bindEvents();
  void bindGateTraps();
  void bindGardenTraps();
  void bindCourtTraps();
  void bindLaneTraps();
  void bindStableTraps();
  // Both traps must sit on the same spot, since only that of the bare one is bound.
  void bindArmedTrap(const Name& weapon, const Trap& armed, const Trap& bare);

  void onTap透明_ex03_right_4();
  Routine onTap透明_ex01_box_open();
  Routine onTap透明_ex01_box_itm_1();
  Routine onTap透明_ex_04_bomb_1();

  Routine onTap透明_ex03_up_key();
  Routine onTap透明_ex_07_room_box_4();
  Routine onTap透明_ex_02_room_tansu_right_2();
  Routine turnKey(Name inserted, Name turned);
  Routine reachHome();
  Routine reachDeadEnd();
  void onTap透明_オールクリア_end();

  Routine onTap透明_ex_03_cannon_itm_2();
  Routine onTap透明_ex_03_cannon_itm_3();
  Routine launch(Names atCatapult, Names overGate);
  Routine onTap透明_ex_05_kage_置く();
  Routine onTap透明_ex_05_dog_s_ani02();
  Routine onTap透明_ex_05_dog_s_ani04();
  // These three aren't bound directly: a trap's tap runs them when the right item is held, and
  // otherwise springs the trap.
  Routine dropPot();
  Routine dropVase();
  Routine feedHorse();
};

}  // namespace stages
