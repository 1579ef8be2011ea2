/*
 * Covers the first guards' screens: the pole, the television case and the pitfall. The pitfall is
 * built in fixed steps, because each routine turns on the spot for the next: cut the carpet, lay
 * it, then cover it with earth. The firecrackers can be lit at any point, and the pictures shown
 * at that moment decide between guardFallsIn() and caughtAtThePit(). Items are checked with
 * accepts() first and spent only after that.
 */
#include "stages/st1/st1.h"

namespace stages {

void st1::bindGateEvents() {
  bind("透明_ex_01_pole", &st1::onTap透明_ex_01_pole);
  bind("透明_ex_03_case_1", &st1::onTap透明_ex_03_case_1);
  bind("透明_ex_03_case_up_ani01_1", &st1::onTap透明_ex_03_case_up_ani01_1);
  bind("透明_ex_03_case_up_switch_1", &st1::onTap透明_ex_03_case_up_switch_1);
  bind("透明_ex_04_house_carpet", &st1::onTap透明_ex_04_house_carpet);
  bind("透明_ex_04_holl_1", &st1::onTap透明_ex_04_holl_1);
  bind("透明_ex_04_holl_2", &st1::onTap透明_ex_04_holl_2);
  bind("透明_ex_04_holl_bucket", &st1::onTap透明_ex_04_holl_bucket);
}

// The pole falls on the first guard, which makes his chest and his gate safe.
Routine st1::onTap透明_ex_01_pole() {
  // Nothing has changed yet at this point, so a wrong item leaves the scene as it was.
  if (!accepts("chainsaw")) co_return;
  flag("proc_Ex_2入力成功");
  consume("chainsaw");
  off("透明_ex_01_pole", "閉じるボタン");
  co_await wait(0.7);

  sound("chainsaw");
  co_await frames(0.7, numbered("ex_01_pole_ani{:02}", 0, 3));
  co_await frames(1.3, "ex_01_pole_ani04");

  close();
  // Spots 1 to 4 go off while the pole falls. Only 1 and 2 come back below, joined by the gate and
  // the opener of the chest's lock.
  off("移動_ex_01_左", numbered("透明_ex01_{}", 1, 4));
  co_await wait(1);
  co_await frames(0.7, "ex_01_pole_ani05", "ex_01_pole_ani06");
  sound("progress");
  co_await frames(0.5, "ex_01_pole_ani07");

  on("移動_ex_01_左", "透明_ex01_1", "透明_ex01_2", "透明_ex_01_gate", "透明_lock_input_16");
  hint("2003");
}

Routine st1::onTap透明_ex_03_case_1() {
  flag("proc_Ex_8入力成功");
  off("透明_ex_03_case_1");
  hide("ex_03_case_cl");
  co_await wait(0.2);
  // The spot behind the cover comes on after a short pause, so the tap that opened the case does
  // not also reach what lies inside.
  on("透明_ex_03_case_2");
}

// The battery cover of the television in the case.
Routine st1::onTap透明_ex_03_case_up_ani01_1() {
  flag("proc_Ex_9入力成功");
  off("透明_ex_03_case_up_ani01_1");
  co_await frames(0.2, "ex_03_case_up_ani02");
  // This spot is where the battery is picked up, so the cover has to come off first.
  on("透明_ex_03_case_up_ani01_2");
}

// The television only shows what the hangar holds, so nothing is stored.
Routine st1::onTap透明_ex_03_case_up_switch_1() {
  off("透明_ex_03_case_up_switch_1", "透明_ex_03_case_up_1", "閉じるボタン");
  co_await wait(0.3);
  show("ex_03_case_up_switch_ani00", "ex_03_case_up_ani00");
  co_await wait(1.3);
  // The close button is off during the show, so the routine has to close the screen itself.
  close();
}

Routine st1::onTap透明_ex_04_house_carpet() {
  if (!accepts("hasami")) co_return;
  consume("hasami");
  off("閉じるボタン", "透明_ex_04_house_carpet");
  // Must be set before the hint check at the end, which takes this flag as proof that the carpet
  // is held.
  flag("proc_Ex_4入力成功");
  co_await wait(0.7);

  sound("hasami");
  co_await frames(1, "ex_04_house_carpet_ani00", "ex_04_house_carpet_ani01");
  hide("ex_04_house_carpet_ani00", "ex_04_house_carpet_ani01", "ex_04_house_carpet_cl", "ex_04_house_cl");
  co_await wait(1.3);

  sound("get");
  add("carpet");
  push("z_itm_carpet");
  hintOncePitfallKitIsHeld();
}

Routine st1::onTap透明_ex_04_holl_1() {
  if (!accepts("carpet")) co_return;
  consume("carpet");
  off("閉じるボタン", "透明_ex_04_holl_1");
  flag("proc_Ex_5入力成功");
  co_await wait(0.5);
  // ex_04_obj_01 marks a pit with the carpet but no earth. The firecracker routine reads it to
  // choose the guard's visit.
  show("ex_04_holl_ani00", "ex_04_obj_01");
  co_await wait(0.5);
  // The shovel's spot comes on only here, so the earth cannot go in before the carpet.
  on("透明_ex_04_holl_2", "閉じるボタン");
}

// Earth dug over the carpet finishes the pitfall.
Routine st1::onTap透明_ex_04_holl_2() {
  if (!accepts("shovel")) co_return;
  consume("shovel");
  off("閉じるボタン", "透明_ex_04_holl_2");
  flag("proc_Ex_6入力成功");
  co_await wait(0.7);
  co_await frames(1.3, "ex_04_holl_ani01");

  sound("progress");
  // Swaps the marker pictures: obj_01 goes and obj_02 comes, which from now on means that the
  // pitfall is finished.
  hide("ex_04_holl_ani01", "ex_04_obj_01");
  show("ex_04_holl_ani02", "ex_04_obj_02");
  co_await wait(0.5);
  on("閉じるボタン");
}

// The firecrackers bring the second guard running. Only a finished pitfall stops him.
Routine st1::onTap透明_ex_04_holl_bucket() {
  // Read before the fuse burns. The shovel step swaps these two pictures, so normally at most one
  // is up; if both are, the tap is ignored and the firecrackers are not spent here.
  const bool carpetShows = shown("ex_04_obj_01"), pitfallReady = shown("ex_04_obj_02");
  if (!accepts("fire") || (carpetShows && pitfallReady)) co_return;
  consume("fire");
  off("透明_ex_04_holl_bucket", "閉じるボタン");
  // Only a success is flagged. A failure ends in gameOver() with nothing set here but the spent
  // item.
  if (pitfallReady) flag("proc_Ex_7入力成功");
  co_await firecrackersGoOff();

  if (pitfallReady) {
    co_await guardFallsIn();
  } else {
    // Carpet without earth plays the er01 visit, and an open pit plays er00.
    co_await caughtAtThePit(carpetShows ? "ex_04_holl_bk_er01" : "ex_04_holl_bk_er00");
  }
}

Routine st1::firecrackersGoOff() {
  co_await wait(0.7);
  co_await frames(1.3, "ex_04_holl_bk_ani00");
  sound("bomb");
  co_await frames(0.7, "ex_04_holl_bk_ani01", "ex_04_holl_bk_ani02");
  co_await frames(1.3, "ex_04_holl_bk_ani03");

  replaceHeld("up_ex_04_holl_bucket_ani06");
  co_await wait(0.7);
  co_await frames(0.7, "ex_04_holl_bk_ani05");
  hide("ex_04_holl_bk_ani04", "ex_04_holl_bk_ani05");
  co_await wait(1.3);

  close();
  // Spots 1 to 4 and the arrow go off for both outcomes. guardFallsIn() brings back the arrow and
  // spot 4 alone.
  off("移動_ex_04_左", numbered("透明_ex04_{}", 1, 4));
}

Routine st1::guardFallsIn() {
  co_await frames(0.7, "ex_04_holl_bk_ani07");
  co_await frames(1.3, "ex_04_holl_bk_ani08", "ex_04_holl_bk_ani09");
  sound("progress");
  co_await frames(0.5, "ex_04_holl_bk_ani10");

  show("ex_03_obj");
  // With this guard gone, the gate and the case on the ex_03 screen can be used.
  on("移動_ex_04_左", "透明_ex04_4", "透明_ex_03_gate", "透明_ex_03_case_1");
  hint("2005");
}

Routine st1::caughtAtThePit(Name visit) {
  // The prefix picks the pictures: "ex_04_holl_bk_er01" gives "ex_04_holl_bk_er01_ani07" to
  // "_ani10". The shot after it is shared by both visits.
  const Beats dodge{{visit + "_ani07", 0.7}, {visit + "_ani08", 1.3}, {visit + "_ani09", 0.7}, {visit + "_ani10", 1.3}};
  const Cut shot{"up_ex_04_holl_bucket_er00_ani11",
                 0.7,
                 {{"ex_04_holl_bucket_er00_ani12", 0.7}, {"ex_04_holl_bucket_er00_ani13", 0.5, "gun_gameover"}}};
  co_await play(dodge);
  co_await play(shot);
  gameOver("透明_ゲームオーバー_3", checkpoint(4));
}

}  // namespace stages
