/*
 * Runs the steps that win the car: the pick breaks the way in, the bar opens the door, the wires
 * start the engine, and a yes/no question decides whether it is taken. Each handler switches on
 * the spot for the next, which keeps them in this order. The pick and bar steps are stored through
 * spend, and restoreWayToCar rebuilds the scene from their flags.
 */
#include "stages/st4/st4.h"

namespace stages {

void st4::bindCar() {
  bind("透明_15_room_car_割る", &st4::onTap透明_15_room_car_割る);
  bind("透明_15_バールで開ける", &st4::onTap透明_15_バールで開ける);
  bind("透明_15_バールで開ける_up", &st4::onTap透明_15_バールで開ける_up);
  // The handler pushes its close-up itself, so the spot is declared an opener here, under a
  // condition that holds for each tap.
  opensCloseUpWhile("透明_15_バールで開ける_up", [] { return true; });
  bind("透明_15_car_cord_火花", &st4::onTap透明_15_car_cord_火花);
  bind("透明_15_dai_up_neji_yes1", &st4::onTap透明_15_dai_up_neji_yes1);
  bind("透明_15_dai_up_neji_no1", &st4::onTap透明_15_dai_up_neji_no1);
}

Routine st4::onTap透明_15_room_car_割る() {
  closeDialogue();
  if (!spend("pick", "proc_58_入力成功")) co_return;
  off("透明_15_room_car_割る", "閉じるボタン");
  co_await wait(1);

  co_await frames(0.7, "15_room_car_ani00");
  co_await frames(1.5, "15_room_car_ani01");
  sound("glass-crack");
  co_await frames(1.5, "15_room_car_ani02", "15_room_car_ani03");
  sound("progress");
  hide(numbered("15_room_car_ani{:02}", 0, 3), "up_15_room_car_cl");
  co_await wait(0.5);
  on("閉じるボタン", "透明_15_room_car_入る");
}

Routine st4::onTap透明_15_バールで開ける() {
  closeDialogue();
  // Without the bar the door only rattles, whatever else is in hand.
  if (!holding("barl")) {
    sound("lock");
    co_await wait(0.5);
    co_await frames(0.5, "15_room_car_up_er_ani00");
    hide("15_room_car_up_er_ani00");
    co_return;
  }
  // The step is stored before the pictures play, so a load in mid-scene finds the door already
  // open.
  spend("barl", "proc_60_入力成功");
  off("透明_15_バールで開ける", "閉じるボタン");
  co_await wait(1);

  const Names heaves = numbered("15_room_car_up_ani{:02}", 0, 5);
  // Each heave is hidden before the next one appears; only ani06, shown after the loop, stays as
  // the open door.
  for (const Name& heave : heaves) {
    co_await frames(0.7, heave);
    hide(heave);
  }
  hide("15_room_car_up_cl");
  sound("progress");
  co_await frames(0.5, "15_room_car_up_ani06");
  on("閉じるボタン", "透明_15_バールで開ける_up");
}

// The pause keeps a double tap from falling through onto the wires.
Routine st4::onTap透明_15_バールで開ける_up() {
  closeDialogue();
  push("up_15_room_car_up_cord");
  off("透明_15_car_cord_火花");
  co_await wait(0.3);
  on("透明_15_car_cord_火花");
}

// Nothing is stored here: until the player says yes, a load goes back to the opened door.
Routine st4::onTap透明_15_car_cord_火花() {
  closeDialogue();
  off("透明_15_car_cord_火花", "閉じるボタン");
  co_await wait(1);
  co_await frames(1.5, "15_room_car_up_cord_ani00");
  sound("car-engine");
  co_await frames(1.5, "15_room_car_up_cord_ani01");
  show("15_dai_up_yes_no");
  on("透明_15_dai_up_neji_yes1", "透明_15_dai_up_neji_no1");
}

void st4::onTap透明_15_dai_up_neji_yes1() {
  closeDialogue();
  // Out of the wires, the driver's seat and the car, back into the garage.
  for (int i = 0; i < 3; ++i) close();
  give("car");
  push("z_itm_car");
  show("15_room_after");
  off("透明_15_room_car");
}

// Takes back what onTap透明_15_car_cord_火花 showed and switched, so the wires can be tried again
// after a no.
void st4::onTap透明_15_dai_up_neji_no1() {
  closeDialogue();
  close();
  on("透明_15_car_cord_火花");
  hide("15_room_car_up_cord_ani00", "15_room_car_up_cord_ani01", "15_dai_up_yes_no");
  off("透明_15_dai_up_neji_yes1", "透明_15_dai_up_neji_no1");
}

}  // namespace stages
