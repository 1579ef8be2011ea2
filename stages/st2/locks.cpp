/*
 * Describes the stage's six locks as data: four with dials that must show a given row of digits,
 * and two with keys that must be pressed in a given order. Solving one sets its flag and applies
 * its Reveal, which swaps the closed box for its contents and makes them tappable. The restoring
 * code repeats the same swap from the same flag, so flag and box names must agree in both places.
 */
#include "stages/st2/st2.h"

namespace stages {

namespace {

// opens("ex_01_box") hides ex_01_box_cl, shows ex_01_box_itm and turns on 透明_ex_01_box_itm.
Reveal opens(const Name& box) {
  return {.hides = {box + "_cl"}, .shows = {box + "_itm"}, .turnsOn = {"透明_" + box + "_itm"}};
}

// The keys of this pad are odd shapes, so each is covered by several hot-spots.
std::vector<Key> jellyKeys() {
  // The order matters, because the answer refers to keys by their place in this list, counted from
  // 1. The number of spots varies: the first key has its plain spot and _2 to _4, four in all,
  // while the second has its plain spot and _1 to _2, three in all.
  return {
      {names("透明_input_21_1", numbered("透明_input_21_1_{}", 2, 4)), "半透明_input_21_1"},
      {names("透明_input_21_2", numbered("透明_input_21_2_{}", 1, 2)), "半透明_input_21_2"},
      {names("透明_input_21_3", numbered("透明_input_21_3_{}", 1, 2)), "半透明_input_21_3"},
      {names("透明_input_21_4", numbered("透明_input_21_4_{}", 1, 2)), "半透明_input_21_4"},
      {names("透明_input_21_5", numbered("透明_input_21_5_{}", 1, 2)), "半透明_input_21_5"},
      {names("透明_input_21_6", numbered("透明_input_21_6_{}", 1, 3)), "半透明_input_21_6"},
  };
}

}  // namespace

void st2::bindLocks() {
  // The last two numbers are the lowest and highest face of each dial, so lock 20 has six dials
  // running from 1 to 3.
  bindDials(dials(6, "透明_input_20_{}", "input_20_{}_{}", 1, 3));
  bindDials(dials(6, "透明_input_22_{}", "input_22_{}_{}", 1, 6));
  bindDials(dials(5, "透明_input_24_{}", "input_24_{}_{}", 0, 9));
  bindDials(dials(4, "透明_input_25_{}", "input_25_{}_{}", 0, 9));
  // An answer has one digit for each dial, and each digit must lie in that dial's range. For lock
  // 25, "8977" means the first dial on 8, the second on 9 and the last two on 7.
  bindDialLocks({
      {.opener = "透明_lock_input_20",
       .button = "透明_btn_input_20",
       .answer = spelled("input_20_{}_{}", "213132"),
       .flag = "proc50_1入力成功",
       .reveal = opens("ex_01_box")},
      {.opener = "透明_lock_input_22",
       .button = "透明_btn_input_22",
       .answer = spelled("input_22_{}_{}", "521346"),
       .flag = "proc55_1入力成功",
       .reveal = opens("ex_04_box")},
      {.opener = "透明_lock_input_24",
       .button = "透明_btn_input_24",
       .answer = spelled("input_24_{}_{}", "37746"),
       .flag = "proc61_1入力成功",
       .reveal = opens("ex_06_a_bath")},
      {.opener = "透明_lock_input_25",
       .button = "透明_btn_input_25",
       .answer = spelled("input_25_{}_{}", "8977"),
       .flag = "proc62_1入力成功",
       .reveal = opens("ex_05_a_ward")},
  });

  // Each of the six keys is used once. The close-up is named here, whereas those of the dial locks
  // are bound to their openers in bindRooms.
  bindSequenceLock({.opener = "透明_lock_input_21",
                    .closeUp = "lock_input_21",
                    .keys = jellyKeys(),
                    .answer = {1, 5, 4, 2, 3, 6},
                    .pressWait = 0.1,
                    .errorPicture = "透明_err_red_21",
                    .flag = "proc52_1入力成功",
                    .keysStayOnWhenRight = true,
                    .reveal = opens("ex_02_room_box")});
  // With two keys and seven presses, the answer repeats keys and ends with the second one twice
  // running.
  bindSequenceLock({.opener = "透明_lock_input_23",
                    .closeUp = "lock_input_23",
                    .keys = keys(2, "input_23_{}"),
                    .answer = {1, 2, 1, 2, 1, 2, 2},
                    .pressWait = 0.2,
                    .errorPicture = "透明_err_red_23",
                    .flag = "proc57_1入力成功",
                    .keysStayOnWhenRight = true,
                    .reveal = opens("ex_03_a_box")});
}

}  // namespace stages
