/*
 * Runs the bath's taps as coroutines: a handler checks the held item or closes the dialogue,
 * switches off the spots it uses up, plays its frames and then brings in what comes next. The
 * close button goes off before the first wait, so it cannot take away a close-up that the rest of
 * the routine still draws on. Two spots share fitCheckButton() and differ only in the names they
 * pass, and the singer's first and later performances share song().
 */
#include "stages/st0/st0.h"

namespace stages {

void st0::bindBathEvents() {
  bind("透明_ba1_jiji", &st0::onTap透明_ba1_jiji);
  bind("透明_ba4_door_lock",
       [this] { return fitCheckButton("btn2", "proc_13入力成功", "ba4_door_lock", "透明_ba4_wall_1", "lock_geta"); });
  bind("透明_ba4_uta_lock",
       [this] { return fitCheckButton("cock", "proc_23入力成功", "ba4_uta_lock", "透明_ba4_uta_1", "lock_ondo"); });
  bind("透明_ba4_neko1_00", &st0::onTap透明_ba4_neko1_00);
  bind("透明_ba4_taru_lock", &st0::onTap透明_ba4_taru_lock);
  bind("透明_ba4_uta_3", &st0::onTap透明_ba4_uta_3);
  bind("透明_ba4_wall_neji", &st0::onTap透明_ba4_wall_neji);
  bind("透明_ba4_wall_z_2", &st0::onTap透明_ba4_wall_z_2);
}

// The keeper gives the key of the back door for a can of paint.
Routine st0::onTap透明_ba1_jiji() {
  if (!beginUse("penki", "proc_42入力成功")) co_return;
  off("透明_ba1_jiji", "閉じるボタン");
  co_await wait(0.5);
  co_await flip(2, "ba1_jiji_anm");
  hide("obj_bath_01_jiji");
  show("ba1_jiji_itm");
  on("透明_ba1_jiji_2");
  meow("bg_altar_fお疲れさまにゃ", "jiji");
}

// With its missing part in place, a dead panel becomes a lock.
Routine st0::fitCheckButton(Name item, Name progress, Name panel, Name panelOpener, Name lock) {
  // The names are parameters by value, so the coroutine's frame owns them across the waits.
  // References to the temporaries made in bindBathEvents() would dangle after the first
  // suspension.
  if (!beginUse(item, progress)) co_return;
  off("透明_" + panel, panelOpener, "閉じるボタン");
  co_await wait(0.3);
  sound("fit");
  show(panel + "_anm");
  co_await wait(1.5);
  close();
  push(lock);
  on("透明_" + lock);
}

Routine st0::onTap透明_ba4_taru_lock() {
  if (!beginUse("toy", "proc_6入力成功")) co_return;
  off("透明_ba4_taru_lock", "閉じるボタン");
  co_await wait(0.3);
  sound("fit");
  show("ba4_taru_lock_toy", "ba4_taru_toy");
  co_await wait(1.5);
  on("透明_lock_taru");
  push("lock_taru");
}

// The singer hands over a key of the floor lock, and then sings its code.
Routine st0::onTap透明_ba4_neko1_00() {
  closeDialogue();
  giveAndShow("btn3");
  off("透明_ba4_neko1_00", "閉じるボタン");
  hide("ba4_neko1_00_itm");
  co_await wait(1.5);

  close();
  closeHeld();
  // This spot opens the singer's complaint. song() ends by turning on 透明_ba4_uta_3 instead, so
  // later taps replay the tune.
  off("透明_ba4_uta_2");
  show("ba4_uta_neko_anm_01");
  hide("ba4_uta_neko_anm_02");
  co_await song();
  advise("1016");
}

Routine st0::onTap透明_ba4_uta_3() {
  closeDialogue();
  off("透明_ba4_uta_3", "閉じるボタン");
  co_await song();
}

Routine st0::song() {
  co_await wait(1.5);
  pushHeld("up_ba4_uta_anm");
  co_await wait(1);
  // One frame for each digit, seven in all: ba4_uta_anm_1, _2, _3, _2, _3, _1 and _2. The order of
  // the digits is the order the player sees.
  for (const char spout : std::string_view("1232312")) co_await flip(1, Name("ba4_uta_anm_") + spout);
  co_await wait(1.5);
  close();
  on("閉じるボタン", "透明_ba4_uta_3");
}

Routine st0::onTap透明_ba4_wall_neji() {
  if (!accepts("driver")) co_return;
  closeDialogue();
  off("透明_ba4_wall_neji", "透明_ba4_wall_z", "閉じるボタン");
  co_await unscrew(numbered("ba4_wall_neji_anm_{:02}", 1, 5), "ba4_wall_neji_00");
  hide("ba4_wall_z_scale", "ba4_wall_scale", "obj_bath_04_scale");
  on("透明_ba4_wall_z_2");
  giveAndShow("scale");
}

// Hanging the hygrometer back is only a kindness: nothing depends on it.
Routine st0::onTap透明_ba4_wall_z_2() {
  if (!beginUse("hygro", "proc_18入力成功")) co_return;
  off("透明_ba4_wall_z_2", "閉じるボタン");
  co_await wait(0.3);
  show("ba4_wall_z_hygro");
  co_await flip(1.5, "ba4_wall_z_hygro_anm");
  sound("progress");
  show("ba4_wall_hygro", "obj_bath_04_hygro");
  co_await wait(0.5);
  on("閉じるボタン");
}

}  // namespace stages
