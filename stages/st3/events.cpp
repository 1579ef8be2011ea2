#include "stages/st3/st3.h"

namespace stages {

namespace {

Names gateArrows() { return names("移動_ex_01_右", "移動_ex_01_左"); }
Names courtArrows() { return names("移動_ex_04_左", "移動_ex_04_右", "移動_ex_04_下"); }

}  // namespace

// The pot, the vase and the horse are bound with the traps that guard them.
void st3::bindEvents() {
  bind("透明_ex_03_cannon_itm_2", &st3::onTap透明_ex_03_cannon_itm_2);
  bind("透明_ex_03_cannon_itm_3", &st3::onTap透明_ex_03_cannon_itm_3);
  bind("透明_ex_05_kage_置く", &st3::onTap透明_ex_05_kage_置く);
  bind("透明_ex_05_dog_s_ani02", &st3::onTap透明_ex_05_dog_s_ani02);
  bind("透明_ex_05_dog_s_ani04", &st3::onTap透明_ex_05_dog_s_ani04);
}

// The shuriken cuts the pot loose, and the garden's guard wanders off with it over his head.
Routine st3::dropPot() {
  const Names heldBack = names("移動_ex_02_右", "透明_ex02_mon", "透明_ex02_左のつぼ");
  flag("proc_Ex_1入力成功");
  consume("shuriken");
  replaceHeld("up_ex_02_tree");
  off("透明_ex02_木の上のつぼ", "透明_ex02_ninja", heldBack);
  co_await wait(1);

  co_await flip(0.5, names("ex_02_tree_s_ani00"));
  co_await frames(1.5, "ex_02_tree_s_ani01");
  close();
  co_await wait(1.5);

  co_await frames(1, "ex_02_tree_s_ani02", "ex_02_tree_s_ani03");
  co_await frames(1.5, "ex_02_tree_s_ani04");
  hide(numbered("ex_02_tree_s_ani{:02}", 2, 4), "obj_ex_02_01ninja");
  sound("progress");
  co_await wait(0.5);
  on(heldBack);
  hint("4002");
}

// A load leaves the catapult, flies over the gate and comes down on the jar in the garden.
Routine st3::launch(Names atCatapult, Names overGate) {
  co_await frames(1, atCatapult[0]);
  co_await frames(0.3, atCatapult[1], atCatapult[2]);
  co_await frames(1, atCatapult[3]);
  close();
  room("ex_01");
  off(gateArrows());
  co_await wait(0.5);

  co_await flip(0.7, overGate);
  sound("tubowareru");
  co_await flip(0.7, names("ex_01_cannon_ani08"));
}

// The crash draws the gate's guard into the garden, where he keeps the tea room shut until the second shot.
Routine st3::onTap透明_ex_03_cannon_itm_2() {
  if (!accepts("basket_stone")) co_return;
  const Names atCatapult = numbered("ex_03_cannon_ani{:02}", 0, 3);
  consume("basket_stone");
  flag("proc_Ex_4入力成功");
  off("閉じるボタン", "透明_ex_03_cannon_itm_2");
  co_await launch(atCatapult, numbered("ex_01_cannon_ani{:02}", 6, 7));
  co_await wait(0.7);

  co_await flip(0.7, names("ex_01_cannon_ani09"));
  hide("obj_ex_01_01ninja");
  off("透明_ex01_ninja");
  co_await flip(1.5, names("ex_01_cannon_ani10"));

  show("obj_ex_02_03ninja");
  off("透明_ex02_mon", "透明_ex02_左のつぼ");
  on("透明_ex02_mon_2", "透明_ex02_左のつぼ_2", gateArrows());
  hide(atCatapult);
  hint("4004");
}

Routine st3::onTap透明_ex_03_cannon_itm_3() {
  if (!accepts("bomb")) co_return;
  consume("bomb");
  flag("proc_Ex_12入力成功");
  off("閉じるボタン", "透明_ex_03_cannon_itm_3");
  co_await launch(numbered("ex_03_cannon2_ani{:02}", 0, 3), numbered("obj_ex_01_cannon2_ani{:02}", 0, 1));
  co_await wait(1.5);

  on(gateArrows());
  hide("obj_ex_02_03ninja", "obj_ex_02_02vase");
  off("透明_ex02_左のつぼ_2");
}

// The coin lures the miser under the vase.
Routine st3::onTap透明_ex_05_kage_置く() {
  if (!accepts("koban")) co_return;
  consume("koban");
  flag("proc_Ex_6入力成功");
  off("閉じるボタン", "透明_ex_05_kage_置く", "透明_ex05_影", "透明_ex05_忍者");
  co_await frames(1.5, "ex_05_kage_ani00");
  closeHeld();
  co_await wait(1);

  co_await frames(0.7, "ex_05_kage_ani01", "ex_05_kage_ani02");
  sound("progress");
  hide("ex_05_kage_ani01", "ex_05_kage_ani02", "obj_ex_05_01ninja");
  show("obj_ex_05_02vase_ninjadown");
  on("透明_ex05_影_2");
}

Routine st3::dropVase() {
  consume("shuriken2");
  pushHeld("up_ex_05_tubo");
  flag("proc_Ex_7入力成功");
  off("透明_ex05_ツボ");
  co_await wait(1);

  co_await flip(0.5, names("ex_05_tubo_s_ani00"));
  co_await frames(1.5, "ex_05_tubo_s_ani01");
  closeHeld();
  co_await wait(1);

  hide("obj_ex_05_02vase_ninjadown");
  off("透明_ex05_影_2");
  co_await frames(0.5, "ex_05_tubo_s_ani02", "ex_05_tubo_s_ani03");
  co_await frames(1.5, "ex_05_tubo_s_ani04");
  hide(numbered("ex_05_tubo_s_ani{:02}", 2, 4));
  sound("progress");
  hint("4005");
}

// The freed puppy drops its key and runs to its mother, who drags her handler away.
Routine st3::onTap透明_ex_05_dog_s_ani02() {
  if (!accepts("kama")) co_return;
  consume("kama");
  flag("proc_Ex_9入力成功");
  off("閉じるボタン", "透明_ex_05_dog_s_ani02");
  co_await wait(0.7);

  co_await flip(0.7, names("ex_05_dog_s_ani00"));
  co_await frames(1.5, "ex_05_dog_s_ani01");
  close();
  off("移動_ex_05_左");
  hide("ex_05_dog_cl");
  show("ex_05_dog_itm");
  co_await wait(0.7);

  show("obj_ex_05_04key");
  hide("obj_ex_05_03dog");
  co_await flip(0.7, numbered("obj_ex_05_dog_ani{:02}", 0, 1));
  on("移動_ex_05_左");
  room("ex_04");
  off(courtArrows(), "透明_ex04_忍者_2");
  co_await wait(0.7);

  co_await flip(0.7, names("obj_ex_04_dog_ani00"));
  hide("obj_ex_04_01right_ninja");
  co_await flip(1, names("obj_ex_04_dog_ani01"));
  sound("progress");
  co_await wait(0.5);
  on(courtArrows(), "透明_ex_05_dog_s_ani03");
  hide("ex_05_dog_s_ani01");
}

// The tiger smells the meat and bowls over its tamer, who drops his bomb.
Routine st3::onTap透明_ex_05_dog_s_ani04() {
  if (!accepts("meat")) co_return;
  consume("meat");
  flag("proc_Ex_11入力成功");
  off("閉じるボタン", "透明_ex_05_dog_s_ani04");
  co_await wait(0.7);

  show("ex_05_dog_meat_ani00", "obj_ex_05_meat_ani00");
  co_await wait(1.5);
  close();
  room("ex_04");
  off(courtArrows(), "透明_ex04_忍者_1", "透明_ex05_子犬");
  co_await wait(1);

  co_await frames(1, "obj_ex_04_meat_ani00");
  show("obj_ex_04_meat_ani01", "obj_ex_05_05tiger");
  co_await wait(1.5);
  sound("progress");
  hide("obj_ex_04_meat_ani01", "obj_ex_04_meat_ani00", "obj_ex_04_02left_ninja");
  show("obj_ex_04_03bomb");
  on(courtArrows(), "透明_ex04_忍者_1_2");
  hint("4007");
}

// The fed horse kicks the groom away and breaks the gate open.
Routine st3::feedHorse() {
  consume("carrot");
  flag("proc_Ex_15入力成功");
  replaceHeld("up_ex_06_uma");
  off("透明_ex06_馬", "移動_ex_06_右");
  co_await wait(1);

  co_await frames(1, numbered("ex_06_uma_s_ani{:02}", 0, 2));
  co_await frames(1.5, "ex_06_uma_s_ani03");
  hide(numbered("ex_06_uma_s_ani{:02}", 0, 3), "ex_06_uma_cl");
  close();
  off("透明_ex06_忍者_1", "透明_ex06_門");
  sound("horse");
  co_await frames(1.5, "obj_ex_06_ani00", "obj_ex_06_ani01");

  hide("obj_ex_06_ani00", "obj_ex_06_ani01", "obj_ex_06_02umaninja");
  co_await wait(0.5);
  on("移動_ex_06_右", "透明_ex06_馬_2", "透明_ex_06_uma_itm", "透明_ex06_門_2");
}

}  // namespace stages
