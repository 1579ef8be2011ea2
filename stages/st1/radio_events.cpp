/*
 * Runs the radio and the tank, which together remove the hangar's right-hand guard. The radio is
 * switched on, fails, gets its battery and can then play music; the bolt of the tank is a separate
 * step. The music calls the guard, and two flags, for the money and the bolt, decide between
 * barrelFalls() and caughtAtTheTank(). The order of bait and bolt does not matter, as both are
 * read only when the music starts.
 */
#include "stages/st1/st1.h"

namespace stages {

void st1::bindRadioEvents() {
  bind("透明_ex_08_radio_4", &st1::onTap透明_ex_08_radio_4);
  bind("透明_ex_08_radio_5", &st1::onTap透明_ex_08_radio_5);
  bind("透明_ex_08_tank_bolt", &st1::onTap透明_ex_08_tank_bolt);
  bind("透明_ex_08_radio_4_2", &st1::onTap透明_ex_08_radio_4_2);
}

// Switched on for the first time, the radio only blinks for want of a battery.
Routine st1::onTap透明_ex_08_radio_4() {
  on("閉じるボタン");
  off("透明_ex_08_radio_4", "透明_ex_08_radio_3");
  flag("proc_Ex_18入力成功");
  co_await wait(0.3);
  show("ex_08_radio_up_switch_on", "ex_08_radio_up_ani00");
  co_await wait(1.5);

  closeHeld();
  co_await wait(0.7);
  // The light is on when the loop starts, so each round goes dark for 0.7 and then lights up for
  // 0.7; two rounds take 2.8.
  for (int blink = 0; blink < 2; ++blink) {
    hide("ex_08_radio_up_ani00");
    co_await wait(0.7);
    co_await frames(0.7, "ex_08_radio_up_ani00");
  }
  hide("ex_08_radio_up_ani00", "ex_08_radio_up_switch_on");
  co_await wait(1.5);

  pushHeld("up_ex_08_radio_up_ani02");
  co_await wait(0.7);
  show("ex_08_radio_up_ani03");
  // Leads on to the battery step; this spot goes off again once the battery is in.
  on("透明_ex_08_radio_3_2", "閉じるボタン");
}

Routine st1::onTap透明_ex_08_radio_5() {
  if (!accepts("battery")) co_return;
  consume("battery");
  off("透明_ex_08_radio_5", "閉じるボタン");
  flag("proc_Ex_19入力成功");
  co_await wait(0.8);
  co_await frames(0.8, "ex_08_radio_up_ani04");
  co_await frames(1.8, "ex_08_radio_up_ani05");

  replace("up_ex_08_radio_up");
  sound("progress");
  // Swaps the spots of the dead radio for those of the working one. From here on the switch
  // answers through 透明_ex_08_radio_4_2, which plays the music.
  off("透明_ex_08_radio_3_2", "透明_ex_08_radio_4");
  on("透明_ex_08_radio_3", "透明_ex_08_radio_4_2");
}

Routine st1::onTap透明_ex_08_tank_bolt() {
  if (!accepts("hexbar")) co_return;
  consume("hexbar");
  off("透明_ex_08_tank_bolt", "閉じるボタン");
  // Read when the music plays; without it the barrel stays up.
  flag("proc_Ex_21入力成功");
  co_await wait(0.3);
  co_await frames(0.7, numbered("ex_08_tank_bolt_ani{:02}", 0, 2));
  co_await frames(1.3, "ex_08_tank_bolt_ani03");

  sound("progress");
  hide(numbered("ex_08_tank_bolt_ani{:02}", 0, 3), "ex_08_tank_bolt_cl", "ex_08_tank_cl");
  co_await wait(0.5);
  on("閉じるボタン");
}

// The music fetches the hangar's right-hand guard. Money keeps him under the barrel, which falls if its bolt is out.
Routine st1::onTap透明_ex_08_radio_4_2() {
  // Both flags are read before the broadcast. Money and bolt together drop the barrel; money alone
  // ends in game over 83. Without money the end is 81 either way, and the bolt only changes which
  // visit is seen.
  const bool baited = done("proc_Ex_20入力成功"), unbolted = done("proc_Ex_21入力成功");
  on("閉じるボタン");
  off("透明_ex_08_radio_4_2");
  // Set before the scene plays, and only when the plan works.
  if (baited && unbolted) flag("proc_Ex_22入力成功");
  co_await broadcast();

  if (baited && unbolted) {
    co_await barrelFalls();
  } else if (baited) {
    co_await caughtAtTheTank(numbered("ex_08_radio_up_er02_ani{:02}", 9, 11), "ex_08_radio_up_er02_ani12",
                             "透明_ゲームオーバー_83");
  } else {
    const Names visit =
        unbolted ? numbered("ex_08_radio_up_er01_ani{:02}", 9, 13) : numbered("ex_08_radio_up_er00_ani{:02}", 9, 11);
    co_await caughtAtTheTank(visit, "ex_08_radio_up_er00_ani12", "透明_ゲームオーバー_81");
  }
}

Routine st1::broadcast() {
  co_await wait(0.2);
  co_await frames(1.5, "ex_08_radio_up_switch_on");
  // The radio is used two close-ups deep, so both are closed before the music's picture is pushed.
  close();
  close();
  pushHeld("up_ex_08_radio_up_ani06");
  sound("radio");
  co_await wait(1.5);

  const Cut leavesHisPost{
      "up_ex_05_right_mib_ani02", 0.7, {{"ex_05_right_mib_ani03", 0.7}, {"ex_05_right_mib_ani04", 1.5}}};
  co_await play(leavesHisPost);
  close();
  // Everything on this screen goes off while the guard comes. On success only the arrow and spot 2
  // are turned on again.
  off("移動_ex_08_左", numbered("透明_ex08_{}", 1, 5));
  co_await frames(0.7, "ex_08_obj_02_radio_on");
}

Routine st1::barrelFalls() {
  co_await frames(0.7, numbered("ex_08_radio_up_ani{:02}", 9, 12));
  sound("progress");
  co_await frames(0.5, "ex_08_radio_up_ani13");

  on("移動_ex_08_左", "透明_ex08_2");
  off("透明_ex05_2");
  // The tower routine in hangar_events.cpp looks for this picture. Once it is up, the searchlight
  // can be dropped without a witness.
  show("ex_05_obj");
  hint("2009");
}

Routine st1::caughtAtTheTank(Names visit, Name shot, Name gameOverSpot) {
  Beats looksAbout = beats(0.7, visit);
  // The visit must hold at least one picture, or back() has nothing to refer to. Pictures 09 to 11
  // take 0.7, 0.7 and 2, so 3.4 in all.
  looksAbout.back().wait = 2;
  co_await play(looksAbout);

  // One name serves twice: "ex_08_radio_up_er00_ani12" gives the close-up with "up_" in front and
  // the picture of the shot with "_1" behind.
  pushHeld("up_" + shot);
  co_await wait(0.5);
  sound("gun_gameover");
  co_await frames(0.5, shot + "_1");
  gameOver(gameOverSpot, checkpoint(8));
}

}  // namespace stages
