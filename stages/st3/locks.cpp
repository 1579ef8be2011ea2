/*
 * Handles all that the player must unlock or solve, from dials and padlocks to the crossroads that
 * end the stage. Dial and sequence locks are described as data with a reveal, whereas each padlock
 * has a routine that checks the key, consumes it, sets a flag, plays the turning and only then
 * turns on the spot behind it. The crossroads lead either to reachHome, which turns on the final
 * spot, or to reachDeadEnd.
 */
#include "stages/st3/st3.h"

namespace stages {

void st3::bindLocks() {
  // The number of dials has to match the length of the answer below: five for "13224" and four for
  // "4213". The digits must also lie within the last two numbers, here 1 to 4 and 1 to 5.
  bindDials(dials(5, "透明_input_08_{}", "input_08_{}_{}", 1, 4));
  bindDials(dials(4, "透明_input_07_{}", "input_07_{}_{}", 1, 5));
  bindDialLocks({
      {.opener = "透明_lock_input_08_ex",
       .button = "btn_input_08",
       .answer = spelled("input_08_{}_{}", "13224"),
       .flag = "proc_Ex_2入力成功",
       .reveal = {.after = 1.5,
                  .hides = {"ex_02_room_tansu_left_cl"},
                  .shows = {"ex_02_room_tansu_left_itm"},
                  .turnsOn = {"透明_ex_02_room_tansu_left_itm"}}},
      {.opener = "透明_lock_input_07_ex",
       .button = "btn_input_07",
       .answer = spelled("input_07_{}_{}", "4213"),
       .flag = "proc_Ex_8入力成功",
       .reveal = {.after = 1.5,
                  .hides = {"ex_07_room_box_cl"},
                  .shows = {"ex_07_room_box_itm"},
                  .turnsOn = {"透明_ex_07_room_box_itm"}}},
  });
  // The answer counts the keys from 1, so 2, 2, 1 begins with input_12_b twice and then
  // input_12_a.
  bindSequenceLock({
      .opener = "透明_ex_02_room_tansu_right_3",
      .closeUp = "lock_input_12_ex",
      .keys = {{names("透明_input_12_1"), "input_12_a"}, {names("透明_input_12_2"), "input_12_b"}},
      .answer = {2, 2, 1, 2, 2, 1, 1, 2, 1},
      .pressWait = 0.2,
      .errorPicture = "透明_err_red_12",
      .flag = "proc_Ex_14入力成功",
      .lastKeyStaysOff = true,
      .closeButtonStaysOn = true,
      .reveal = {.after = 1.5, .hides = {"ex_02_room_tansu_right_cl02"}, .turnsOn = {"透明_ex_02_room_tansu_right_4"}},
  });

  bind("透明_ex03_up_key", &st3::onTap透明_ex03_up_key);
  bind("透明_ex_07_room_box_4", &st3::onTap透明_ex_07_room_box_4);
  bind("透明_ex_02_room_tansu_right_2", &st3::onTap透明_ex_02_room_tansu_right_2);

  // Kept as a reference because the move below has to reset this very object; a copy would leave
  // the real one untouched.
  PressCode& way = bindCrossroads({.answer = {2, 2, 1, 2, 2, 1, 2},
                                   .stepWait = 0.3,
                                   .keysStayOffAtTheEnd = true,
                                   .whenRight = [this] { return reachHome(); },
                                   .whenWrong = [this] { return reachDeadEnd(); }});
  // Entering through the stable's broken gate clears the turns taken so far. Without that, a walk
  // broken off after three turns would count towards the next one.
  bindMoves({{"透明_ex06_門_2", "ex42", [&way] { way.reset(); }}});
  bind("透明_オールクリア", &st3::onTap透明_オールクリア_end);
}

// The padlock of the stone pen.
Routine st3::onTap透明_ex03_up_key() {
  if (!accepts("orikey01")) co_return;
  consume("orikey01");
  flag("proc_Ex_3入力成功");
  // The close button stays off while the lock opens, so the player can't leave halfway, and it
  // returns together with the stones' spot. The two openers go off for good.
  off("閉じるボタン", "透明_ex03_up_key", "透明_ex03_right_2", "透明_ex03_right_3");
  co_await wait(0.7);

  co_await flip(0.7, numbered("ex_03_right_up_key_ani{:02}", 0, 2));
  co_await frames(1.3, "ex_03_right_up_key_ani03");
  sound("unlock");
  co_await frames(1.5, "ex_03_right_up_key_ani04");
  closeHeld();
  co_await wait(1);

  hide("ex_03_right_cl");
  co_await wait(0.5);
  on("閉じるボタン", "透明_ex03_right_4");
}

// The padlock of the larder.
Routine st3::onTap透明_ex_07_room_box_4() {
  if (!accepts("orikey02")) co_return;
  consume("orikey02");
  flag("proc_Ex_10入力成功");
  // Besides the padlock's own spot this retires the one that opens its close-up, as an open lock
  // needs no second look.
  off("閉じるボタン", "透明_ex_07_room_box_4", "透明_ex_07_room_box_3");
  co_await turnKey("ex_07_room_cage_up_ani00", "ex_07_room_cage_up_ani01");

  hide("ex_07_room_cl", "ex_07_room_cage_cl");
  show("ex_07_room_cage_itm");
  co_await wait(0.5);
  on("閉じるボタン", "透明_ex_07_room_box_6");
}

// The outer doors of the right chest, behind which its sequence lock waits.
Routine st3::onTap透明_ex_02_room_tansu_right_2() {
  if (!accepts("boxkey")) co_return;
  consume("boxkey");
  flag("proc_Ex_13入力成功");
  off("閉じるボタン", "透明_ex_02_room_tansu_right_2", "透明_ex_02_room_tansu_right_1");
  co_await turnKey("ex_02_room_tansu_right_up_ani00", "ex_02_room_tansu_right_up_ani01");

  hide("ex_02_room_tansu_right_cl01");
  co_await wait(0.5);
  // The chest opens in two layers: this spot leads to the sequence lock, whose reveal hides the
  // inner picture and turns on the carrot's spot.
  on("閉じるボタン", "透明_ex_02_room_tansu_right_3");
}

// Shared by the larder and the chest. It leaves the close button alone, so a caller must switch it
// off before and on again after. The stone pen has a longer animation and doesn't use this.
Routine st3::turnKey(Name inserted, Name turned) {
  co_await wait(0.7);
  co_await frames(1, inserted);
  sound("unlock");
  co_await frames(1.5, turned);
  closeHeld();
  co_await wait(1);
}

// Nothing is stored here: whoever leaves before the last tap must walk the forks again.
Routine st3::reachHome() {
  co_await wait(1.5);
  room("ex_09");
  on("透明_オールクリア");
}

// The stage's music stops first, so that it doesn't play under the closing sound.
void st3::onTap透明_オールクリア_end() {
  stopMusic(kMusic);
  sound("clear");
  基礎->オールクリア表示();
}

}  // namespace stages
