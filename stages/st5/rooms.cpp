/*
 * Lays out stage 5: which arrow leads to which room, which spot opens which close-up, and which
 * items can be picked up. setup binds all this before 画面描画 applies the saved state. It opens no
 * room itself, because 画面描画 chooses one as its last step.
 */
#include "stages/st5/st5.h"

namespace stages {

void st5::setup() {
  recordStage();
  bindHintButton();
  bindRooms();
  bindItems();
  bindBoxLocks();
  bindSewer();
  bindGuards();
  bindEvents();
  画面描画();
}

void st5::bindRooms() {
  // From left to right the rooms run ex02, ex01, ex03, ex04, ex05, ex06, so the numbers do not
  // tell which room is next door.
  bindMoves({
      {"移動_ex_01_左", "ex02"},
      {"移動_ex_02_右", "ex01"},
      {"移動_ex_03_左", "ex01"},
      {"移動_ex_03_右", "ex04"},
      {"移動_ex_04_左", "ex03"},
      {"移動_ex_04_右", "ex05"},
      {"移動_ex_05_左", "ex04"},
      {"移動_ex_05_右", "ex06"},
      {"移動_ex_06_左", "ex05"},
  });
  bindOpeners(
      {
          {"透明_input_ex01", "input_ex01"},
          {"透明_input_ex02", "input_ex02"},
          {"透明_input_ex03", "input_ex03"},
          {"透明_ex02_room_1", "up_ex02_room_lef"},
          {"透明_ex02_room_2", "up_ex02_room_rig"},
          {"透明_ex02_room_lef", "up_ex02_room_lef_box"},
          {"透明_ex2_gomi", "up_ex02_gomi"},
          {"透明_ex4_wall", "up_ex04_wall"},
          {"透明_ex4_goal", "up_ex04_goal"},
          {"透明_ex04_goal_sita", "up_ex04_goal_foot"},
          {"透明_ex05_pcroom_pc", "up_ex05_pcroom_pc"},
          {"透明_ex05_pcroom_box", "up_ex05_pcroom_box"},
          {"透明_ex6_パトカー", "up_ex06_car"},
          {"透明_ex06_car", "up_ex06_car_up"},
          {"透明_ex6_futa", "up_ex06_futa"},
          {"透明_ex6_パトカー_ヒント", "up_ex06_wall"},
      },
      First::CloseDialogue);
}

void st5::bindItems() {
  // What a row hides, shows and switches has to agree with the restore block for the same item,
  // which looks for itm_ plus the item's name. The frisbee row, for example, hides two pictures,
  // shows ex_04_obj and sets hint 6004, just as restoreGrounds does for itm_frisbee.
  bindPickUps(
      {
          {.spot = "透明_ex02_room_lef_box_item", .item = "smoke", .hides = {"ex02_room_lef_box_itm"}},
          {.spot = "透明_ex01_box_取る", .item = "ex_mes", .hides = {"ex01_box_itm"}, .then = [this] { hint("6003"); }},
          {.spot = "透明_ex05_ball_itm",
           .item = "ball",
           .hides = {"ex05_ball_itm"},
           .shows = {"ex_05_obj2"},
           .alsoOff = {"透明_ex5_ball"},
           .replaces = true},
          {.spot = "透明_ex04_frisbee_itm",
           .item = "frisbee",
           .hides = names("ex04_frisbee_itm", "04_obj_frisbee"),
           .shows = {"ex_04_obj"},
           .alsoOff = {"透明_ex4_frisbee"},
           .replaces = true,
           .then = [this] { hint("6004"); }},
          {.spot = "透明_ex05_pcroom_box_itm",
           .item = "cash",
           .hides = {"ex05_pcroom_box_itm"},
           .turnsOn = {"透明_バケツにお金入れる"}},
          {.spot = "透明_ex02_room_rig_itm", .item = "map", .hides = {"ex02_room_rig_itm"}},
      },
      First::CloseDialogue);
}

}  // namespace stages
