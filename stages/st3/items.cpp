/*
 * Puts the stage's items into the player's hands and opens the spots that each one leads to. Plain
 * finds are rows of a table, while four taps need a routine of their own, because they trade one
 * item for another or uncover things in layers. The restore code looks for "itm_" followed by the
 * item names used here, so renaming an item means changing both places.
 */
#include "stages/st3/st3.h"

namespace stages {

// Where two pictures are hidden, one often belongs to the close-up and one to the room behind it.
// Taking boxkey also switches off the spot that opens the bomb's close-up, since nothing is left
// to take there.
void st3::bindItems() {
  bindPickUps({
      {.spot = "透明_ex03_tree", .item = "shuriken", .hides = {"03_tree_itm", "obj_ex_03_01shuriken"}},
      {.spot = "透明_ex_02_room_tansu_left_itm",
       .item = "orikey01",
       .hides = {"ex_02_room_tansu_left_itm"},
       .then = [this] { hint("4003"); }},
      {.spot = "透明_ex_03_cannon_itm", .item = "basket", .hides = {"ex_03_cannon_itm", "obj_ex_03_02kago"}},
      {.spot = "透明_ex01_box_itm_2", .item = "koban", .hides = {"ex_01_box_itm2"}},
      {.spot = "透明_ex_07_room_box_itm",
       .item = "kama",
       .hides = {"ex_07_room_box_itm"},
       .then = [this] { hint("4006"); }},
      {.spot = "透明_ex_05_dog_s_ani03",
       .item = "orikey02",
       .hides = {"ex_05_dog_itm", "obj_ex_05_04key"},
       .turnsOn = {"透明_ex_05_dog_s_ani04"}},
      {.spot = "透明_ex_07_room_box_6", .item = "meat", .hides = {"ex_07_room_cage_itm", "ex_07_room_itm"}},
      {.spot = "透明_ex_04_bomb_2",
       .item = "boxkey",
       .hides = {"obj_ex_04_04key", "ex_04_bomb_itm_2"},
       .alsoOff = {"透明_ex04_忍者_1_2"}},
      {.spot = "透明_ex_02_room_tansu_right_4", .item = "carrot", .hides = {"ex_02_room_tansu_right_itm"}},
      {.spot = "透明_ex_06_uma_itm", .item = "lasthint", .hides = {"ex_06_uma_itm"}},
  });
  bind("透明_ex03_right_4", &st3::onTap透明_ex03_right_4);
  bind("透明_ex01_box_open", &st3::onTap透明_ex01_box_open);
  bind("透明_ex01_box_itm_1", &st3::onTap透明_ex01_box_itm_1);
  bind("透明_ex_04_bomb_1", &st3::onTap透明_ex_04_bomb_1);
}

// The stones can only be carried in the basket.
void st3::onTap透明_ex03_right_4() {
  // With any other item in hand the tap changes nothing. The empty basket is consumed before the
  // full one is picked up, and the pickup turns on the catapult's first loading spot.
  if (!accepts("basket")) return;
  consume("basket");
  pickUp({.spot = "透明_ex03_right_4",
          .item = "basket_stone",
          .hides = {"ex_03_right_itm"},
          .turnsOn = {"透明_ex_03_cannon_itm_2"}});
}

// Both items become visible at once, but only the upper one gets a live spot; the coin's spot
// waits until the shuriken is taken.
Routine st3::onTap透明_ex01_box_open() {
  flag("proc_Ex_5入力成功");
  off("透明_ex01_box_open");
  hide("ex_01_box_cl");
  show("ex_01_box_itm1", "ex_01_box_itm2");
  co_await wait(0.1);
  on("透明_ex01_box_itm_1");
}

// The coin lies under the shuriken.
Routine st3::onTap透明_ex01_box_itm_1() {
  pickUp({.spot = "透明_ex01_box_itm_1", .item = "shuriken2", .hides = {"ex_01_box_itm1"}});
  co_await wait(0.1);
  on("透明_ex01_box_itm_2");
}

// The chest's key lies under the bomb.
Routine st3::onTap透明_ex_04_bomb_1() {
  // Taking the bomb opens two paths: the catapult's second loading spot at once, and the key's
  // spot half a second later.
  pickUp({.spot = "透明_ex_04_bomb_1",
          .item = "bomb",
          .hides = {"ex_04_bomb_itm", "obj_ex_04_03bomb"},
          .shows = {"obj_ex_04_04key"},
          .turnsOn = {"透明_ex_03_cannon_itm_3"}});
  co_await wait(0.5);
  on("透明_ex_04_bomb_2");
}

}  // namespace stages
