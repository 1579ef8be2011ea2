/*
 * Scripts the boiler room's taps, two of which change the bath as well. Opening the valve carries
 * the view to the shower and the washing place and sends the rinsed cat to a tub; splitting the
 * wood leads through fireBoiler() to warm tubs and a coin. Progress is recorded before the first
 * wait of a scene, and the hints, the cats' complaints and the duct's opener read it elsewhere.
 * The lasting changes after the two long scenes sit in plain functions called near their end.
 */
#include "stages/st0/st0.h"

namespace stages {

void st0::bindBoilerEvents() {
  bind("透明_bo1_boiler", &st0::onTap透明_bo1_boiler);
  bind("透明_bo2_duct_z", &st0::onTap透明_bo2_duct_z);
  bind("透明_bo2_floor_hole", &st0::onTap透明_bo2_floor_hole);
  bind("透明_bo2_floor_z", &st0::onTap透明_bo2_floor_z);
  bind("透明_bo2_kabu", &st0::onTap透明_bo2_kabu);
  bind("透明_boiler_02_5", &st0::onTap透明_boiler_02_5);
}

Routine st0::onTap透明_bo1_boiler() {
  co_await wait(0.3);
  // The opener of up_bo1_boiler shows this image again on each visit, so the door has to be tapped
  // open every time.
  hide("bo1_boiler_close");
}

void st0::onTap透明_boiler_02_5() {
  if (!beginUse("kyatatsu", "proc_26_1入力成功")) return;
  sound("progress");
  off("透明_boiler_02_5");
  show("obj_boiler_02_kyatatsu");
}

// The grille comes off the duct.
Routine st0::onTap透明_bo2_duct_z() {
  if (!accepts("driver")) co_return;
  closeDialogue();
  // beginUse() is handed its progress flag, but accepts() is not, so the flag is set separately.
  // The driver also serves the floor hatch and the screws in the bath.
  flag("proc_26_2入力成功");
  off("透明_bo2_duct_z", "閉じるボタン");
  co_await wait(0.3);
  co_await frames(0.6, numbered("bo2_duct_z_anm_{:02}", 1, 4));
  co_await frames(1.5, "bo2_duct_z_anm_05");
  sound("progress");
  hide(numbered("bo2_duct_z_anm_{:02}", 1, 5), "bo2_duct_z_close");
  co_await wait(0.5);
  on("透明_lock_duct_01", "閉じるボタン");
}

// The screwdriver prises up the hatch over the valve.
Routine st0::onTap透明_bo2_floor_hole() {
  if (!accepts("driver")) co_return;
  closeDialogue();
  flag("proc_22入力成功");
  off("透明_bo2_floor_hole", "透明_bo2_floor_1", "閉じるボタン");
  co_await wait(0.3);
  co_await frames(0.8, "bo2_floor_hole_anm_01");
  show("bo2_floor_hole_anm_02", "bo2_floor_anm_01");
  co_await wait(1.3);

  // Leaves the hatch's own close-up for up_bo2_floor, which the remaining images belong to.
  closeHeld();
  co_await wait(0.8);
  co_await frames(0.8, "bo2_floor_anm_02");
  sound("progress");
  hide("bo2_floor_anm_01", "bo2_floor_anm_02", "bo2_floor_close");
  co_await frames(0.5, "bo2_floor_00");
  on("閉じるボタン", "透明_bo2_floor_2");
}

// The valve starts the shower, which rinses a cat and a tap handle out of the foam.
Routine st0::onTap透明_bo2_floor_z() {
  closeDialogue();
  // adviseAfterStokersCoin() reads this flag: with the valve already open it gives hint 1015
  // instead of 1014.
  flag("proc_22_2入力成功");
  off("透明_bo2_floor_z", "透明_ba2_shower", "透明_wash_awa_1", "閉じるボタン");
  co_await wait(0.3);
  co_await flip(0.5, "bo2_floor_z_anm_01", "bo2_floor_z_anm_02");
  co_await wait(0.5);
  co_await flip(0.5, "bo2_floor_z_anm_01", "bo2_floor_z_anm_02");
  co_await wait(1.5);

  replaceHeld("up_ba2_shower");
  co_await wait(1);
  sound("progress");
  co_await frames(1.5, "ba2_shower_anm");

  replaceHeld("up_ba2_wash");
  co_await wait(0.7);
  hide("ba2_wash_awa");
  co_await flip(0.7, numbered("ba2_wash_anm_{:02}", 1, 4));
  co_await flip(1.5, "ba2_wash_anm_05");
  co_await flip(1, "ba2_wash_anm_06");
  co_await frames(1.5, "ba2_wash_cock");

  push("up_bo2_floor");
  sendRinsedCatToTub();
}

void st0::sendRinsedCatToTub() {
  hide("obj_bath_02_neko");
  show("ba1_tub3_neko", "obj_bath_01_neko2", "obj_bath_02_cock");
  // 透明_wash_awa_2 picks up the tap handle. It succeeds 透明_wash_awa_1, which went off when the
  // valve was opened.
  on("透明_ba1_tub3_2", "透明_wash_awa_2");
  adviseAfterValve();
}

// The hero splits the wood that the stoker cannot.
Routine st0::onTap透明_bo2_kabu() {
  if (!beginUse("ono", "proc_21入力成功")) co_return;
  off("透明_bo2_kabu", "閉じるボタン");
  co_await wait(0.3);
  hide("bo2_kabu_00");
  co_await flip(0.6, numbered("bo2_kabu_anm_{:02}", 1, 5));
  co_await frames(1.3, "bo2_kabu_anm_06");

  closeHeld();
  // The box and the stump lose their spots, and up_bo2_r its entrance. The ono found in the box is
  // the item just used, so it is already out.
  off("透明_bo2_r_1", "透明_bo2_r_2", "透明_boiler_02_2");
  hide("bo2_r_00", "obj_boiler_02_maki");
  co_await wait(1.3);
  close();
  co_await fireBoiler();
}

Routine st0::fireBoiler() {
  room("bg_boiler_01");
  // The scene changes close-ups by itself, so the way out stays off until the last of them is up.
  off("移動_boiler_01_tum");
  co_await wait(1);
  co_await frames(1, "obj_boiler_01_maki");
  hide("obj_boiler_01_neko_00");
  show("obj_boiler_01_neko", "obj_boiler_01_anm");
  co_await wait(1.5);

  pushHeld("up_bo1_neko");
  co_await frames(0.8, numbered("bo1_neko_anm_{:02}", 1, 3));
  co_await frames(1.3, "bo1_neko_anm_04");

  replaceHeld("up_bo1_boiler");
  co_await wait(1);
  co_await frames(1, "bo1_boiler_anm_01");
  co_await frames(1.3, "bo1_boiler_anm_02");

  replaceHeld("up_bo1_neko");
  co_await wait(1.3);
  on("移動_boiler_01_tum");
  warmTubsAndOfferCoin();
  meow("bg_altar_fささやかだけど");
}

void st0::warmTubsAndOfferCoin() {
  hide("obj_boiler_01_anm", "ba1_neko1_00", "ba1_tub2_neko_00");
  show("bo1_neko_itm", "ba1_thermo2_hot", "ba1_thermo3_warm", "ba1_tub3_warm");
  on("透明_bo1_neko_itm", "透明_bo1_boiler_2");
}

}  // namespace stages
