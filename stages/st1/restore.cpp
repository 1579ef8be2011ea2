/*
 * Rebuilds the stage's screens, hot-spots and inventory from the stored progress, without playing
 * the animations again. Each block asks done() for one flag and then sets the end state of that
 * step directly. An item is put back by restoreItem when its taken flag is set, and the later step
 * that uses it up consumes it again. Pictures shown here matter beyond their looks, because the
 * guards' traps test some of them to decide whether a place is safe.
 */
#include "stages/st1/st1.h"

namespace stages {

// Stored steps are applied in the order of the puzzle, so a later one takes back what an earlier one gave.
void st1::画面描画() {
  music(kMusic);
  hint("2001");
  restoreOuterGate();
  restoreInnerGate();
  restoreSmokingYard();
  restoreTankPark();
  // Each key leads back to the room of its own number, so ex5_err restarts in ex_05. Room 9 has no
  // entry.
  restartAt({{"ex1_err", "ex_01"},
             {"ex2_err", "ex_02"},
             {"ex3_err", "ex_03"},
             {"ex4_err", "ex_04"},
             {"ex5_err", "ex_05"},
             {"ex6_err", "ex_06"},
             {"ex7_err", "ex_07"},
             {"ex8_err", "ex_08"}});
}

void st1::restoreOuterGate() {
  if (done("proc_Ex_1入力成功")) {
    off("透明_lock_input_15");
    hide("ex_02_house_box_cl");
    show("ex_02_house_box_itm_01", "ex_02_house_box_itm_02");
    on("透明_02_house_box_itm_01");
  }
  // The second item in the box can be reached only after the first is taken, so its hot-spot is
  // turned on here and not with the box. With fire taken and chainsaw not, spot 01 is off and spot
  // 02 on. If both are taken, the next line turns spot 02 off again, which is why the two must
  // keep this order.
  if (restoreItem("fire", "透明_02_house_box_itm_01", "ex_02_house_box_itm_01")) on("透明_02_house_box_itm_02");
  if (restoreItem("chainsaw", "透明_02_house_box_itm_02", "ex_02_house_box_itm_02")) hint("2002");
  if (done("proc_Ex_2入力成功")) {
    consume("chainsaw");
    // This picture is what the traps on the box and the gate of ex_01 test; without it they would
    // still shoot after a reload.
    show("ex_01_pole_ani07");
    // 透明_ex01_3 springs the guard's own trap, which has no test for safety, so the spot itself has
    // to go off.
    off("透明_ex01_3", "透明_ex01_4");
    on("透明_ex_01_gate", "透明_lock_input_16");
    hint("2003");
  }
}

void st1::restoreInnerGate() {
  restoreItem("hasami", "透明_ex_04_wood", "ex_04_wood_itm");
  // The lock was turned on by step 2 in restoreOuterGate and is turned off here once it has been
  // solved.
  if (done("proc_Ex_3入力成功")) restoreChest("透明_lock_input_16", "ex_01_box");
  restoreItem("shovel", "透明_ex_01_box_itm", "ex_01_box_itm");
  if (done("proc_Ex_4入力成功")) {
    consume("hasami");
    hide("ex_04_house_carpet_cl", "ex_04_house_cl");
    add("carpet");
  }
  // Runs after shovel and carpet have been put back and before steps 5 and 6 consume them.
  hintOncePitfallKitIsHeld();
  if (done("proc_Ex_5入力成功")) {
    consume("carpet");
    off("透明_ex_04_holl_1");
    on("透明_ex_04_holl_2");
    show("ex_04_holl_ani00", "ex_04_obj_01");
  }
  if (done("proc_Ex_6入力成功")) {
    consume("shovel");
    off("透明_ex_04_holl_2");
    hide("ex_04_holl_ani01", "ex_04_obj_01");
    show("ex_04_holl_ani02", "ex_04_obj_02");
  }
  if (done("proc_Ex_7入力成功")) {
    consume("fire");
    // Spots 1 to 3 open the wood, the hole and the bucket, which are finished with. 透明_ex04_4,
    // which opens the house, is left alone.
    off("透明_ex_04_holl_bucket", numbered("透明_ex04_{}", 1, 3));
    show("ex_04_holl_bk_ani10", "ex_03_obj");
    on("透明_ex_03_gate", "透明_ex_03_case_1");
    hint("2005");
  }
  if (done("proc_Ex_8入力成功")) {
    // The case passes through two hot-spots: step 7 turns on case_1, this step swaps it for
    // case_2, and taking the battery turns case_2 off as well.
    off("透明_ex_03_case_1");
    hide("ex_03_case_cl");
    on("透明_ex_03_case_2");
  }
  if (done("proc_Ex_9入力成功")) {
    off("透明_ex_03_case_up_ani01_1");
    show("ex_03_case_up_ani02");
    on("透明_ex_03_case_up_ani01_2");
  }
  // The battery does not fit restoreItem, because taking it ends two hot-spots and shows a picture
  // instead of hiding one.
  if (done("itm_battery")) {
    add("battery");
    off("透明_ex_03_case_2", "透明_ex_03_case_up_ani01_2");
    show("ex_03_case_up_ani03");
  }
}

void st1::restoreSmokingYard() {
  if (done("proc_Ex_10入力成功")) {
    off("透明_lock_input_17");
    hide("ex_06_wall_fuse_cl");
    on("透明_ex_06_wall_fuse");
  }
  if (done("proc_Ex_11入力成功")) restoreChest("透明_lock_input_18", "ex_06_box");
  restoreItem("cigarset", "透明_ex_06_box_itm", "ex_06_box_itm");
  if (done("proc_Ex_12入力成功")) {
    consume("cigarset");
    off("透明_ex_06_drum_itm");
    show("ex_06_drum_itm");
  }
  if (done("proc_Ex_13入力成功")) {
    off("透明_ex_06_gas_up", "透明_ex_06_gas");
    show("ex_06_gas_up_ani00", "ex_06_gas_up_ani01", "ex_06_gas_obj");
    on("透明_ex_06_gas_2");
  }
  if (restoreItem("blue", "透明_ex_08_wood_blue", "ex_08_wood_blue_itm"))
    show("ex_08_wood_obj", "ex_08_obj_03_blue_out");
  hintOnceGasKitIsHeld();
  if (done("proc_Ex_14入力成功")) {
    consume("blue");
    off("透明_ex_06_gas_2");
    show("ex_06_gas_itm", "ex_06_obj_01");
  }
  if (done("proc_Ex_15入力成功")) {
    // Among these, 透明_ex07_1 is the spot of the guard in room 7, so he can no longer be walked up
    // to.
    off(numbered("透明_ex06_{}", 2, 5), "透明_ex07_1");
    on("透明_ex06_1", "ex_06_wall_fuse_up_ani_all", "ex_07_obj_01");
    hint("2007");
  }
}

void st1::restoreTankPark() {
  if (restoreItem("boomerang", "透明_ex_08_radio", "ex_08_radio_itm")) {
    on("透明_ex_08_radio_2");
    show("ex_08_obj_01_boomerang");
  }
  if (done("proc_Ex_24入力成功")) hide("ex_08_tank_choco_cl");
  if (done("proc_Ex_16入力成功")) {
    off("透明_btn_input_19");
    restoreChest("透明_lock_input_19", "ex_08_box");
  }
  restoreItem("hexbar", "透明_ex_08_box_itm", "ex_08_box_itm");
  if (done("proc_Ex_17入力成功")) restoreChest("透明_lock_input_20", "ex_07_box");
  restoreItem("money", "透明_ex_07_box_itm", "ex_07_box_itm");
  hintOnceTankKitIsHeld();
  // Steps 18 and 19 switch the same spots in opposite directions. Step 18 turns radio_3 off and
  // radio_3_2 on, and step 19 reverses both and turns radio_4_2 on. Applied the other way round,
  // they would leave radio_3 off.
  if (done("proc_Ex_18入力成功")) {
    off("透明_ex_08_radio_4", "透明_ex_08_radio_3");
    show("ex_08_radio_up_ani03");
    on("透明_ex_08_radio_3_2");
  }
  if (done("proc_Ex_19入力成功")) {
    consume("battery");
    off("透明_ex_08_radio_3_2", "透明_ex_08_radio_4");
    on("透明_ex_08_radio_3", "透明_ex_08_radio_4_2");
  }
  if (done("proc_Ex_20入力成功")) {
    consume("money");
    off("透明_ex08_5");
    show("ex_08_obj_04_money");
  }
  if (done("proc_Ex_21入力成功")) {
    consume("hexbar");
    off("透明_ex_08_tank_bolt");
    hide("ex_08_tank_bolt_cl", "ex_08_tank_cl");
  }
  if (done("proc_Ex_22入力成功")) {
    show("ex_08_obj_02_radio_on", "ex_08_radio_up_ani13", "ex_05_obj");
    // 透明_ex05_2 belongs to the right-hand guard, who has no picture that makes him harmless, so
    // this is what removes him.
    off("透明_ex08_1", numbered("透明_ex08_{}", 3, 5), "透明_ex05_2");
    hint("2009");
  }
  if (done("proc_Ex_23入力成功")) {
    consume("boomerang");
    show("ex_05_tower_ani07");
    off(numbered("透明_ex05_{}", 1, 3));
    on("透明_ex_05_gate");
  }
}

// Sets the state between opening and taking. For ex_01_box it hides ex_01_box_cl, shows
// ex_01_box_itm and turns on 透明_ex_01_box_itm. The restoreItem call for the contents must come
// afterwards, or a taken item would reappear.
void st1::restoreChest(const Name& opener, const Name& chest) {
  off(opener);
  hide(chest + "_cl");
  show(chest + "_itm");
  on("透明_" + chest + "_itm");
}

// False when the item has not been taken yet.
bool st1::restoreItem(const Name& item, const Name& spot, const Name& picture) {
  // An item not yet taken keeps its spot and picture as they are, and callers skip whatever
  // follows from taking it.
  if (!done(itemFlag(item))) return false;
  add(item);
  off(spot);
  hide(picture);
  return true;
}

}  // namespace stages
