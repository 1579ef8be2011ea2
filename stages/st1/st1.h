/*
 * Declares a stage whose hot-spots are bound once by setup and then drive the puzzle through
 * handlers, many of them coroutines that play out over time. Progress is kept as named flags, and
 * the restore methods turn those flags back into pictures, spots and items when the stage is set
 * up again. A new puzzle step therefore needs both a handler and a matching block in the restoring
 * code.
 */
#pragma once

#include "stages/stage.h"

namespace stages {

// The compound in the woods, whose men in black are got rid of one by one on the way to their flying saucer.
class st1 : public Stage {
 public:
  st1() : Stage(1, "02up_ex") {}

 private:
  static constexpr const char* kMusic = "bgm_grandpa_stage2";

  void setup() override;

  // rooms.cpp
  void bindRooms();
  void bindCloseUps();

  // items.cpp
  void bindItems();
  Routine onTap透明_02_house_box_itm_01();
  Routine onTap透明_ex_08_wood_blue();
  Routine onTap透明_ex_08_radio();
  void bindLayOut(const Name& spot, const Name& item, const Names& pictures, const Name& progress,
                  const Name& jingle = "");
  // These three are also called while a stored game is restored, whatever has been collected so
  // far, so they must cope with an incomplete kit.
  void hintOncePitfallKitIsHeld();
  void hintOnceGasKitIsHeld();
  void hintOnceTankKitIsHeld();

  // locks.cpp
  void bindLocks();

  // traps.cpp
  void bindGuards();
  static Checkpoint checkpoint(int room);
  static Cut shooting(const Name& guard, const Name& lastFrame);

  // gate_events.cpp
  void bindGateEvents();
  Routine onTap透明_ex_01_pole();
  Routine onTap透明_ex_03_case_1();
  Routine onTap透明_ex_03_case_up_ani01_1();
  Routine onTap透明_ex_03_case_up_switch_1();
  Routine onTap透明_ex_04_house_carpet();
  Routine onTap透明_ex_04_holl_1();
  Routine onTap透明_ex_04_holl_2();
  Routine onTap透明_ex_04_holl_bucket();
  Routine firecrackersGoOff();
  Routine guardFallsIn();
  // The name is taken by value because a coroutine that suspends can outlive a temporary passed by
  // reference. The same goes for the arguments of oneAtATime and caughtAtTheTank.
  Routine caughtAtThePit(Name visit);

  // gas_events.cpp
  void bindGasEvents();
  Routine onTap透明_ex_06_gas_up();
  Routine onTap透明_ex_06_wall_fuse_up();
  Routine soundTheAlarm();
  Routine gasExplodes();
  Routine caughtAtTheFuse(bool cigars, bool gas);
  static Routine oneAtATime(Beats beats);

  // radio_events.cpp
  void bindRadioEvents();
  Routine onTap透明_ex_08_radio_4();
  Routine onTap透明_ex_08_radio_5();
  Routine onTap透明_ex_08_tank_bolt();
  Routine onTap透明_ex_08_radio_4_2();
  Routine broadcast();
  Routine barrelFalls();
  Routine caughtAtTheTank(Names visit, Name shot, Name gameOverSpot);

  // hangar_events.cpp
  void bindHangarEvents();
  Routine onTap透明_ex05_3();
  Routine onTap透明_ex_05_tower();
  Routine onTap透明_ex09_1();
  void onTap透明_オールクリア_end();

  // restore.cpp
  void 画面描画();
  // The four area methods share one inventory and must run in this order. The battery, for
  // example, is added by restoreInnerGate and consumed by restoreTankPark.
  void restoreOuterGate();
  void restoreInnerGate();
  void restoreSmokingYard();
  void restoreTankPark();
  void restoreChest(const Name& opener, const Name& chest);
  // The result tells the caller whether to apply the extra effects of having taken the item.
  bool restoreItem(const Name& item, const Name& spot, const Name& picture);
};

}  // namespace stages
