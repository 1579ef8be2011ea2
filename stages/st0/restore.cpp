/*
 * Rebuilds the stage from the saved progress, going straight to the state that the played scenes
 * would have left. 画面描画 calls the restore functions in turn; each tests its flags and, for a step
 * that was done, sets the pictures, hot-spots, hints and item box. Later steps undo parts of
 * earlier ones: they hide what those showed, turn off what those turned on and take out items that
 * those put in. The order of the calls, and of the blocks inside them, therefore has to stay as it
 * is.
 */
#include "stages/st0/st0.h"

namespace stages {

// The steps are put back in the order of the story, each on top of those before it.
void st0::画面描画() {
  advise("1001");
  // This decides just the room and the music. The steps below run either way, as each of them
  // checks its own flags.
  if (done("オープニング終了")) {
    music("bgm");
    room("bg_locker_01");
  } else {
    room("bg_op");
  }
  // Items cross from one function to the next, so they cannot be reordered freely: cap1 goes into
  // the box in restoreWayToBoiler and makes way for cap2 in restoreMilk.
  restoreWayToLobby();
  restoreBarrel();
  restoreWayToBoiler();
  restoreScale();
  restoreHotWater();
  restoreWayToRoof();
  restoreMilk();
  restoreClockKey();
  restoreWayOut();
}

// Whether the step was done; if so, the item that it spent leaves the box again.
bool st0::restoreUse(const Name& progress, const Name& item) {
  // The item has to be restored before this is called, since consume is meant to take out what add
  // put in. For btn1, restorePickUp comes first and restoreUse with proc_4入力成功 after it.
  if (!done(progress)) return false;
  consume(item);
  return true;
}

// Whether the item was taken; if so, it is back in the box, in place of the one that was spent to get it.
bool st0::restoreItem(const Name& item, const Name& usedUp) {
  // The item's own flag stands in for the use of usedUp, which suits tools whose use has no
  // progress flag here. With no usedUp given, nothing is taken out.
  if (!done(itemFlag(item))) return false;
  if (!usedUp.empty()) consumeIfTaken(usedUp);
  add(item);
  return true;
}

// For items whose place in the room is described in pickUps_, which needs an entry for each of
// them. Others, such as cord and toy, go through restoreItem and have their pictures and hot-spots
// set by hand.
void st0::restorePickUp(const Name& item, const Name& usedUp) {
  if (restoreItem(item, usedUp)) showAsTaken(pickUps_.at(item));
}

// The counterpart of opens in locks.cpp, for the locks whose door uncovers an item. It shows the
// content even if that was taken later, so restorePickUp for the item has to come after it.
void st0::restoreCupboard(const Name& progress, const Name& lock, const Name& door, const Name& content) {
  if (!done(progress)) return;
  off("透明_btn_" + lock, "透明_" + lock);
  hide(door);
  show(content);
  on("透明_" + content);
}

void st0::restoreWayToLobby() {
  restoreCupboard("proc_1入力成功", "lock_oke", "lc2_locker_l_close", "lc2_locker_l_mago");
  restorePickUp("mago");
  // Raking out the coin records no progress step for mago, so the flag of coin_1 tells that mago
  // was spent. If the chair has been paid too, the next block takes coin_1 out again.
  if (restoreItem("coin_1", "mago")) {
    hide("lc2_sukima_coin", "lc2_locker_r_coin");
    off("透明_lc2_sukima");
  }
  if (restoreUse("proc_3入力成功", "coin_1")) {
    off("透明_lc1_neko1_00", "透明_lc1_massage");
    startMassageChair();
    show("lc1_massage_neko_itm");
    on("透明_lc1_massage_2");
    advise("1003");
  }
  restorePickUp("btn1");
  if (restoreUse("proc_4入力成功", "btn1")) {
    off("透明_lc3_door_2");
    on("透明_lock_towel");
  }
  // The block before has turned 透明_lock_towel on, and this one turns it off. The other way round,
  // a solved lock could be opened again.
  if (done("proc_4_2入力成功")) {
    off("透明_btn_lock_towel", "透明_lock_towel", "透明_lc3_door_1", "透明_lc3_door_2");
    hide("lc3_door_neko", "obj_locker_03_neko1");
    on("透明_lc3_door_3");
    advise("1004");
  }
}

void st0::restoreBarrel() {
  if (restoreItem("cord")) {
    hide("lb3_concent_cord", "lb3_kota_cord");
    off("透明_lb3_concent");
  }
  if (restoreUse("proc_5入力成功", "cord")) {
    off("透明_lc1_concent", "透明_lc1_buru");
    startBeltShaker();
    hide("lc1_buru_neko_00");
    show("lc1_concent_cord", "lc1_buru_neko", "lc1_buru_neko_itm");
    on("透明_lc1_buru_2");
  }
  restorePickUp("knife");
  if (restoreItem("toy", "knife")) {
    off("透明_lb3_toy");
    hide("lb3_toy_neko", "lb3_kota_toy", "obj_lobby_03_toy");
    advise("1006");
  }
  if (restoreUse("proc_6入力成功", "toy")) {
    off("透明_ba4_taru_lock");
    show("ba4_taru_lock_toy", "ba4_taru_toy");
    on("透明_lock_taru");
  }
  // Hides the toy that the block before has just shown in the barrel, so it must come second.
  if (done("proc_8入力成功")) {
    off("透明_btn_lock_taru", "透明_lock_taru", "透明_ba4_taru_1", "透明_ba4_taru_2");
    hide("ba4_taru_neko", "ba4_taru_toy", "obj_bath_04_neko2");
    show("ba4_taru_key", "obj_locker_02_neko3");
    on("透明_ba4_taru_3", "透明_locker_02_4");
  }
  restorePickUp("key_locker");
}

void st0::restoreWayToBoiler() {
  if (restoreUse("proc_9入力成功", "key_locker")) {
    off("透明_lc2_neko2_1");
    show("lc2_neko2_itm");
    on("透明_lc2_neko2_2");
    advise("1008");
  }
  // Taking cap1 starts the scene that ends with the couple leaving, so its flag stands for the
  // whole scene. sendCoupleHome shows the map in the lobby, and for that reason the map is
  // restored further down.
  if (restoreItem("cap1")) {
    off("透明_lc2_neko2_2");
    hide("lc2_neko2_itm");
    sendCoupleHome();
  }
  restorePickUp("remocon");
  restorePickUp("map");
  if (restoreUse("proc_12入力成功", "remocon")) {
    off("透明_lc3_fan_plane", "透明_locker_03_3", "透明_lc3_neko2");
    hide("obj_locker_03_neko2");
    show("lc3_neko2_itm", "obj_locker_03_neko2_2");
    on("透明_lc3_neko2_2");
  }
  restorePickUp("btn2");
  if (restoreUse("proc_13入力成功", "btn2")) {
    off("透明_ba4_door_lock", "透明_ba4_wall_1");
    on("透明_lock_geta");
  }
  if (done("proc_13_1入力成功")) {
    off("透明_lock_geta");
    hide("ba4_wall_close");
    on("透明_ba4_wall_1_2");
    advise("1010");
  }
}

void st0::restoreScale() {
  restorePickUp("key_3");
  if (restoreUse("proc_14入力成功", "key_3")) {
    off("透明_lb1_geta_3_1");
    hide("lb1_geta_3_key", "lb1_geta_3_close");
    show("lb1_geta_3_driver", "lb1_geta_key_3");
    on("透明_lb1_geta_3_2");
  }
  restorePickUp("driver");
  if (restoreItem("scale")) {
    off("透明_ba4_wall_neji", "透明_ba4_wall_z");
    hide("ba4_wall_neji_00", "ba4_wall_z_scale", "ba4_wall_scale", "obj_bath_04_scale");
    on("透明_ba4_wall_z_2");
  }
  if (restoreItem("hygro")) {
    off("透明_lc2_scale_ura_1");
    hide("lc2_scale_ura_hygro");
    takeHygrometerOffScale();
  }
  // gatherAtScale hides obj_locker_01_neko1 and obj_locker_03_neko2_2, which restoreWayToLobby and
  // restoreWayToBoiler have shown by now. If it ran before them, those cats would appear in their
  // old places as well as at the scale.
  if (restoreUse("proc_16入力成功", "scale")) gatherAtScale();
  if (restoreUse("proc_18入力成功", "hygro")) {
    off("透明_ba4_wall_z_2");
    show("ba4_wall_z_hygro", "ba4_wall_hygro", "obj_bath_04_hygro");
  }
}

void st0::restoreHotWater() {
  restoreCupboard("proc_20入力成功", "lock_scale", "bo2_box_close", "bo2_box_ono");
  restorePickUp("ono");
  if (restoreUse("proc_21入力成功", "ono")) {
    off("透明_boiler_02_2");
    hide("obj_boiler_01_neko_00", "obj_boiler_02_maki");
    show("bo1_neko_anm_04", "obj_boiler_01_maki", "obj_boiler_01_neko", "bo1_boiler_anm_01", "bo1_boiler_anm_02");
    warmTubsAndOfferCoin();
  }
  restorePickUp("coin_2");
  if (done("proc_22入力成功")) {
    off("透明_bo2_floor_1");
    hide("bo2_floor_close");
    show("bo2_floor_00");
    on("透明_bo2_floor_2");
  }
  if (done("proc_22_2入力成功")) {
    off("透明_bo2_floor_z", "透明_ba2_shower", "透明_wash_awa_1");
    hide("ba2_wash_awa");
    show("ba2_wash_cock");
    sendRinsedCatToTub();
  }
  restorePickUp("cock");
  if (restoreUse("proc_23入力成功", "cock")) {
    off("透明_ba4_uta_lock", "透明_ba4_uta_1");
    show("ba4_uta_lock_anm");
    on("透明_lock_ondo");
  }
  if (done("proc_24入力成功")) {
    off("透明_btn_lock_ondo", "透明_lock_ondo");
    hide("ba4_uta_neko_00");
    show("ba4_uta_neko", "ba4_uta_neko_anm_02", "ba4_neko1_00_itm", "ba4_uta_cock");
    on("透明_ba4_neko1_00");
  }
}

void st0::restoreWayToRoof() {
  // Undoes what restoreHotWater set up for the solved lock_ondo: the cat no longer offers the
  // button, its hot-spot goes off, and ba4_uta_neko_anm_01 replaces ba4_uta_neko_anm_02.
  if (restoreItem("btn3")) {
    off("透明_ba4_neko1_00", "透明_ba4_uta_2");
    hide("ba4_neko1_00_itm", "ba4_uta_neko_anm_02");
    show("ba4_uta_neko_anm_01");
    on("透明_ba4_uta_3");
    advise("1016");
  }
  if (restoreUse("proc_25入力成功", "btn3")) {
    off("透明_lb3_floor_lock_1", "透明_lb3_floor_1");
    show("lb3_floor_lock_btn", "lb3_floor_btn", "obj_lobby_03_btn");
    on("透明_lock_utase");
  }
  // lb3_floor_btn was shown when btn3 was fitted, and goes away together with the closed floor
  // once the code is solved.
  if (done("proc_25_2入力成功")) {
    off("透明_lock_utase");
    hide("lb3_floor_btn", "lb3_floor_close");
    show("lb3_floor_kyatatsu");
    on("透明_lb3_floor_kyatatsu");
  }
  restorePickUp("kyatatsu");
  if (restoreUse("proc_26_1入力成功", "kyatatsu")) {
    off("透明_boiler_02_5");
    show("obj_boiler_02_kyatatsu");
  }
  if (done("proc_26_2入力成功")) {
    off("透明_bo2_duct_z");
    hide("bo2_duct_z_close");
    on("透明_lock_duct_01");
  }
  if (done("proc_26_3入力成功")) learnWayToRoof();
}

void st0::restoreMilk() {
  if (done("proc_27入力成功")) {
    off("透明_lock_poster");
    hide("v2_door_close");
    on("透明_v2_door_1");
    advise("1019");
  }
  if (done("proc_28入力成功")) {
    clearMirrors();
    hide("stf_lever_00", "stf_wall_00");
  }
  restoreCupboard("proc_29入力成功", "lock_mirror", "stf_fridge_close", "stf_fridge_cheese");
  restorePickUp("cheese");
  restorePickUp("pick");
  if (restoreUse("proc_31入力成功", "cheese")) {
    off("透明_v1_plate_2");
    show("v1_plate_cheese", "v1_tub_cheese", "v1_tub_anm_02", "v1_nezu_itm");
    on("透明_v1_nezu_itm");
  }
  restorePickUp("cap2", "cap1");
  if (restoreUse("proc_32入力成功", "pick")) {
    off("透明_lb2_jiji");
    hide("lb2_jiji_00");
    wakeKeeper();
    on("透明_lb2_jiji_2");
  }
  if (restoreUse("proc_33入力成功", "cap2")) {
    off("透明_lb2_jiji_2");
    show("lb2_jiji_milk");
    on("透明_lb2_jiji_3");
  }
  restorePickUp("milk");
  // Matches the end of onTap透明_lc2_neko3, without its in-between pictures; the two have to be kept
  // in step.
  if (restoreUse("proc_34入力成功", "milk")) {
    off("透明_lc2_neko3");
    show("lc2_neko3_itm", "obj_locker_02_neko3_milk");
    on("透明_lc2_neko3_2");
  }
}

void st0::restoreClockKey() {
  restorePickUp("coin_3", "coin_2");
  if (restoreUse("proc_35入力成功", "coin_3")) {
    off("透明_lb2_gacha_z", "透明_lb2_gacha");
    show("lb2_gacha_capsule");
    on("透明_lb2_gacha_2");
  }
  if (restoreItem("magnet1")) {
    off("透明_lb2_gacha_2");
    hide("lb2_gacha_capsule", "z_itm_magnet1_anm1", "z_itm_magnet1_anm2");
    show("z_itm_magnet1_anm0");
    adviseAfterMagnet();
  }
  restoreCupboard("proc_36入力成功", "lock_puzzle", "stf_drawer_close", "stf_drawer_scissors");
  restorePickUp("scissors");
  if (restoreItem("himo", "scissors")) {
    off("透明_stf_himo");
    hide("stf_himo_00", "obj_staff_himo");
    adviseAfterString();
  }
  // magnet2 is made from two items, but restoreItem takes out just one. restoreUse therefore
  // removes magnet1 first, and restoreItem then puts magnet2 in the place of himo.
  if (restoreUse("itm_magnet2", "magnet1")) restoreItem("magnet2", "himo");
  if (restoreItem("wind", "magnet2")) {
    hide("lc3_pipe_wind");
    off("透明_lc3_pipe");
    advise("1026");
  }
}

void st0::restoreWayOut() {
  if (restoreUse("proc_39入力成功", "wind")) {
    off("透明_lb3_clock_z", "透明_lb3_clock");
    closeForTheNight();
  }
  restorePickUp("key_25");
  if (restoreUse("proc_41入力成功", "key_25")) {
    off("透明_lb1_geta_25_1");
    hide("lb1_geta_25_close");
    show("lb1_geta_key_25", "lb1_geta_25_penki");
    on("透明_lb1_geta_25_2");
  }
  // The block above shows lb1_geta_25_penki in the opened box, so a penki already taken has to be
  // dealt with after it.
  restorePickUp("penki");
  if (restoreUse("proc_42入力成功", "penki")) {
    off("透明_ba1_jiji");
    hide("obj_bath_01_jiji");
    show("ba1_jiji_itm");
    on("透明_ba1_jiji_2");
  }
  restorePickUp("key");
  // The last step that is rebuilt. Its hint comes after all the others, so the hints are given in
  // the order in which they were earned.
  if (restoreUse("proc_43入力成功", "key")) {
    off("透明_lb2_counter_door", "透明_lb2_counter_z");
    show("lb2_counter_z_door");
    on("透明_lb2_counter_z_2");
    advise("1030");
  }
}

}  // namespace stages
