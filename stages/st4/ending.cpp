/*
 * Plays the ending: the car goes through the gate, a tap then opens the ending room, and taps on
 * its button turn the pages of text. The last page records the clear and moves on to st5.
 */
#include "stages/st4/st4.h"

namespace stages {

void st4::bindEnding() {
  bind("透明_gate88", &st4::onTap透明_gate88);
  bind("透明_オールクリアー", &st4::onTap透明_オールクリアー);
  bind("btn_ed", &st4::onTapbtn_ed);
}

// Nothing is stored from here on, so a reload gives the car back.
Routine st4::onTap透明_gate88() {
  closeDialogue();
  if (!accepts("car")) co_return;
  consume("car");
  off("透明_gate88", "透明_18_gate", "移動_bg_18_左", "閉じるボタン");
  co_await wait(1);
  co_await frames(1.5, "18_gate_ani00");

  close();
  co_await frames(0.5, "18_gate_ani01");
  hide("18_gate_ani01");
  sound("car-drift");
  co_await frames(1.5, "18_gate_ani02");
  hide("18_gate_ani02");
  co_await frames(1, "18_gate_ani03");

  pushHeld("up_18_gate");
  co_await frames(0.5, numbered("18_gate_ani{:02}", 4, 7));
  on("透明_オールクリアー");
}

Routine st4::onTap透明_オールクリアー() {
  closeDialogue();
  sound("clear");
  off("透明_オールクリアー");
  co_await wait(3);
  close();
  room("bg_ed");
}

void st4::onTapbtn_ed() {
  constexpr int kLastPage = 5;
  sound("ok");
  // The field steps on while page keeps the old value. The first tap has page 1, hides txt01 and
  // shows txt02; the fifth hides txt05 and leaves the stage. A later tap reads 6 and returns, so
  // the clear is recorded once.
  const int page = 選択中のST00入力1++;
  if (page > kLastPage) return;
  const Names pages = numbered("txt{:02}", 1, kLastPage);
  hide(pages[page - 1]);
  if (page < kLastPage) return show(pages[page]);
  基礎->クリア記録();
  GameEnv::シーン移動("st5");
}

}  // namespace stages
