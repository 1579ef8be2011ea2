/*
 * Rebuilds stage 5 from the stored steps, then chooses the room to open. Each block asks for one
 * flag and sets items, spots and pictures as that step left them. An item is added by the block
 * for its pick-up and consumed by the block for its use, so a used item stays gone only while the
 * two keep that order.
 */
#include "stages/st5/st5.h"

namespace stages {

// The steps are re-applied in the order of the story, since later ones undo earlier ones.
void st5::画面描画() {
  hint("6001");
  music("bgm_grandpa_stage2");
  restoreYard();
  restoreGrounds();
  restoreWayOut();
  // A stored ex3_err, for example, restarts the player in ex03; when restartAt returns false, the
  // stage opens in ex01.
  if (!restartAt({{"ex1_err", "ex01"}, {"ex2_err", "ex02"}, {"ex3_err", "ex03"}, {"ex5_err", "ex05"}})) room("ex01");
}

void st5::restoreYard() {
  if (done("itm_smoke")) {
    add("smoke");
    off("透明_ex02_room_lef_box_item", "透明_ex02_room_lef_box_open");
    hide("ex02_room_lef_box_itm", "ex02_room_lef_box_cl");
  }
  if (done("proc61_1入力成功")) {
    consume("smoke");
    off("透明_ex02_gomi_入れる", "透明_ex2_gomi", "透明_ex02_gomi_開ける");
    show("ex_02_obj01", "ex_01_obj");
    // Lifting this lid stores nothing, so the lid has to be cleared here together with its handle.
    hide("ex02_gomi_cl");
    on("透明_input_ex03");
    hint("6002");
  }
  if (done("proc_lock_c_入力成功")) {
    off("透明_input_ex03");
    hide("ex01_box_cl");
    show("ex01_box_itm");
    on("透明_ex01_box_取る");
  }
  if (done("itm_ex_mes")) {
    add("ex_mes");
    off("透明_ex01_box_取る");
    hide("ex01_box_itm", "ex01_box_cl");
    hint("6003");
  }
}

void st5::restoreGrounds() {
  if (done("proc62_1入力成功")) {
    consume("ex_mes");
    off("透明_ex06_car_パンク", "透明_ex6_パトカー");
    show("ex_05_obj1", "ex_06_obj", "ex06_futa_after");
  }
  if (done("itm_ball")) {
    add("ball");
    off("透明_ex05_ball_itm", "透明_ex5_ball");
    hide("ex05_ball_itm");
    show("ex_05_obj2");
  }
  if (done("proc63_1入力成功")) {
    consume("ball");
    off("透明_ex4_goal", "透明_ex5_ball");
    show("04_obj_frisbee");
    // Meant for a frisbee that still lies there; the next block turns the spot off again once it
    // has been taken.
    on("透明_ex4_frisbee");
  }
  if (done("itm_frisbee")) {
    add("frisbee");
    off("透明_ex04_frisbee_itm", "透明_ex4_frisbee");
    hide("ex04_frisbee_itm", "04_obj_frisbee");
    show("ex_04_obj");
    hint("6004");
  }
  if (done("proc64_1入力成功")) {
    consume("frisbee");
    off("透明_ex3_フリスビー", "透明_ex3_フリスビー２");
    on("透明_ex03_hole_開ける");
    show("ex_03_obj");
  }
}

void st5::restoreWayOut() {
  if (done("proc65_1入力成功")) {
    off("透明_input_ex01");
    hide("ex05_pcroom_box_cl");
    show("ex05_pcroom_box_itm");
    on("透明_ex05_pcroom_box_itm");
  }
  if (done("itm_cash")) {
    add("cash");
    off("透明_ex05_pcroom_box_itm");
    hide("ex05_pcroom_box_itm");
    on("透明_バケツにお金入れる");
  }
  if (done("proc66_1入力成功")) {
    consume("cash");
    off("透明_バケツにお金入れる");
    // restoreYard shows this picture for proc61_1入力成功, so this block has to run after it.
    hide("ex_02_obj01");
    hint("6005");
  }
  if (done("proc_lock_l_入力成功")) {
    off("透明_input_ex02");
    hide("ex02_room_rig_cl");
    show("ex02_room_rig_itm");
    on("透明_ex02_room_rig_itm");
  }
  if (done("itm_map")) {
    add("map");
    off("透明_ex02_room_rig_itm");
    hide("ex02_room_rig_itm");
  }
}

}  // namespace stages
