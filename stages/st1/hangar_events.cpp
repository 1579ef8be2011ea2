#include "stages/st1/st1.h"

namespace stages {

void st1::bindHangarEvents() {
  bind("透明_ex05_3", &st1::onTap透明_ex05_3);
  opensCloseUpWhile("透明_ex05_3", [] { return true; });
  bind("透明_ex_05_tower", &st1::onTap透明_ex_05_tower);
  bind("透明_ex09_1", &st1::onTap透明_ex09_1);
  bind("透明_オールクリア", &st1::onTap透明_オールクリア_end);
}

// The searchlight flickers each time the tower is looked at.
Routine st1::onTap透明_ex05_3() {
  pushHeld("up_ex_05_tower");
  off("透明_ex_05_tower");
  co_await wait(0.5);
  co_await frames(0.2, "ex_05_tower_ani00");
  hide("ex_05_tower_ani00");
  co_await wait(0.2);
  co_await frames(0.2, "ex_05_tower_ani00");
  hide("ex_05_tower_ani00");
  on("透明_ex_05_tower", "閉じるボタン");
}

// The boomerang drops the searchlight on the left-hand guard, which is fatal while his colleague is there to see it.
Routine st1::onTap透明_ex_05_tower() {
  if (!accepts("boomerang")) co_return;
  const bool unwatched = shown("ex_05_obj");
  const Names arrows = names("移動_ex_05_back", "移動_ex_05_右", "移動_ex_05_左");
  consume("boomerang");
  off("透明_ex_05_tower", "閉じるボタン");
  if (unwatched) flag("proc_Ex_23入力成功");
  co_await frames(0.5, numbered("ex_05_tower_ani{:02}", 1, 4));

  closeHeld();
  off(arrows, numbered("透明_ex05_{}", 1, 4));
  co_await wait(0.5);
  co_await frames(0.5, "ex_05_tower_ani05", "ex_05_tower_ani06");

  if (unwatched) {
    sound("progress");
    co_await frames(0.5, "ex_05_tower_ani07");
    on(arrows, "透明_ex05_4", "透明_ex_05_gate");
  } else {
    co_await frames(1.5, "ex_05_tower_ani07");
    co_await play(shooting("ex_05_right_mib", "_ani01_2"));
    gameOver("透明_ゲームオーバー_52", checkpoint(5));
  }
}

// The hero makes off in the saucer.
Routine st1::onTap透明_ex09_1() {
  off("透明_ex09_1");
  pushHeld("up_ex_09");
  co_await wait(1);
  sound("ending_ufo");
  co_await frames(1, "ex_09_ani00", "ex_09_ani01");
  co_await frames(0.5, "ex_09_ani02");
  on("透明_オールクリア");
}

void st1::onTap透明_オールクリア_end() {
  stopMusic(kMusic);
  sound("clear");
  基礎->オールクリア表示();
}

}  // namespace stages
