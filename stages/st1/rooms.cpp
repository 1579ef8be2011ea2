/*
 * Starts the stage and wires up its navigation. Arrows move between rooms, openers bring up
 * close-ups, and the three gates do both by closing the close-up before changing rooms. The tables
 * only say where a spot leads; whether it can be tapped at the moment is decided by the puzzle
 * steps and by the restoring code, which turn spots on and off.
 */
#include "stages/st1/st1.h"

namespace stages {

void st1::setup() {
  room("ex_01");
  recordStage();
  bindRooms();
  bindCloseUps();
  bindItems();
  bindLocks();
  bindGuards();
  bindGateEvents();
  bindGasEvents();
  bindRadioEvents();
  bindHangarEvents();
  bindHintButton();
  // Comes last, so that the stored state is laid over a stage whose handlers are already in place
  // and no later setup step follows it.
  画面描画();
}

void st1::bindRooms() {
  // The arrows leave out the ways forward from ex_01 to ex_03, from ex_03 to ex_05 and from ex_05
  // to ex_09, which exist only through the gates below. The ways back from ex_03 and ex_05 are
  // plain arrows.
  bindMoves({{"移動_ex_01_左", "ex_02"},
             {"移動_ex_02_右", "ex_01"},
             {"移動_ex_03_back", "ex_01"},
             {"移動_ex_03_右", "ex_04"},
             {"移動_ex_04_左", "ex_03"},
             {"移動_ex_05_back", "ex_03"},
             {"移動_ex_05_左", "ex_07"},
             {"移動_ex_05_右", "ex_08"},
             {"移動_ex_06_右", "ex_07"},
             {"移動_ex_07_右", "ex_05"},
             {"移動_ex_07_左", "ex_06"},
             {"移動_ex_08_左", "ex_05"}});
  // A gate is walked through from its close-up.
  bindMoves({{"透明_ex_01_gate", "ex_03"}, {"透明_ex_03_gate", "ex_05"}, {"透明_ex_05_gate", "ex_09"}},
            First::CloseCloseUp);
}

void st1::bindCloseUps() {
  // Several of these spots take turns. 透明_ex_08_radio_3 and 透明_ex_08_radio_3_2 open different
  // close-ups of the same radio, and steps 18 and 19 decide which of them is on, so neither needs
  // to be bound again when the puzzle moves on.
  bindOpeners({
      {"透明_ex01_4", "up_ex_01_pole"},
      {"透明_ex02_1", "up_ex_02_pic"},
      {"透明_ex02_2", "up_ex_02_house"},
      {"透明_ex_02_house", "up_ex_02_house_box"},
      {"透明_ex_03_case_2", "up_ex_03_case_up"},
      {"透明_ex_03_case_up_1", "up_ex_03_case_up_switch"},
      {"透明_ex_03_case_up_2", "up_ex_03_case_up_ani01"},
      {"透明_ex04_1", "up_ex_04_wood"},
      {"透明_ex04_2", "up_ex_04_holl"},
      {"透明_ex04_3", "up_ex_04_holl_bucket"},
      {"透明_ex04_4", "up_ex_04_house"},
      {"透明_ex_04_house", "up_ex_04_house_wall"},
      {"透明_ex_04_house_2", "up_ex_04_house_carpet"},
      {"透明_ex06_1", "up_ex_06_poster"},
      {"透明_ex06_2", "up_ex_06_gas"},
      {"透明_ex06_3", "up_ex_06_box"},
      {"透明_ex06_4", "up_ex_06_drum"},
      {"透明_ex06_5", "up_ex_06_wall"},
      {"透明_ex_06_gas", "up_ex_06_gas_up"},
      {"透明_ex_06_poster", "up_ex_06_poster_up"},
      {"透明_ex_06_wall_1", "up_ex_06_wall_fuse"},
      {"透明_ex_06_wall_2", "up_ex_06_wall_light"},
      {"透明_ex_06_wall_fuse", "up_ex_06_wall_fuse_up"},
      {"透明_ex08_1", "up_ex_08_radio"},
      {"透明_ex08_2", "up_ex_08_wood"},
      {"透明_ex08_3", "up_ex_08_tank"},
      {"透明_ex08_4", "up_ex_08_box"},
      {"透明_ex_08_wood_1", "up_ex_08_wood_blue"},
      {"透明_ex_08_wood_2", "up_ex_08_wood_queen"},
      {"透明_ex_08_wood_3", "up_ex_08_wood_king"},
      {"透明_ex_08_wood_4", "up_ex_08_wood_musen"},
      {"透明_ex_08_wood_blue_2", "up_ex_08_wood_blue_up"},
      {"透明_ex_08_wood_musen", "up_ex_08_wood_musen_up"},
      {"透明_ex_08_tank_1", "up_ex_08_tank_choco"},
      {"透明_ex_08_tank_2", "up_ex_08_tank_bolt"},
      {"透明_ex_08_radio_2", "up_ex_08_radio_up"},
      {"透明_ex_08_radio_3", "up_ex_08_radio_up_switch"},
      {"透明_ex_08_radio_3_2", "up_ex_08_radio_up_ani02"},
  });
  // The peeled wrapper is stored, so that the sticks stay bared after a retry or a reload.
  bind("透明_ex_08_tank_choco", [this] {
    // restoreTankPark tests this same flag and hides the same picture, so a change to either has
    // to be made in both places.
    flag("proc_Ex_24入力成功");
    hide("ex_08_tank_choco_cl");
  });
}

}  // namespace stages
