/*
 * Rebuilds stage 4 from the stored steps. Each block asks for one flag and sets items, spots,
 * pictures and hint to the result of that step at once, without its scene. The blocks follow the
 * story, because a later one switches off what an earlier one switched on, and the hint of the
 * latest step has to be set last.
 */
#include "stages/st4/st4.h"

namespace stages {

void st4::画面描画() {
  hint("5001", 2);
  music("bgm_grandpa");
  restoreWayToGarage();
  restoreWayToCar();
}

void st4::restoreWayToGarage() {
  if (done("proc_51_入力成功")) {
    off("透明_16_door");
    on("透明_16_room");
    hint("5002", 2);
  }
  if (done("proc_52_入力成功")) {
    off("透明_14_door");
    on("透明_14_room");
    hint("5003");
  }
  if (done("itm_trump")) {
    add("trump");
    off("透明_14_room_dai_itm");
    hide("14_room_dai_itm");
  }
  if (done("proc_53_入力成功")) {
    // Cancels the add of the block above: itm_trump stays stored after the use, so without this
    // line the used item would come back.
    consume("trump");
    off("透明_16_トランプ合わせる");
    hide("16_room_desk_up_cl", "16_room_desk_cl");
  }
  if (done("proc_54_入力成功")) {
    off("透明_14_cen_パイプ");
    // The safe stores its flag before its scene hands the item over, so the item hangs on that
    // flag and a load in mid-scene does not lose it.
    add("glasscut");
    hint("5004", 2);
  }
  if (done("proc_55_入力成功")) {
    consume("glasscut");
    off("透明_16_ガラスを切る");
    hide("16_room_box_cl");
    on("透明_16_room_box_itm");
  }
  if (done("itm_padlockkey")) {
    add("padlockkey");
    off("透明_16_room_box_itm");
    hide("16_room_box_itm", "16_room_cl");
  }
  if (done("proc_56_入力成功")) {
    consume("padlockkey");
    off("透明_15_door");
    on("透明_15_room");
    show("bg_15_obj");
    hint("5005", 2);
  }
}

void st4::restoreWayToCar() {
  if (done("itm_alphabet")) {
    add("alphabet");
    off("透明_15_room_memo_itm");
    hide("15_room_memo_itm", "15_room_itm");
  }
  if (done("proc_57_入力成功")) {
    off("透明_13_center");
    on("透明_13_room");
    hint("5006");
  }
  // The lifted lid has no flag of its own, so the taken item clears both lid and item.
  if (done("itm_pick")) {
    add("pick");
    off("透明_13_room_box_item", "透明_13_room_box_open");
    hide("13_room_box_itm", "13_room_box_cl");
  }
  if (done("proc_58_入力成功")) {
    consume("pick");
    off("透明_15_room_car_割る");
    hide("up_15_room_car_cl");
    on("透明_15_room_car_入る");
  }
  if (done("proc_59_入力成功")) {
    off("透明_17_center");
    on("透明_17_room");
    hint("5007");
  }
  if (done("itm_barl")) {
    add("barl");
    off("透明_17_room_lef_item", "透明_17_room_lef_open");
    hide("17_room_lef_itm", "17_room_lef_cl");
  }
  if (done("proc_60_入力成功")) {
    consume("barl");
    off("透明_15_バールで開ける");
    show("15_room_car_up_ani06");
    on("透明_15_バールで開ける_up");
  }
  if (done("itm_car")) {
    add("car");
    show("15_room_after");
    off("透明_15_room_car");
  }
}

}  // namespace stages
