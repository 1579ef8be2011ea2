/*
 * Handles the string and the lever in the staff room and the mouse's plate in the view. Using an
 * item goes through beginUse(), which spends it before the animation starts. The routines turn off
 * the close button while they play, so that the player cannot leave halfway. The lever also
 * changes the bath, through clearMirrors().
 */
#include "stages/st0/st0.h"

namespace stages {

void st0::bindUpstairsEvents() {
  bind("透明_stf_himo", &st0::onTap透明_stf_himo);
  bind("透明_stf_lever", &st0::onTap透明_stf_lever);
  bind("透明_v1_plate_2", &st0::onTap透明_v1_plate_2);
}

Routine st0::onTap透明_stf_himo() {
  // No progress name is passed, so this use sets no flag of its own.
  if (!beginUse("scissors")) co_return;
  off("透明_stf_himo", "閉じるボタン");
  co_await wait(0.3);
  co_await flip(0.7, "stf_himo_anm_01", "stf_himo_anm_02");
  hide("stf_himo_00", "obj_staff_himo");
  co_await wait(2);
  giveAndShow("himo");
  // Comes after the string has been given, so that the advice is chosen with it already in hand.
  adviseAfterString();
}

Routine st0::onTap透明_stf_lever() {
  closeDialogue();
  flag("proc_28入力成功");
  off("閉じるボタン");
  // Called before the first pause because it also turns off the lever's own spot; later, a second
  // tap could start the routine again.
  clearMirrors();
  co_await wait(0.3);
  hide("stf_lever_00");
  co_await frames(1.5, "stf_wall_anm_01");

  closeHeld();
  co_await wait(0.7);
  co_await frames(0.7, numbered("stf_wall_anm_{:02}", 2, 4));
  sound("progress");
  hide(numbered("stf_wall_anm_{:02}", 1, 4), "stf_wall_00");
  co_await wait(0.5);
  on("閉じるボタン");
}

// The lever raises the staff room's shutter and takes the fog off the mirrors of the bath.
void st0::clearMirrors() {
  off("透明_stf_lever", "透明_stf_wall_1", "透明_staff_31", "透明_staff_32", "透明_ba3_mirror_l2",
      "透明_ba3_mirror_l3");
  hide("obj_staff_wall", "ba3_mirror_l2_00", "ba3_mirror_l3_00");
  show("obj_bath_03_mirror", "ba3_wash_r_mirror");
  // The _z spots take over from the two mirror spots turned off above, so each mirror answers in
  // its clear state only.
  on("透明_ba3_mirror_l2_z", "透明_ba3_mirror_l3_z", "透明_ba3_wash_r_2", "透明_ba3_wash_r_3");
}

// The mouse trades his bottle cap for cheese.
Routine st0::onTap透明_v1_plate_2() {
  if (!beginUse("cheese", "proc_31入力成功")) co_return;
  // The cheese is spent by now, so the plate must not answer again.
  off("透明_v1_plate_2", "閉じるボタン");
  co_await wait(0.3);
  show("v1_plate_cheese", "v1_tub_cheese");
  co_await wait(1.5);

  closeHeld();
  co_await wait(0.8);
  co_await frames(0.8, "v1_tub_anm_01");
  co_await frames(1.5, "v1_tub_anm_02");

  pushHeld("up_v1_nezu");
  co_await wait(1.5);
  sound("nezu");
  show("v1_nezu_itm");
  // The cap is not given here. This spot lets the player take it, and the close button comes back
  // with it.
  on("透明_v1_nezu_itm", "閉じるボタン");
}

}  // namespace stages
