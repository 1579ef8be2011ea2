/*
 * Lays out stage 4: setup opens the first room, binds the handlers and then restores the saved
 * state. bindRooms holds the map, with arrows that lead from room to room and spots that open a
 * close-up. The spots for the insides of the sheds are switched on by enter once the lock is
 * solved, or by the restore functions after a load.
 */
#include "stages/st4/st4.h"

namespace stages {

void st4::setup() {
  room("bg13");
  recordStage();
  bindRooms();
  bindItems();
  bindLocks();
  bindSafe();
  bindCar();
  bindEnding();
  bindHintButton();
  // Runs after all the binding, so the saved state has the last word on which spots are on.
  画面描画();
}

void st4::bindRooms() {
  // The rooms form the row bg13, bg14, bg15, bg17, bg18, with bg16 behind bg15. Each way has its
  // way back, so a new room needs two lines.
  bindMoves({
      {"移動_bg_13_右", "bg14"},
      {"移動_bg_14_左", "bg13"},
      {"移動_bg_14_右", "bg15"},
      {"移動_bg_15_左", "bg14"},
      {"移動_bg_15_右", "bg17"},
      {"移動_bg_15_奥", "bg16"},
      {"移動_bg_16_back", "bg15"},
      {"移動_bg_17_左", "bg15"},
      {"移動_bg_17_右", "bg18"},
      {"移動_bg_18_左", "bg17"},
  });
  bindOpeners(
      {
          {"透明_13_center", "up_13_cen"},
          {"透明_13_cen_ドアアップ", "up_13_cen_door"},
          {"透明_lock_11", "lock_11"},
          {"透明_13_room", "up_13_room"},
          {"透明_13_room_棚橋", "up_13_room_box"},
          {"透明_13_room_シンク", "up_13_room_sink"},
          {"透明_13_room_ポット", "up_13_room_jar"},
          {"透明_13_room_ヒント", "up_13_room_hint"},

          {"透明_14_door", "up_14_door"},
          {"透明_lock_09", "lock_09"},
          {"透明_14_room", "up_14_room"},
          {"透明_14_cen_デスク", "up_14_room_dai"},
          {"透明_14_cen_棚", "up_14_room_tana"},
          {"透明_14_cen_ゴミ箱", "up_14_room_gomi"},
          {"透明_14_cen_パイプ", "up_14_room_pipe"},

          {"透明_15_door", "up_15_door"},
          {"透明_15_door_up", "up_15_door_lock"},
          {"透明_15_room", "up_15_room"},
          {"透明_15_room_memo", "up_15_room_memo"},
          {"透明_15_room_car", "up_15_room_car"},
          {"透明_15_room_car_入る", "up_15_room_car_up"},
          {"透明_15_room_wall", "up_15_room_wall"},

          {"透明_16_door", "up_16_door"},
          {"透明_lock_08", "lock_08"},
          {"透明_16_room", "up_16_room"},
          {"透明_16_cen_ショーケース", "up_16_room_box"},
          {"透明_16_cen_洗面台", "up_16_room_sink"},
          {"透明_16_cen_デスク", "up_16_room_desk"},
          {"透明_16_cen_デスク_up", "up_16_room_desk_up"},
          {"透明_16_cen_ポスター", "up_16_room_poster"},

          {"透明_17_center", "up_17_cen"},
          {"透明_17_cen_door", "up_17_cen_door"},
          {"透明_17_cen_ドラム", "up_17_cen_drum"},
          {"透明_lock_12", "lock_12"},
          {"透明_17_room", "up_17_room"},
          {"透明_17_room_右", "up_17_room_rig"},
          {"透明_17_room_左", "up_17_room_lef"},

          {"透明_18_gate", "up_18_gate"},
      },
      First::CloseDialogue);
}

// For 16_room this pushes up_16_room and turns on 透明_16_room, the pair that bindRooms lists, so
// the name has to fit both patterns.
void st4::enter(const Name& shed) {
  push("up_" + shed);
  on("透明_" + shed);
}

}  // namespace stages
