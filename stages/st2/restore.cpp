/*
 * Brings the mansion back to the state its stored flags describe, going through the rooms in the
 * order the puzzle is played. For each box there is an opened state, laid down by restoreOpened,
 * and a taken state, laid over it by restoreTaken. Weapons are added when their taken flag is set
 * and consumed again by the encounter or obstacle they were spent on, so what remains in the
 * inventory is what has not been used yet.
 */
#include "stages/st2/st2.h"

namespace stages {

void st2::画面描画() {
  music("bgm");
  // The fire bottle has to come last, since it consumes the lighter from the main house and the
  // bottle and oiled cloth from the annex.
  restoreMainHouse();
  restoreGraveyardAndKitchen();
  restoreAnnex();
  restoreFireBottle();
  // The hero comes to in the room before the one where he was bitten.
  restartAt({{"ex3_err", "ex_02"}, {"ex5_err", "ex_04"}, {"ex7_err", "ex_06"}});
}

// Leaves the contents visible and tappable, as they are just after opening.
void st2::restoreOpened(const Name& opener, const Name& box) {
  off(opener);
  hide(box + "_cl");
  show(box + "_itm");
  on("透明_" + box + "_itm");
}

// Takes back what restoreOpened showed, so it must follow it for the same box. The spot and
// picture are named after the box, not the item: gun_1 lies behind 透明_ex_01_box_itm.
void st2::restoreTaken(const Name& item, const Name& box) {
  add(item);
  off("透明_" + box + "_itm");
  hide(box + "_itm");
}

void st2::restoreMainHouse() {
  if (done("proc50_1入力成功")) restoreOpened("透明_lock_input_20", "ex_01_box");
  if (done("itm_gun_1")) {
    restoreTaken("gun_1", "ex_01_box");
    hint("3002", 2);
  }
  if (done("proc51_1入力成功")) {
    consume("gun_1");
    off("透明_ex_02_ゾンビ");
    clearTheHall();
  }
  if (done("proc52_1入力成功")) restoreOpened("透明_lock_input_21", "ex_02_room_box");
  if (done("itm_gun_2")) {
    restoreTaken("gun_2", "ex_02_room_box");
    hint("3004");
  }
  if (done("proc53_1入力成功")) {
    consume("gun_2");
    off("透明_ex_02_room_box2_up");
    // No lock guards this box, so the opener to turn off is the spot that led to its close-up.
    restoreOpened("透明_ex_02_room_box2", "ex_02_room_box2");
    hide("ex_02_room_cl");
  }
  if (done("itm_hammer_1")) {
    restoreTaken("hammer_1", "ex_02_room_box2");
    hint("3005", 2);
  }
  if (done("proc54_1入力成功")) {
    consume("hammer_1");
    off("透明_ex_03_ゾンビ");
    clearTheDiningRoom();
  }
  // The lighter lies in the open and not in a box, so its spot and picture are handled directly.
  if (done("itm_lighter")) {
    add("lighter");
    off("透明_ex_03_ライター");
    show("ex_03_obj_02");
  }
  // The lighter is not consumed here, because it is still needed to light the bottle.
  if (done("proc70_1入力成功")) {
    off("透明_ex_01_room_candle");
    hide("ex_01_room_candle_cl");
  }
}

void st2::restoreGraveyardAndKitchen() {
  if (done("proc55_1入力成功")) restoreOpened("透明_lock_input_22", "ex_04_box");
  if (done("itm_gun_3")) {
    restoreTaken("gun_3", "ex_04_box");
    hint("3007", 2);
  }
  if (done("proc56_1入力成功")) {
    consume("gun_3");
    off("透明_ex_03a_ゾンビ");
    clearTheKitchen();
  }
  if (done("proc57_1入力成功")) restoreOpened("透明_lock_input_23", "ex_03_a_box");
  if (done("itm_hammer_2")) {
    restoreTaken("hammer_2", "ex_03_a_box");
    hint("3009", 2);
  }
}

void st2::restoreAnnex() {
  if (done("proc58_1入力成功")) {
    consume("hammer_2");
    off("透明_ex_05_ゾンビ");
    clearTheGuardHall();
  }
  if (done("proc59_1入力成功")) restoreOpened("透明_ex_05_a_box_open", "ex_05_a_box");
  if (done("itm_gun_4")) {
    restoreTaken("gun_4", "ex_05_a_box");
    show("05_a_obj_01");
  }
  if (done("proc60_1入力成功")) {
    flag("proc60_1入力成功");
    restoreOpened("透明_ex_06_a_box", "ex_06_a_box");
  }
  if (done("itm_hammer_3")) {
    restoreTaken("hammer_3", "ex_06_a_box");
    show("ex_06_a_obj_01");
  }
  if (done("proc61_1入力成功")) restoreOpened("透明_lock_input_24", "ex_06_a_bath");
  if (done("itm_bin")) {
    restoreTaken("bin", "ex_06_a_bath");
    // Right when the bottle was found alone. If the cloth was taken too, hintAfterCloth runs below
    // and gives 3012; with the cloth alone it gives 3010.
    hint("3011");
  }
  if (done("proc62_1入力成功")) restoreOpened("透明_lock_input_25", "ex_05_a_ward");
  if (done("itm_cloth")) {
    restoreTaken("cloth", "ex_05_a_ward");
    hintAfterCloth();
  }
  if (done("proc63_1入力成功")) {
    consume("hammer_3");
    off("透明_ex_05_a_fire");
    hide("ex_05_a_fire_cl");
    show("05_a_obj_02");
  }
  // The oiled cloth has no taken flag tested here; it follows from the step that soaked the cloth.
  if (done("proc64_1入力成功")) {
    consume("cloth");
    off("透明_ex_06_a_oil");
    add("cloth_oil");
  }
  if (done("proc65_1入力成功")) {
    consume("gun_4");
    off("透明_ex_06_a_ue", "透明_ex_06a_04");
    show("ex_06_a_obj_02");
    on("透明_ex_06a_05");
  }
}

// Each combination uses up the result of the one before. With both flags set, bin_oil is added by
// the first block and consumed by the second, leaving bin_oil_fire, so the blocks cannot change
// places.
void st2::restoreFireBottle() {
  if (done("proc66_1入力成功")) {
    consume("bin");
    consume("cloth_oil");
    add("bin_oil");
  }
  if (done("proc67_1入力成功")) {
    consume("lighter");
    consume("bin_oil");
    add("bin_oil_fire");
  }
}

}  // namespace stages
