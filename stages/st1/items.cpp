/*
 * Binds the finds of this stage and the items that are laid down for its traps. Plain finds are
 * rows of a table; three others have routines, because they must wait before turning on a spot or
 * checking a hint. bindLayOut() handles items put down, and the pictures and flags it sets are
 * read later by the alarm and the radio. After a find that may complete a kit, a hintOnce method
 * checks the flags for the whole kit.
 */
#include "stages/st1/st1.h"

namespace stages {

void st1::bindItems() {
  // Shared by the battery, the money and the hexbar. They can be found in any order, and the one
  // found last brings the hint.
  const Action tankHint = [this] { hintOnceTankKitIsHeld(); };
  // Designated initializers must follow the order in which the fields are declared, so keep that
  // order in new rows.
  bindPickUps({
      {.spot = "透明_02_house_box_itm_02",
       .item = "chainsaw",
       .hides = {"ex_02_house_box_itm_02"},
       .then = [this] { hint("2002"); }},
      {.spot = "透明_ex_01_box_itm",
       .item = "shovel",
       .hides = {"ex_01_box_itm"},
       .then = [this] { hintOncePitfallKitIsHeld(); }},
      {.spot = "透明_ex_04_wood", .item = "hasami", .hides = {"ex_04_wood_itm"}},
      {.spot = "透明_ex_03_case_up_ani01_2",
       .item = "battery",
       .shows = {"ex_03_case_up_ani03"},
       .alsoOff = {"透明_ex_03_case_2"},
       .replaces = true,
       .then = tankHint},
      {.spot = "透明_ex_06_box_itm",
       .item = "cigarset",
       .hides = {"ex_06_box_itm"},
       .then = [this] { hintOnceGasKitIsHeld(); }},
      {.spot = "透明_ex_07_box_itm", .item = "money", .hides = {"ex_07_box_itm"}, .then = tankHint},
      {.spot = "透明_ex_08_box_itm", .item = "hexbar", .hides = {"ex_08_box_itm"}, .then = tankHint},
  });
  bind("透明_02_house_box_itm_01", &st1::onTap透明_02_house_box_itm_01);
  bind("透明_ex_08_wood_blue", &st1::onTap透明_ex_08_wood_blue);
  bind("透明_ex_08_radio", &st1::onTap透明_ex_08_radio);

  // The bait for the guard: the radio routine asks for this flag when the music plays.
  bindLayOut("透明_ex08_5", "money", {"ex_08_obj_04_money"}, "proc_Ex_20入力成功", "progress");
  // The alarm looks for this picture of the cigars, not for the flag.
  bindLayOut("透明_ex_06_drum_itm", "cigarset", {"ex_06_drum_itm"}, "proc_Ex_12入力成功");
  // The spot is turned on by the gas routine. The first picture tells the alarm that the leak is
  // covered.
  bindLayOut("透明_ex_06_gas_2", "blue", names("ex_06_gas_itm", "ex_06_obj_01"), "proc_Ex_14入力成功");
}

// The chainsaw lies under the firecrackers.
Routine st1::onTap透明_02_house_box_itm_01() {
  pickUp({.spot = "透明_02_house_box_itm_01", .item = "fire", .hides = {"ex_02_house_box_itm_01"}});
  co_await wait(0.5);
  // The lock on this box shows both items but turns on the firecrackers alone, so the chainsaw can
  // be taken only after this line.
  on("透明_02_house_box_itm_02");
}

Routine st1::onTap透明_ex_08_wood_blue() {
  pickUp({.spot = "透明_ex_08_wood_blue",
          .item = "blue",
          .hides = {"ex_08_wood_blue_itm"},
          .shows = names("ex_08_wood_obj", "ex_08_obj_03_blue_out"),
          .replaces = true});
  co_await wait(0.5);
  // Called here as well as after the cigars, since either can be the second half of the kit.
  hintOnceGasKitIsHeld();
}

// The boomerang leans on the radio, which cannot be worked until it is gone.
Routine st1::onTap透明_ex_08_radio() {
  pickUp({.spot = "透明_ex_08_radio",
          .item = "boomerang",
          .hides = {"ex_08_radio_itm"},
          .shows = {"ex_08_obj_01_boomerang"},
          .replaces = true});
  co_await wait(0.5);
  on("透明_ex_08_radio_2");
}

// An item that is simply put down, as part of a contraption.
void st1::bindLayOut(const Name& spot, const Name& item, const Names& pictures, const Name& progress,
                     const Name& jingle) {
  // Everything is captured by value, as the parameters are references that may be gone when the
  // tap comes.
  bind(spot, [=, this] {
    if (!accepts(item)) return;
    consume(item);
    // The spot goes off once the item is spent, so it is laid down once.
    off(spot);
    show(pictures);
    // An empty jingle means that no extra sound is played.
    if (!jingle.empty()) sound(jingle);
    flag(progress);
  });
}

// The carpet has no flag of its own: having cut it down stands for holding it.
void st1::hintOncePitfallKitIsHeld() {
  if (done("itm_shovel", "proc_Ex_4入力成功")) hint("2004");
}

void st1::hintOnceGasKitIsHeld() {
  // Both names are item flags, so the check still holds after one of the items has been laid down.
  if (done("itm_cigarset", "itm_blue")) hint("2006");
}

void st1::hintOnceTankKitIsHeld() {
  if (done("itm_money", "itm_hexbar", "itm_battery")) hint("2008");
}

}  // namespace stages
