/*
 * Rebuilds the stage from its stored flags when it is set up, without animations or waits. The
 * "proc" flags stand for solved steps and the "itm" flags for items taken, and each block repeats
 * lasting effects of the matching tap routine or lock. A change to what such a routine leaves
 * behind therefore needs the same change here. The three parts share the inventory, the pictures
 * and the spots, so a later block relies on what earlier ones have set.
 */
#include "stages/st3/st3.h"

namespace stages {

// The steps are re-applied in the order of the story, since later ones undo earlier ones.
void st3::画面描画() {
  // This is the hint for a fresh start. Later blocks replace it, so the furthest step done
  // decides: with proc_Ex_1 and itm_orikey01 set, the calls run 4001, 4002, 4003.
  hint("4001");
  music(kMusic);
  restoreOuterGrounds();
  restoreStorehouseLane();
  restoreWayOut();
  // These five rooms are the ones that the stage's traps write as checkpoints; ex_03 and ex_07
  // have no trap of their own.
  restartAt(
      {{"ex1_err", "ex_01"}, {"ex2_err", "ex_02"}, {"ex4_err", "ex_04"}, {"ex5_err", "ex_05"}, {"ex6_err", "ex_06"}});
}

void st3::restoreOuterGrounds() {
  // Items are added where they were found and consumed where they were used. With both this flag
  // and the next one set, the shuriken is added and then removed, which leaves none.
  if (done("itm_shuriken")) {
    add("shuriken");
    off("透明_ex03_tree");
    hide("03_tree_itm", "obj_ex_03_01shuriken");
  }
  if (done("proc_Ex_1入力成功")) {
    consume("shuriken");
    off("透明_ex02_木の上のつぼ", "透明_ex02_ninja");
    // More than decoration: the garden's traps ask whether this picture is shown, so hiding it is
    // what makes the first guard's places safe.
    hide("obj_ex_02_01ninja");
    hint("4002");
  }
  // Shows the key and turns on its spot even if it has already been taken; the next block undoes
  // that. In the reverse order the key could be collected a second time.
  if (done("proc_Ex_2入力成功")) {
    off("透明_lock_input_08_ex");
    hide("ex_02_room_tansu_left_cl");
    show("ex_02_room_tansu_left_itm");
    on("透明_ex_02_room_tansu_left_itm");
  }
  if (done("itm_orikey01")) {
    add("orikey01");
    off("透明_ex_02_room_tansu_left_itm");
    hide("ex_02_room_tansu_left_itm");
    hint("4003");
  }
  if (done("itm_basket")) {
    add("basket");
    off("透明_ex_03_cannon_itm");
    hide("ex_03_cannon_itm", "obj_ex_03_02kago");
  }
  if (done("proc_Ex_3入力成功")) {
    consume("orikey01");
    off("透明_ex03_up_key", "透明_ex03_right_2", "透明_ex03_right_3");
    hide("ex_03_right_cl");
    on("透明_ex03_right_4");
  }
  // The full basket replaces the empty one, so the basket added above has to go.
  if (done("itm_basket_stone")) {
    consume("basket");
    add("basket_stone");
    off("透明_ex03_right_4");
    hide("ex_03_right_itm");
    on("透明_ex_03_cannon_itm_2");
  }
  // The guard moves from the gate to the garden. Hiding him at the gate makes the gate and the
  // trunk safe, while showing him in the garden arms the second set of spots there.
  if (done("proc_Ex_4入力成功")) {
    consume("basket_stone");
    off("透明_ex_03_cannon_itm_2", "透明_ex01_ninja", "透明_ex02_左のつぼ", "透明_ex02_mon");
    hide("obj_ex_01_01ninja");
    show("obj_ex_02_03ninja");
    on("透明_ex02_左のつぼ_2", "透明_ex02_mon_2");
    hint("4004");
  }
  if (done("proc_Ex_5入力成功")) {
    off("透明_ex01_box_open");
    hide("ex_01_box_cl");
    show("ex_01_box_itm1", "ex_01_box_itm2");
    on("透明_ex01_box_itm_1");
  }
  // The coin's spot goes on only here, which keeps it out of reach until the shuriken above it is
  // gone.
  if (done("itm_shuriken2")) {
    add("shuriken2");
    off("透明_ex01_box_itm_1");
    hide("ex_01_box_itm1");
    on("透明_ex01_box_itm_2");
  }
  if (done("itm_koban")) {
    add("koban");
    off("透明_ex01_box_itm_2");
    hide("ex_01_box_itm2");
  }
}

void st3::restoreStorehouseLane() {
  if (done("proc_Ex_6入力成功")) {
    consume("koban");
    off("透明_ex_05_kage_置く", "透明_ex05_影", "透明_ex05_忍者");
    hide("obj_ex_05_01ninja");
    // The coin's frame is shown as well because the tap routine leaves it in place after the
    // scene.
    show("ex_05_kage_ani00", "obj_ex_05_02vase_ninjadown");
    on("透明_ex05_影_2");
  }
  if (done("proc_Ex_7入力成功")) {
    consume("shuriken2");
    off("透明_ex05_ツボ", "透明_ex05_影_2");
    hide("obj_ex_05_02vase_ninjadown");
    hint("4005");
  }
  if (done("proc_Ex_8入力成功")) {
    off("btn_input_07", "透明_lock_input_07_ex");
    hide("ex_07_room_box_cl");
    show("ex_07_room_box_itm");
    on("透明_ex_07_room_box_itm");
  }
  if (done("itm_kama")) {
    add("kama");
    off("透明_ex_07_room_box_itm");
    hide("ex_07_room_box_itm");
    hint("4006");
  }
  // The mother's handler disappears from ex_04 and the key appears in ex_05, so this one step
  // touches two rooms.
  if (done("proc_Ex_9入力成功")) {
    consume("kama");
    off("透明_ex_05_dog_s_ani02", "透明_ex04_忍者_2");
    hide("ex_05_dog_cl", "obj_ex_05_03dog", "obj_ex_04_01right_ninja");
    show("ex_05_dog_itm", "obj_ex_05_04key");
    on("透明_ex_05_dog_s_ani03");
  }
  // Turning on the tiger's spot mirrors the turnsOn of the key's pickup.
  if (done("itm_orikey02")) {
    add("orikey02");
    off("透明_ex_05_dog_s_ani03");
    hide("ex_05_dog_itm", "obj_ex_05_04key");
    on("透明_ex_05_dog_s_ani04");
  }
  if (done("proc_Ex_10入力成功")) {
    consume("orikey02");
    off("透明_ex_07_room_box_4", "透明_ex_07_room_box_3");
    hide("ex_07_room_cl", "ex_07_room_cage_cl");
    show("ex_07_room_cage_itm");
    on("透明_ex_07_room_box_6");
  }
  if (done("itm_meat")) {
    add("meat");
    off("透明_ex_07_room_box_6");
    hide("ex_07_room_cage_itm", "ex_07_room_itm");
  }
  if (done("proc_Ex_11入力成功")) {
    consume("meat");
    off("透明_ex_05_dog_s_ani04", "透明_ex04_忍者_1", "透明_ex05_子犬");
    hide("obj_ex_04_02left_ninja");
    show("obj_ex_05_05tiger", "obj_ex_04_03bomb");
    on("透明_ex04_忍者_1_2");
    hint("4007");
  }
}

// Must follow the lane, whose last block shows the bomb that the first block here may hide again.
void st3::restoreWayOut() {
  if (done("itm_bomb")) {
    add("bomb");
    off("透明_ex_04_bomb_1");
    hide("ex_04_bomb_itm", "obj_ex_04_03bomb");
    show("ex_04_bomb_itm_2", "obj_ex_04_04key");
    on("透明_ex_04_bomb_2", "透明_ex_03_cannon_itm_3");
  }
  if (done("itm_boxkey")) {
    add("boxkey");
    off("透明_ex_04_bomb_2", "透明_ex04_忍者_1_2");
    hide("obj_ex_04_04key");
  }
  if (done("proc_Ex_12入力成功")) {
    consume("bomb");
    off("透明_ex_03_cannon_itm_3", "透明_ex02_左のつぼ_2");
    // With the second guard's picture hidden, the tea room's trap counts as safe and its door
    // opens.
    hide("obj_ex_02_03ninja", "obj_ex_02_02vase");
  }
  // The outer doors and the sequence lock are separate steps: this one turns on the lock's opener,
  // and the next turns it off and frees the carrot.
  if (done("proc_Ex_13入力成功")) {
    consume("boxkey");
    off("透明_ex_02_room_tansu_right_2", "透明_ex_02_room_tansu_right_1");
    hide("ex_02_room_tansu_right_cl01");
    on("透明_ex_02_room_tansu_right_3");
  }
  if (done("proc_Ex_14入力成功")) {
    off("透明_ex_02_room_tansu_right_3");
    hide("ex_02_room_tansu_right_cl02");
    on("透明_ex_02_room_tansu_right_4");
  }
  if (done("itm_carrot")) {
    add("carrot");
    off("透明_ex_02_room_tansu_right_4");
    hide("ex_02_room_tansu_right_itm");
  }
  // Consumes the carrot added just above and turns on the gate that leads to the crossroads.
  if (done("proc_Ex_15入力成功")) {
    consume("carrot");
    off("透明_ex06_馬", "透明_ex06_忍者_1", "透明_ex06_門");
    hide("ex_06_uma_cl", "obj_ex_06_ani00", "obj_ex_06_ani01", "obj_ex_06_02umaninja");
    on("透明_ex06_馬_2", "透明_ex_06_uma_itm", "透明_ex06_門_2");
  }
  if (done("itm_lasthint")) {
    add("lasthint");
    off("透明_ex_06_uma_itm");
    hide("ex_06_uma_itm");
  }
}

}  // namespace stages
