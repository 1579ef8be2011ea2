/*
 * Sets up the stage and links its rooms and close-ups. All taps are bound first, and the stored
 * progress is applied afterwards.
 */
#include "stages/st3/st3.h"

namespace stages {

void st3::setup() {
  room("ex_01");
  recordStage();
  bindHintButton();
  bindRooms();
  bindItems();
  bindLocks();
  bindEvents();
  bindGateTraps();
  bindGardenTraps();
  bindCourtTraps();
  bindLaneTraps();
  bindStableTraps();
  // Numbers 1 to 9, 11 and 15 are exactly the endings that the stage's traps use; a trap with a
  // new number needs its spot added here.
  bindGameOverSpots(
      names(numbered("透明_ゲームオーバー_{}", 1, 9), "透明_ゲームオーバー_11", "透明_ゲームオーバー_15"));
  // Runs last, so that the restored state of spots and pictures has the final word.
  画面描画();
}

// Some ways are missing on purpose from this table: ex_04 is entered from ex_01, and ex_07 from
// ex_05, through traps that let the player pass once safe.
void st3::bindRooms() {
  bindMoves({
      {"移動_ex_01_左", "ex_02"},
      {"移動_ex_01_右", "ex_03"},
      {"移動_ex_02_右", "ex_01"},
      {"移動_ex_03_左", "ex_01"},
      {"移動_ex_04_左", "ex_06"},
      {"移動_ex_04_右", "ex_05"},
      {"移動_ex_04_下", "ex_01"},
      {"移動_ex_05_左", "ex_04"},
      {"移動_ex_06_右", "ex_04"},
      {"移動_ex_07_下", "ex_05"},
  });
  // Some of these spots matter only later, such as 透明_ex04_忍者_1_2, which goes on when the tamer is
  // down.
  bindOpeners({
      {"透明_ex_02_room_1", "up_ex_02_room_tansu_left"},
      {"透明_ex_02_room_2", "up_ex_02_room_kettle"},
      {"透明_ex_02_room_3", "up_ex_02_room_tansu_right"},
      {"透明_ex_02_room_tansu_right_1", "up_ex_02_room_tansu_right_up"},
      {"透明_ex03_手裏剣の木", "up_ex_03_tree"},
      {"透明_ex03_シーソー", "up_ex_03_cannon"},
      {"透明_ex03_右柵", "up_ex_03_right"},
      {"透明_ex03_right_1", "up_ex_03_right_up_omen"},
      {"透明_ex03_right_2", "up_ex_03_right_up_key"},
      {"透明_ex03_right_3", "up_ex_03_right_up_stone"},
      {"透明_ex04_忍者_1_2", "up_ex_04_bomb"},
      {"透明_ex05_影", "up_ex_05_kage"},
      {"透明_ex06_馬_2", "up_ex_06_uma"},
      {"透明_ex07_天下", "up_ex_07_wood"},
      {"透明_ex07_room", "up_ex_07_room"},
      {"透明_ex_07_room_hint", "up_ex_07_room_hint"},
      {"透明_ex_07_room_box", "up_ex_07_room_box"},
      {"透明_ex_07_room_box_2", "up_ex_07_room_cage"},
      {"透明_ex_07_room_box_3", "up_ex_07_room_cage_up"},
      {"透明_lock_input_08_ex", "lock_input_08_ex"},
      {"透明_lock_input_07_ex", "lock_input_07_ex"},
  });
}

}  // namespace stages
