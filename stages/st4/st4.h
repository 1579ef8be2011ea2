/*
 * Declares stage 4, whose handlers share two pieces of state, the presses at the safe and the
 * ending page; finished steps are kept as flags instead.
 */
#pragma once

#include "stages/stage.h"

namespace stages {

// Stage 4: a scrapyard of locked sheds, with one car in it that still runs.
class st4 : public Stage {
 public:
  st4() : Stage(4, "02up_5") {}

 private:
  void setup() override;
  void 画面描画();
  void restoreWayToGarage();
  void restoreWayToCar();

  void bindRooms();
  void bindItems();
  void bindLocks();
  void bindSafe();
  void bindCar();
  void bindEnding();

  bool spend(const Name& item, const Name& progressFlag);
  Routine uncover(Name lid, Name shut, Name item, Name itemSpot);
  Routine onTap透明_16_トランプ合わせる();
  Routine onTap透明_16_ガラスを切る();
  Routine onTap透明_15_南京錠_開ける();

  Routine openOffice();
  Routine openShed(Name door, int closeUps, Name shed, Name hintName);
  void enter(const Name& shed);

  void moveMarker(int key);
  static void resetMarker();
  Routine safe_入力成功();

  Routine onTap透明_15_room_car_割る();
  Routine onTap透明_15_バールで開ける();
  Routine onTap透明_15_バールで開ける_up();
  Routine onTap透明_15_car_cord_火花();
  void onTap透明_15_dai_up_neji_yes1();
  void onTap透明_15_dai_up_neji_no1();

  Routine onTap透明_gate88();
  Routine onTap透明_オールクリアー();
  void onTapbtn_ed();

  // From position 1 this walks to 3, 2, 5, 1, 4 and 3. A new answer must also stay within 1 to 5,
  // since a press against an end stop is not counted and the code could not be entered.
  PressCode safeCode_{{2, 2, 1, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 1}};
  int 選択中のST00入力1 = 1;  // The ending page that is shown.
};

}  // namespace stages
