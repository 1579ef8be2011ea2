#include "stages/st5/st5.h"

namespace stages {

void st5::bindEvents() {
  bindLid("透明_ex02_room_lef_box_open", "ex02_room_lef_box_cl", "透明_ex02_room_lef_box_item",
          {"ex02_room_lef_box_itm"});
  bind("透明_ex02_gomi_開ける", &st5::onTap透明_ex02_gomi_開ける);
  // The hatch's handle is only ever switched on while the hatch is shut, so it does not look first.
  bindLid("透明_ex03_hole_開ける", "ex03_hole_cl", "透明_ex03_hole_入る", {}, false);

  bind("透明_ex02_gomi_入れる", &st5::onTap透明_ex02_gomi_入れる);
  bind("透明_ex06_car_パンク", &st5::onTap透明_ex06_car_パンク);
  bind("透明_ex04_goal_ue", &st5::onTap透明_ex04_goal_ue);
  opensCloseUpWhile("透明_ex04_goal_ue", [this] { return !holding("ball"); });
  bind("透明_ex04_goal_ue2", &st5::onTap透明_ex04_goal_ue2);
  bind("透明_ex4_frisbee", &st5::onTap透明_ex4_frisbee);
  bind("透明_ex3_フリスビー", &st5::onTap透明_ex3_フリスビー);
  bind("透明_ex3_フリスビー２", &st5::onTap透明_ex3_フリスビー);
  bind("透明_バケツにお金入れる", &st5::onTap透明_バケツにお金入れる);
}

// An open lid is not stored, so a load shuts it again.
void st5::bindLid(const Name& spot, const Name& lid, const Name& inside, const Names& contents, bool looksFirst) {
  bind(spot, [=, this] { return lift(spot, lid, inside, contents, looksFirst); });
}

Routine st5::lift(Name spot, Name lid, Name inside, Names contents, bool looksFirst) {
  closeDialogue();
  if (looksFirst && !shown(lid)) co_return;
  off(spot);
  hide(lid);
  show(contents);
  co_await wait(0.5);
  on(inside);
}

// With the smoke bomb in hand, the lid comes off and the bomb goes in at once.
Routine st5::onTap透明_ex02_gomi_開ける() {
  co_await lift("透明_ex02_gomi_開ける", "ex02_gomi_cl", "透明_ex02_gomi_入れる", {}, true);
  if (holding("smoke")) co_await onTap透明_ex02_gomi_入れる();
}

// The yard's guard runs to put out the fire, and stays at the guardhouse.
Routine st5::onTap透明_ex02_gomi_入れる() {
  closeDialogue();
  if (!accepts("smoke")) co_return;
  consume("smoke");
  flag("proc61_1入力成功");
  off("閉じるボタン", "透明_ex02_gomi_入れる", "透明_ex2_gomi");
  co_await wait(1);

  sound("bomb");
  co_await frames(0.9, "ex02_gomi_ani00");
  co_await frames(1.2, "ex02_gomi_ani01");
  co_await frames(1.5, "ex02_gomi_ani02");

  replaceHeld("up_ex02_gomi_ani07");
  co_await wait(0.7);
  co_await frames(0.7, "ex02_gomi_ani04", "ex02_gomi_ani05");
  hide(numbered("ex02_gomi_ani{:02}", 3, 5));
  co_await frames(0.7, "ex02_gomi_ani06");
  sound("progress");
  hide("ex02_gomi_ani06");
  co_await wait(1.5);

  close();
  show("ex_02_obj01", "ex_01_obj");
  on("透明_input_ex03");
  hint("6002");
}

// The office's guard hears the tyre burst, and pushes his beloved car off to be mended.
Routine st5::onTap透明_ex06_car_パンク() {
  closeDialogue();
  if (!accepts("ex_mes")) co_return;
  flag("proc62_1入力成功");
  consume("ex_mes");
  off("透明_ex06_car_パンク", "閉じるボタン");
  co_await wait(1);
  co_await frames(1, "ex06_car_up_ani00");
  co_await frames(1.5, "ex06_car_up_ani01");

  close();
  close();
  sound("bomb");
  room("ex05");
  // The room is only on show: a tap on it would spring a trap in the middle of the scene.
  const Names office = names("透明_ex5_ball", "透明_ex5_pcroom", "移動_ex_05_左", "移動_ex_05_右");
  off(office);
  co_await frames(2, "ex06_car_up_ani02");

  pushHeld("up_ex06_car_up_ani06");
  on(office);
  co_await frames(1, "ex06_car_up_ani03", "ex06_car_up_ani04");
  hide("ex06_car_up_ani03", "ex06_car_up_ani04");
  co_await frames(1, "ex06_car_up_ani05");
  hide("ex06_car_up_ani02", "ex06_car_up_ani05");
  show("ex_05_obj1", "ex_06_obj", "ex06_futa_after");
  off("透明_ex6_パトカー");
  co_await wait(1.5);

  sound("progress");
  close();
}

Routine st5::onTap透明_ex04_goal_ue() {
  closeDialogue();
  if (!holding("ball")) {
    push("up_ex04_goal_ue");
    co_return;
  }
  flag("proc63_1入力成功");
  consume("ball");
  off("透明_ex04_goal_ue", "透明_ex4_goal", "閉じるボタン");
  co_await shootBall();
}

// From right under the ring, the hero first steps back.
Routine st5::onTap透明_ex04_goal_ue2() {
  closeDialogue();
  if (!accepts("ball")) co_return;
  flag("proc63_1入力成功");
  consume("ball");
  off("透明_ex04_goal_ue", "透明_ex04_goal_ue2", "透明_ex4_goal", "閉じるボタン");
  co_await wait(1);
  closeHeld();
  co_await shootBall();
}

Routine st5::shootBall() {
  // Opened now, the foot's close-up would be closed in place of the goal's.
  off("透明_ex04_goal_sita");
  co_await wait(1);
  co_await flip(0.5, numbered("ex04_goal_ue_ani{:02}", 0, 3));
  hide("ex04_goal_itm");
  co_await flip(0.5, "ex04_goal_ue_ani04");
  show("04_obj_frisbee");
  on("透明_ex4_frisbee");
  co_await wait(1);

  sound("progress");
  close();
}

Routine st5::onTap透明_ex4_frisbee() {
  closeDialogue();
  push("up_ex04_frisbee");
  co_await wait(0.2);
  on("透明_ex04_frisbee_itm");
}

// The dog goes after the frisbee, and its handler goes with it.
Routine st5::onTap透明_ex3_フリスビー() {
  closeDialogue();
  if (!accepts("frisbee")) co_return;
  flag("proc64_1入力成功");
  consume("frisbee");
  off("透明_ex3_フリスビー", "透明_ex3_フリスビー２", "移動_ex_03_右", "移動_ex_03_左", "透明_ex3_hole");
  co_await wait(1);
  co_await flip(0.5, numbered("ex_03_ani{:02}", 0, 3));
  co_await frames(1, "ex_03_obj");

  sound("progress");
  on("移動_ex_03_右", "移動_ex_03_左", "透明_ex3_hole", "透明_ex03_hole_開ける");
}

// The bucket rides its line to the guardhouse, whose guard goes shopping.
Routine st5::onTap透明_バケツにお金入れる() {
  closeDialogue();
  if (!accepts("cash")) co_return;
  flag("proc66_1入力成功");
  consume("cash");
  off("透明_バケツにお金入れる", "透明_ex1_bucket", "閉じるボタン");
  co_await wait(1);
  co_await frames(1.5, "ex01_bucket_ani00");

  replaceHeld("up_ex01_bucket_ani04");
  co_await wait(1);
  co_await frames(1, "ex01_bucket_ani02");
  hide("ex01_bucket_ani01", "ex01_bucket_ani02");
  co_await frames(1, "ex01_bucket_ani03");
  sound("progress");
  hide("ex01_bucket_ani03", "ex_02_obj01");
  co_await wait(0.5);

  on("閉じるボタン", "透明_ex1_bucket");
  hide("ex01_bucket_ani00");
  hint("6005");
}

}  // namespace stages
