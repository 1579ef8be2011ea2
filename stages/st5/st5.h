#pragma once

#include "stages/stage.h"

namespace stages {

// The police compound, whose guards are lured from their posts until the way into the sewer is free.
class st5 : public Stage {
 public:
  st5() : Stage(5, "02up_6") {}

 private:
  void setup() override;

  // rooms.cpp
  void bindRooms();
  void bindItems();

  // locks.cpp
  void bindBoxLocks();
  void bindSewer();
  Routine reachDaylight();
  Routine reachTeaRoom();
  void onTap透明_オールクリア_end();

  // traps.cpp
  void bindGuards();
  void bindWatchedCloseUp(Trap trap, const Sequel& whenSafe = {});
  Routine offerBall();

  // events.cpp
  void bindEvents();
  void bindLid(const Name& spot, const Name& lid, const Name& inside, const Names& contents = {},
               bool looksFirst = true);
  Routine lift(Name spot, Name lid, Name inside, Names contents, bool looksFirst);
  Routine onTap透明_ex02_gomi_開ける();
  Routine onTap透明_ex02_gomi_入れる();
  Routine onTap透明_ex06_car_パンク();
  Routine onTap透明_ex04_goal_ue();
  Routine onTap透明_ex04_goal_ue2();
  Routine shootBall();
  Routine onTap透明_ex4_frisbee();
  Routine onTap透明_ex3_フリスビー();
  Routine onTap透明_バケツにお金入れる();

  // restore.cpp
  void 画面描画();
  void restoreYard();
  void restoreGrounds();
  void restoreWayOut();
};

}  // namespace stages
