/*
 * Describes the locks of this stage as data: two with dials and a confirm button, and four that
 * take a sequence of key presses. Each entry names the spot that opens it, the right answer, the
 * flag to set, and what is revealed. What a lock reveals is usually an item whose pick-up is bound
 * in items.cpp, so the spot names must match there.
 */
#include "stages/st1/st1.h"

namespace stages {

void st1::bindLocks() {
  bindOpeners({{"透明_lock_input_15", "lock_input_15"}, {"透明_lock_input_19", "lock_input_19"}});
  // The last two numbers bound the dial's values. The answer below, 5, 1, 2, keeps within 0 to 5,
  // and that of the other lock, 2, 3, 1, 4, within 1 to 4.
  bindDials(dials(3, "透明_input_15_{}", "input_15_{}_{}", 0, 5));
  bindDials(dials(4, "透明_input_19_{}", "input_19_{}_{}", 1, 4));
  // An answer is spelled with the same picture pattern as its dials. If one pattern changes, the
  // other must too, or the lock can never match.
  bindDialLocks({
      {.opener = "透明_lock_input_15",
       .button = "透明_btn_input_15",
       .answer = spelled("input_15_{}_{}", "512"),
       .flag = "proc_Ex_1入力成功",
       .reveal = {.after = 1.5,
                  .hides = {"ex_02_house_box_cl"},
                  .shows = names("ex_02_house_box_itm_01", "ex_02_house_box_itm_02"),
                  .turnsOn = {"透明_02_house_box_itm_01"}}},
      {.opener = "透明_lock_input_19",
       .button = "透明_btn_input_19",
       .answer = spelled("input_19_{}_{}", "2314"),
       .flag = "proc_Ex_16入力成功",
       .reveal =
           {.after = 1.5, .hides = {"ex_08_box_cl"}, .shows = {"ex_08_box_itm"}, .turnsOn = {"透明_ex_08_box_itm"}}},
  });

  // The opener is turned on in gate_events.cpp after the pole has fallen. The answer lists key
  // numbers from 1 to 4, and a key may come up twice, as 2 and 4 do here.
  bindSequenceLock(
      {.opener = "透明_lock_input_16",
       .closeUp = "lock_input_16",
       .keys = keys(4, "input_16_{}"),
       .answer = {2, 3, 1, 4, 2, 4},
       .errorPicture = "透明_err_red_16",
       .flag = "proc_Ex_3入力成功",
       .reveal = {.hides = {"ex_01_box_cl"}, .shows = {"ex_01_box_itm"}, .turnsOn = {"透明_ex_01_box_itm"}}});
  // Two keys but six presses. No picture is shown here: taking away the cover turns on the fuse,
  // which leads to the alarm.
  bindSequenceLock({.opener = "透明_lock_input_17",
                    .closeUp = "lock_input_17",
                    .keys = keys(2, "input_17_{}"),
                    .answer = {1, 2, 1, 1, 1, 2},
                    .pressWait = 0.1,
                    .errorPicture = "透明_err_red_17",
                    .flag = "proc_Ex_10入力成功",
                    .reveal = {.hides = {"ex_06_wall_fuse_cl"}, .turnsOn = {"透明_ex_06_wall_fuse"}}});
  // Each of the six keys is pressed exactly once. The box holds the cigars for the paymaster.
  bindSequenceLock(
      {.opener = "透明_lock_input_18",
       .closeUp = "lock_input_18",
       .keys = keys(6, "input_18_{}"),
       .answer = {1, 5, 6, 3, 2, 4},
       .errorPicture = "透明_err_red_18",
       .flag = "proc_Ex_11入力成功",
       .reveal = {.hides = {"ex_06_box_cl"}, .shows = {"ex_06_box_itm"}, .turnsOn = {"透明_ex_06_box_itm"}}});
  // The box holds the money that later baits the guard under the barrel.
  bindSequenceLock(
      {.opener = "透明_lock_input_20",
       .closeUp = "lock_input_20",
       .keys = keys(5, "input_20_{}"),
       .answer = {2, 5, 1, 4, 3},
       .pressWait = 0.1,
       .errorPicture = "透明_err_red_20",
       .flag = "proc_Ex_17入力成功",
       .reveal = {.hides = {"ex_07_box_cl"}, .shows = {"ex_07_box_itm"}, .turnsOn = {"透明_ex_07_box_itm"}}});
}

}  // namespace stages
