#include "stages/st0/st0.h"

namespace stages {

void st0::bindLockerEvents() {
  bind("透明_lc1_concent", &st0::onTap透明_lc1_concent);
  opensCloseUpWhile("透明_lc1_concent", [this] { return !holding("cord"); });
  bind("透明_lc1_neko1_00", &st0::onTap透明_lc1_neko1_00);
  bind("透明_lc2_neko2_1", &st0::onTap透明_lc2_neko2_1);
  bind("透明_lc2_neko2_2", &st0::onTap透明_lc2_neko2_2);
  bind("透明_lc2_neko3", &st0::onTap透明_lc2_neko3);
  bind("透明_lc2_scale_ura_1", &st0::onTap透明_lc2_scale_ura_1);
  bind("透明_lc2_scale_ura_2", &st0::onTap透明_lc2_scale_ura_2);
  bind("透明_lc2_sukima", &st0::onTap透明_lc2_sukima);
  bind("透明_locker_02_1_2", &st0::onTap透明_locker_02_1_2);
  bind("透明_lc3_door_lock", &st0::onTap透明_lc3_door_lock);
  bind("透明_lc3_fan_plane", &st0::onTap透明_lc3_fan_plane);
  bind("透明_lc3_pipe", &st0::onTap透明_lc3_pipe);
}

// The extension cord brings the belt shaker to life.
Routine st0::onTap透明_lc1_concent() {
  closeDialogue();
  if (!beginUse("cord", "proc_5入力成功")) co_return push("up_lc1_plug");
  off("透明_lc1_concent", "透明_lc1_buru", "閉じるボタン");
  co_await wait(0.5);

  show("lc1_concent_cord");
  co_await flip(1.5, "lc1_concent_cord_anm");
  sound("progress");
  startBeltShaker();
  co_await wait(1.5);

  close();
  pushHeld("up_lc1_buru");
  co_await wait(1);
  hide("lc1_buru_neko_00");
  co_await frames(1.5, "lc1_buru_neko");
  sound("neko");
  co_await frames(0.5, "lc1_buru_neko_itm");
  on("閉じるボタン", "透明_lc1_buru_2");
  say("bg_altar_f一度やるとクセになるにゃ");
}

void st0::startBeltShaker() {
  hide("lc1_left_neko2_00", "obj_locker_01_neko2_0");
  show("lc1_left_neko2", "up_lc1_left_cord", "obj_locker_01_neko2");
}

// The lost coin goes into the massage chair.
Routine st0::onTap透明_lc1_neko1_00() {
  if (!beginUse("coin_1", "proc_3入力成功")) co_return;
  off("透明_lc1_neko1_00", "透明_lc1_massage", "閉じるボタン");
  co_await wait(0.3);
  co_await frames(1, "lc1_neko1_00_anm_01");
  co_await frames(0.7, "lc1_neko1_00_anm_02");
  co_await frames(1.5, "lc1_neko1_00_anm_03");

  closeHeld();
  startMassageChair();
  co_await wait(1.5);
  meow("bg_altar_fお風呂の後は");
  show("lc1_massage_neko_itm");
  on("透明_lc1_massage_2");
  advise("1003");
}

void st0::startMassageChair() {
  hide("lc1_massage_neko_00", "lc1_left_neko1_00", "obj_locker_01_neko1_0");
  show("lc1_massage_neko", "lc1_left_neko1", "obj_locker_01_neko1");
}

// The tabby gets his locker key back.
Routine st0::onTap透明_lc2_neko2_1() {
  if (!beginUse("key_locker", "proc_9入力成功")) co_return;
  off("透明_lc2_neko2_1", "閉じるボタン");
  co_await wait(0.3);
  co_await frames(1.5, "lc2_neko2_anm_a_01");
  sound("neko");
  co_await frames(0.5, "lc2_neko2_itm");
  on("閉じるボタン", "透明_lc2_neko2_2");
  say("bg_altar_f助かったにゃ");
  advise("1008");
}

// He hands over a bottle cap, dresses, and leaves his locker open.
Routine st0::onTap透明_lc2_neko2_2() {
  closeDialogue();
  giveAndShow("cap1");
  off("透明_lc2_neko2_2", "閉じるボタン");
  hide("lc2_neko2_itm");
  co_await wait(2.5);

  closeHeld();
  co_await wait(0.8);
  co_await frames(0.8, numbered("lc2_neko2_anm_b_{:02}", 1, 3));
  co_await frames(1.3, "lc2_neko2_anm_b_04");
  replace("up_lc2_locker_r_open");
  sendCoupleHome();
}

// His companion on the lobby bench goes with him, and forgets a map.
void st0::sendCoupleHome() {
  hide("obj_locker_02_neko2", "obj_lobby_03_neko");
  show("obj_lobby_03_map");
  off("透明_locker_02_3", "透明_lobby_03_4");
  on("透明_lobby_03_4_2", "透明_locker_02_32");
}

// Cold milk revives the cat from the barrel.
Routine st0::onTap透明_lc2_neko3() {
  if (!beginUse("milk", "proc_34入力成功")) co_return;
  off("透明_lc2_neko3", "閉じるボタン");
  co_await wait(0.3);
  sound("neko");
  co_await flip(0.8, "lc2_neko3_anm_01", "lc2_neko3_anm_02");
  co_await flip(1.2, "lc2_neko3_anm_03");
  co_await flip(1.3, "lc2_neko3_anm_04");
  show("lc2_neko3_itm", "obj_locker_02_neko3_milk");
  say("bg_altar_fこれはお礼にゃ");
  on("透明_lc2_neko3_2");
}

// The hygrometer and the dial of the scale were swapped, and each is held by four screws.
Routine st0::unscrew(Names turns, Name gauge) {
  co_await wait(0.3);
  for (const Name& turn : turns) co_await frames(turn == turns.back() ? 1 : 0.5, turn);
  hide(turns, gauge);
  co_await wait(1.5);
}

Routine st0::onTap透明_lc2_scale_ura_1() {
  if (!accepts("driver")) co_return;
  closeDialogue();
  off("透明_lc2_scale_ura_1", "閉じるボタン");
  co_await unscrew(numbered("lc2_scale_ura_anm_a_{:02}", 1, 5), "lc2_scale_ura_hygro");
  takeHygrometerOffScale();
  giveAndShow("hygro");
}

void st0::takeHygrometerOffScale() {
  hide("lc2_scale_dial_hygro", "lc2_scale_hygro", "obj_locker_02_neko1_00_obj");
  show("obj_locker_02_neko1_00");
  on("透明_lc2_scale_ura_2");
}

Routine st0::onTap透明_lc2_scale_ura_2() {
  if (!beginUse("scale", "proc_16入力成功")) co_return;
  off("透明_lc2_scale_ura_2", "透明_lc2_scale_dial_1", "閉じるボタン");
  // Nothing may be opened over the show that follows.
  off("透明_lc2_scale_1", "透明_lc2_scale_2");
  co_await wait(0.5);
  co_await frames(0.6, numbered("lc2_scale_ura_anm_b_{:02}", 1, 4));
  show("lc2_scale_ura_anm_b_05", "lc2_scale_dial_scale", "lc2_scale_anm_01");
  co_await wait(1.5);

  close();
  closeHeld();
  co_await scaleShow();
  gatherAtScale();
}

// Four cats step on the scale in turn. The third is the kitten.
Routine st0::scaleShow() {
  const Names pictures = numbered("lc2_scale_anm_{:02}", 1, 8);
  const Names voices{"neko", "neko", "koneko", "neko"};
  co_await wait(1.3);
  for (std::size_t cat = 0; cat < voices.size(); ++cat) {
    co_await frames(1.3, pictures[2 * cat]);
    sound(voices[cat]);
    co_await frames(1.8, pictures[2 * cat + 1]);
  }
  close();
  hide(pictures);
}

// The cat of the massage chair and the kitten stay by the scale from now on.
void st0::gatherAtScale() {
  hide("obj_locker_02_neko1_00", "lc2_scale_neko_00", "obj_locker_01_neko1", "obj_locker_03_neko2_2", "lc1_left_neko1");
  show("obj_locker_02_neko1");
  off("透明_lc2_scale_1", "透明_lc2_scale_2", "透明_locker_02_1", "透明_locker_03_2", "透明_lc1_left_4");
  on("透明_locker_02_1_2");
  advise("1012");
}

Routine st0::onTap透明_locker_02_1_2() {
  closeDialogue();
  off("透明_locker_02_1_2");
  pushHeld("up_lc2_scale");
  co_await scaleShow();
  on("透明_locker_02_1_2");
}

// The back-scratcher rakes the coin out of the gap.
Routine st0::onTap透明_lc2_sukima() {
  if (!holding("mago")) co_return say("bg_altar_f狭くて");
  beginUse("mago");
  off("透明_lc2_sukima", "閉じるボタン");
  co_await wait(0.3);
  co_await frames(0.5, "lc2_sukima_anm_01", "lc2_sukima_anm_02");
  co_await frames(1.3, "lc2_sukima_anm_03");
  hide(numbered("lc2_sukima_anm_{:02}", 1, 3), "lc2_sukima_coin", "lc2_locker_r_coin");
  giveAndShow("coin_1");
}

Routine st0::onTap透明_lc3_door_lock() {
  if (!beginUse("btn1", "proc_4入力成功")) co_return;
  off("透明_lc3_door_lock", "透明_lc3_door_2", "閉じるボタン");
  co_await wait(0.3);
  sound("fit");
  on("透明_lock_towel");
  co_await frames(1.3, "lc3_door_lock_btn");
  close();
  push("lock_towel");
}

// The fan blows the paper plane back to the kitten.
Routine st0::onTap透明_lc3_fan_plane() {
  if (!holding("remocon")) co_return say("bg_altar_f高くて");
  beginUse("remocon", "proc_12入力成功");
  off("透明_lc3_fan_plane", "透明_locker_03_3", "透明_lc3_neko2", "閉じるボタン");
  co_await wait(0.3);
  co_await frames(0.6, numbered("lc3_fan_anm_{:02}", 1, 5));
  co_await frames(1.5, "lc3_fan_anm_06");

  replaceHeld("up_lc3_neko2");
  co_await wait(1);
  co_await frames(1, "lc3_neko2_anm_01", "lc3_neko2_anm_02");
  co_await frames(1.5, "lc3_neko2_anm_03");
  hide(numbered("lc3_neko2_anm_{:02}", 1, 3), "obj_locker_03_neko2");
  show("lc3_neko2_itm", "obj_locker_03_neko2_2");
  meow("bg_altar_f紙飛行機取ってくれて", "koneko");
  co_await wait(0.5);
  on("透明_lc3_neko2_2");
}

// The magnet fishes the clock's key out of the drain.
Routine st0::onTap透明_lc3_pipe() {
  if (!beginUse("magnet2")) co_return;
  off("透明_lc3_pipe", "閉じるボタン");
  co_await wait(0.3);
  co_await frames(0.7, "lc3_pipe_anm_01");
  co_await frames(2, "lc3_pipe_anm_02");
  hide("lc3_pipe_wind", "lc3_pipe_anm_01", "lc3_pipe_anm_02");
  giveAndShow("wind");
  advise("1026");
}

}  // namespace stages
