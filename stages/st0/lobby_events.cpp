/*
 * Plays the lobby's scenes, from shoe lockers and the capsule machine to the clock that closes the
 * bathhouse. A handler claims its item first and returns without changes if that fails, then
 * blocks the spots it uses while the frames run, and ends by turning on the spot for the next
 * step. The keeper's scenes form a chain this way: waking him turns on the trade of caps for milk,
 * and the trade turns on the milk. The clock is the large turning point, as closeForTheNight()
 * alters several rooms at once.
 */
#include "stages/st0/st0.h"

namespace stages {

void st0::bindLobbyEvents() {
  bind("透明_lb1_geta_3_1", [this] { return openShoeLocker("3", "proc_14入力成功", "lb1_geta_3_driver"); });
  bind("透明_lb1_geta_25_1", [this] { return openShoeLocker("25", "proc_41入力成功", "lb1_geta_25_penki"); });
  bind("透明_lb2_counter_door", &st0::onTap透明_lb2_counter_door);
  bind("透明_lb2_gacha_z", &st0::onTap透明_lb2_gacha_z);
  bind("透明_lb2_gacha_2", &st0::onTap透明_lb2_gacha_2);
  bind("透明_lb2_jiji", &st0::onTap透明_lb2_jiji);
  bind("透明_lb2_jiji_2", &st0::onTap透明_lb2_jiji_2);
  bind("透明_lb3_clock_z", &st0::onTap透明_lb3_clock_z);
  bind("透明_lb3_concent", &st0::onTap透明_lb3_concent);
  bind("透明_lb3_floor_lock_1", &st0::onTap透明_lb3_floor_lock_1);
  bind("透明_lb3_toy", &st0::onTap透明_lb3_toy);
}

Routine st0::openShoeLocker(Name number, Name progress, Name content) {
  const Name locker = "lb1_geta_" + number;
  // All names grow from the number: "3" asks for key_3, switches off 透明_lb1_geta_3_1, shows
  // lb1_geta_3_key and lb1_geta_key_3, and at the end turns on 透明_lb1_geta_3_2, where the driver
  // is picked up.
  if (!beginUse("key_" + number, progress)) co_return;
  off("透明_" + locker + "_1", "閉じるボタン");
  co_await wait(0.3);
  show(locker + "_key", "lb1_geta_key_" + number);
  co_await wait(1.5);
  sound("true");
  hide(locker + "_key", locker + "_close");
  co_await frames(0.5, content);
  on("透明_" + locker + "_2", "閉じるボタン");
}

// The keeper's key opens the door behind the counter.
Routine st0::onTap透明_lb2_counter_door() {
  if (!beginUse("key", "proc_43入力成功")) co_return;
  off("透明_lb2_counter_door", "閉じるボタン");
  co_await wait(0.8);
  co_await frames(1.3, "lb2_counter_door_anm_01");
  sound("unlock");
  co_await frames(1.3, "lb2_counter_door_anm_02");

  closeHeld();
  co_await wait(1.3);
  // Exchanges the spot that led to the locked door for the one that opens up_lb2_exit.
  off("透明_lb2_counter_z");
  on("透明_lb2_counter_z_2");
  co_await frames(0.5, "lb2_counter_z_door");
  on("閉じるボタン");
  advise("1030");
}

// Two coins buy a capsule.
Routine st0::onTap透明_lb2_gacha_z() {
  if (!beginUse("coin_3", "proc_35入力成功")) co_return;
  off("透明_lb2_gacha_z", "透明_lb2_gacha", "閉じるボタン");
  co_await wait(0.3);
  co_await flip(0.7, numbered("lb2_gacha_z_anm_{:02}", 1, 3));
  co_await frames(1.3, "lb2_gacha_z_anm_04");

  closeHeld();
  co_await wait(0.7);
  sound("progress");
  co_await flip(0.7, "lb2_gacha_anm");
  co_await frames(0.5, "lb2_gacha_capsule");
  on("閉じるボタン", "透明_lb2_gacha_2");
}

Routine st0::onTap透明_lb2_gacha_2() {
  pushHeld(itemId("magnet1"));
  // The string cannot be tied to a magnet that is still in its capsule.
  off("透明_z_itm_magnet1");
  hide("z_itm_magnet1_anm0");
  co_await flip(1.3, "z_itm_magnet1_anm1", "z_itm_magnet1_anm2");

  give("magnet1");
  off("透明_lb2_gacha_2");
  on("透明_z_itm_magnet1");
  hide("lb2_gacha_capsule");
  co_await frames(1, "z_itm_magnet1_anm0");
  on("閉じるボタン");
  // The next hint depends on whether scissors and string were found already: 1025 with both,
  // otherwise 1023.
  adviseAfterMagnet();
}

// The pick bursts the sleeping keeper's nose bubble.
Routine st0::onTap透明_lb2_jiji() {
  // The flag recorded here also ends the snoring that starts when the keeper's close-up is opened.
  if (!beginUse("pick", "proc_32入力成功")) co_return;
  off("透明_lb2_jiji", "閉じるボタン");
  co_await wait(0.3);
  hide("lb2_jiji_00");
  co_await flip(0.8, "lb2_jiji_00_anm_01");
  sound("pan");
  co_await flip(1.5, "lb2_jiji_00_anm_02");
  co_await flip(0.6, "lb2_jiji_00_anm_03", "lb2_jiji_00_anm_04");
  co_await flip(1.2, "lb2_jiji_00_anm_05");
  sound("jiji");
  wakeKeeper();
  co_await wait(0.5);
  on("閉じるボタン", "透明_lb2_jiji_2");
}

void st0::wakeKeeper() {
  hide("lb2_counter_jiji_00", "obj_lobby_02_jiji_00");
  show("lb2_counter_jiji", "obj_lobby_02_jiji");
}

// Two caps are worth a bottle of milk.
Routine st0::onTap透明_lb2_jiji_2() {
  if (!beginUse("cap2", "proc_33入力成功")) co_return;
  off("透明_lb2_jiji_2", "閉じるボタン");
  co_await wait(0.5);
  co_await flip(1.2, numbered("lb2_jiji_anm_{:02}", 1, 4));
  sound("jiji");
  co_await frames(0.5, "lb2_jiji_milk");
  on("閉じるボタン", "透明_lb2_jiji_3");
}

// Wound up, the clock strikes ten, and with each stroke another guest goes home.
Routine st0::onTap透明_lb3_clock_z() {
  if (!holding("wind")) co_return say("bg_altar_fどうやら");
  // Holding the key was tested above for the sake of the remark, so the result is not needed; the
  // call still records the progress.
  beginUse("wind", "proc_39入力成功");
  off("透明_lb3_clock_z", "透明_lb3_clock", "閉じるボタン");
  co_await wait(0.3);
  co_await frames(0.7, "lb3_clock_z_open");
  co_await windSpring(numbered("lb3_clock_z_anm_l_{:02}", 1, 3), 0.5);
  co_await windSpring(numbered("lb3_clock_z_anm_r_{:02}", 1, 3), 0.7);
  hide("lb3_clock_z_open");
  co_await wait(0.7);
  show("lb3_clock_z_10ji", "lb3_clock_10ji");
  co_await wait(1.5);

  sound("clock_1");
  closeHeld();
  co_await wait(1.5);
  sound("clock_1");
  pushHeld("up_lb3_anm_close_01");
  co_await wait(1.5);
  // The last eight of the ten strokes, for frames 02 to 09. The first sounds before the clock's
  // close-up goes and the second with up_lb3_anm_close_01; frame 10 below follows in silence.
  for (const Name& farewell : numbered("lb3_anm_close_{:02}", 2, 9)) {
    sound("clock_1");
    co_await frames(1.5, farewell);
  }
  co_await frames(1.5, "lb3_anm_close_10");

  // One call for the farewell scene and one for up_lb3_clock beneath it. The clock face's own
  // close-up went earlier, with closeHeld().
  close();
  close();
  room("bg_lobby_01");
  closeForTheNight();
}

// Each of the clock's two springs takes two turns of the key.
Routine st0::windSpring(Names turn, double lastRest) {
  // The turn needs three frames. Only the rest on the third one varies: 0.7 after the first round
  // and lastRest after the second, so the left spring ends on 0.5 and the right one on 0.7.
  for (int round = 1; round <= 2; ++round) {
    co_await flip(0.5, turn[0]);
    co_await flip(1, turn[1]);
    co_await flip(round == 1 ? 0.7 : lastRest, turn[2]);
  }
  co_await wait(0.7);
}

// The guests are gone, the curtain is in, and the keeper has left his counter for the mural.
void st0::closeForTheNight() {
  hide("obj_locker_01_neko2", "obj_locker_02_neko3", "obj_locker_02_neko3_milk", "obj_locker_02_neko1",
       "obj_bath_01_neko1", "obj_bath_01_neko2", "obj_bath_04_neko1_00", "obj_boiler_01_neko", "obj_view_01_nezu",
       "obj_lobby_02_jiji", "lb2_counter_jiji", "lb2_counter_close");
  off("透明_locker_01_1", "透明_locker_02_4", "透明_locker_02_1_2", "透明_bath_01_3", "透明_bath_01_4",
      "透明_bath_04_1", "透明_boiler_01_1", "透明_view_01_1", "透明_lb2_counter_3");
  show("lb1_door_noren", "obj_lobby_01_noren", "obj_bath_01_jiji", "obj_locker_01_jiji", "obj_lobby_02_open");
  // 透明_bath_01_5 opens the mural, where 透明_ba1_pict_00 leads on to the keeper, who can then be
  // given the paint. 透明_lb2_counter_4 opens the side of the counter he has left.
  on("透明_lb2_counter_4", "透明_bath_01_5", "ba1_pict_jiji", "透明_ba1_pict_00");
  advise("1027");
}

// The kotatsu can spare its extension cord.
Routine st0::onTap透明_lb3_concent() {
  closeDialogue();
  off("透明_lb3_concent", "閉じるボタン");
  co_await wait(0.3);
  hide("lb3_concent_cord");
  co_await flip(1.2, "lb3_concent_anm_01", "lb3_concent_anm_02");
  hide("lb3_kota_cord");
  co_await wait(1.5);
  giveAndShow("cord");
}

Routine st0::onTap透明_lb3_floor_lock_1() {
  if (!beginUse("btn3", "proc_25入力成功")) co_return;
  off("透明_lb3_floor_lock_1", "透明_lb3_floor_1", "閉じるボタン");
  co_await wait(0.3);
  sound("fit");
  show("lb3_floor_lock_btn", "lb3_floor_btn", "obj_lobby_03_btn");
  co_await wait(1.5);
  close();
  push("lock_utase");
  // The lock is reset before its spot is turned on, so no tap reaches it earlier.
  utaseCode_->reset();
  on("透明_lock_utase");
}

// The last sword makes the pirate jump out of his barrel.
Routine st0::onTap透明_lb3_toy() {
  // No progress flag is passed here. What remains of this step is the toy, which
  // onTap透明_ba4_taru_lock() later asks for.
  if (!beginUse("knife")) co_return;
  off("透明_lb3_toy", "閉じるボタン");
  co_await wait(0.3);
  co_await frames(1, "lb3_toy_anm_01");
  co_await frames(0.6, "lb3_toy_anm_02", "lb3_toy_anm_03");
  co_await frames(1.7, "lb3_toy_anm_04");
  hide(numbered("lb3_toy_anm_{:02}", 1, 4), "lb3_toy_neko", "lb3_kota_toy", "obj_lobby_03_toy");
  giveAndShow("toy");
  advise("1006");
}

}  // namespace stages
