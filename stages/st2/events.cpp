/*
 * Handles the taps that use an item on something or open a box, and the tap that ends the stage.
 * An item handler first checks that the right item is in hand, then uses it, blocks the close
 * button and its own spot, sets the flag and plays the animation. The flag is set before the first
 * wait, so the step already counts while the pictures are still running. The final state must
 * match what the restoring code builds from the same flag.
 */
#include "stages/st2/st2.h"

namespace stages {

void st2::bindEvents() {
  bind("透明_ex_01_room_candle", &st2::onTap透明_ex_01_room_candle);
  bind("透明_ex_02_room_box2_up", &st2::onTap透明_ex_02_room_box2_up);
  bind("透明_ex_05_a_fire", &st2::onTap透明_ex_05_a_fire);
  bind("透明_ex_06_a_oil", &st2::onTap透明_ex_06_a_oil);
  bind("透明_ex_06_a_ue", &st2::onTap透明_ex_06_a_ue);
  // Boxes opened this way ask for no item, so one routine serves both and only the names differ.
  bind("透明_ex_05_a_box_open", [this] { return liftLid("透明_ex_05_a_box_open", "ex_05_a_box", "proc59_1入力成功"); });
  bind("透明_ex_06_a_box", [this] { return liftLid("透明_ex_06_a_box", "ex_06_a_box", "proc60_1入力成功"); });
  bind("透明_exp_clear", &st2::onTap透明_exp_clear);
}

// The lighter is kept, because the bottle needs it later.
Routine st2::onTap透明_ex_01_room_candle() {
  // Leaving here changes nothing, so the spot stays live for another try with the right item.
  if (!accepts("lighter")) co_return;
  off("閉じるボタン", "透明_ex_01_room_candle");
  flag("proc70_1入力成功");
  sound("progress");
  co_await wait(0.5);

  // The range gives twelve names, ani00 to ani11. They are kept in a list because the same frames
  // have to be hidden again together with the unlit candle picture.
  const Names smoke = numbered("ex_01_room_candle_ani{:02}", 0, 11);
  co_await frames(0.5, smoke);
  hide(smoke, "ex_01_room_candle_cl");
  on("閉じるボタン");
}

// The hero steps back from the padlock before he shoots it.
Routine st2::onTap透明_ex_02_room_box2_up() {
  if (!accepts("gun_2")) co_return;
  consume("gun_2");
  // Both the spot on the padlock and the one that opens its close-up go off, since the close-up is
  // left below and must not be entered again.
  off("閉じるボタン", "透明_ex_02_room_box2_up", "透明_ex_02_room_box2");
  flag("proc53_1入力成功");
  co_await wait(0.7);
  closeHeld();
  co_await wait(1.5);

  co_await frames(1, "ex_02_room_box2_ani00");
  sound("gun");
  co_await frames(1, "ex_02_room_box2_ani01");
  co_await frames(1.3, "ex_02_room_box2_ani02");
  hide(numbered("ex_02_room_box2_ani{:02}", 0, 2), "ex_02_room_box2_cl");
  co_await frames(0.5, "ex_02_room_box2_itm");

  // The wider view of the room has its own picture of the closed box, which has to go as well.
  hide("ex_02_room_cl");
  on("透明_ex_02_room_box2_itm", "閉じるボタン");
}

Routine st2::onTap透明_ex_05_a_fire() {
  if (!accepts("hammer_3")) co_return;
  consume("hammer_3");
  off("閉じるボタン", "透明_ex_05_a_fire");
  flag("proc63_1入力成功");
  co_await wait(0.5);

  co_await frames(0.9, "ex_05_a_fire_ani00");
  co_await frames(1.3, "ex_05_a_fire_ani01");
  sound("progress");
  hide("ex_05_a_fire_cl", "ex_05_a_fire_ani01", "ex_05_a_fire_ani00");
  show("05_a_obj_02");
  co_await wait(0.5);
  on("閉じるボタン");
}

Routine st2::onTap透明_ex_06_a_oil() {
  if (!accepts("cloth")) co_return;
  consume("cloth");
  off("閉じるボタン", "透明_ex_06_a_oil");
  flag("proc64_1入力成功");
  co_await wait(0.5);

  co_await frames(0.9, "ex_06_a_oil_ani00");
  co_await frames(1.3, "ex_06_a_oil_ani01");
  hide("ex_06_a_oil_ani00", "ex_06_a_oil_ani01");
  sound("get");
  // The oiled cloth arrives after the animation, but restoreAnnex adds it from the flag alone, so
  // the step is complete even if the animation was cut short.
  add("cloth_oil");
  replace("z_itm_cloth_oil");
}

Routine st2::onTap透明_ex_06_a_ue() {
  if (!accepts("gun_4")) co_return;
  consume("gun_4");
  // 透明_ex_06a_04 opens the close-up that is now finished with. 透明_ex_06a_05 takes its place at the
  // end and opens another one.
  off("閉じるボタン", "透明_ex_06_a_ue", "透明_ex_06a_04");
  flag("proc65_1入力成功");
  co_await wait(0.5);

  co_await frames(0.9, "ex_06_a_ue_ani00");
  sound("progress");
  co_await frames(0.5, "ex_06_a_ue_ani01", "ex_06_a_ue_ani02");
  show("ex_06_a_ue_ani03", "ex_06_a_obj_02");
  co_await wait(0.5);
  on("閉じるボタン", "透明_ex_06a_05");
}

// For ex_05_a_box this hides ex_05_a_box_cl, shows ex_05_a_box_itm and, 0.2 seconds later, turns
// on 透明_ex_05_a_box_itm. The names are taken by value because box is still read after the wait,
// when the caller's temporaries are gone.
Routine st2::liftLid(Name spot, Name box, Name step) {
  flag(step);
  off(spot);
  hide(box + "_cl");
  show(box + "_itm");
  co_await wait(0.2);
  on("透明_" + box + "_itm");
}

Routine st2::onTap透明_exp_clear() {
  // Turned off before the first wait, so that a second tap cannot start the ending twice.
  off("透明_exp_clear");
  co_await wait(1.5);
  co_await frames(1.5, "ex_07_a_obj");
  stopMusic("bgm");
  sound("clear");
  基礎->オールクリア表示();
}

}  // namespace stages
