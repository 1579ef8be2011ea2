#include "stages/st5/st5.h"

namespace stages {
namespace {

Names cells(std::initializer_list<int> numbers) {
  Names pictures;
  for (const int number : numbers) pictures.push_back("lock_c_" + std::to_string(number));
  return pictures;
}

}  // namespace

void st5::bindBoxLocks() {
  bindDials(dials(3, "透明_lock_l_{}", "lock_l_{}_{}", 1, 8), First::CloseDialogue);
  bindDials(dials(16, "透明_lock_o_{}", "lock_o_{}_{}", 1, 6), First::CloseDialogue);
  bindToggles(numbered("lock_c_{}", 1, 16));
  bindDialLocks({
      // Saves know the butterfly lock by a flag that is named after the cell lock.
      {.opener = "透明_input_ex03",
       .button = "btn_input_ex3",
       .answer = spelled("lock_o_{}_{}", "6256311461163524"),
       .flag = "proc_lock_c_入力成功",
       .reveal = {.hides = {"ex01_box_cl"}, .shows = {"ex01_box_itm"}, .turnsOn = {"透明_ex01_box_取る"}}},
      {.opener = "透明_input_ex01",
       .button = "btn_input_ex1",
       .answer = cells({1, 2, 4, 7, 8, 9, 10, 13, 15, 16}),
       .answerHidden = cells({3, 5, 6, 11, 12, 14}),
       .flag = "proc65_1入力成功",
       .reveal = {.after = 1.5,
                  .hides = {"ex05_pcroom_box_cl"},
                  .shows = {"ex05_pcroom_box_itm"},
                  .turnsOn = {"透明_ex05_pcroom_box_itm"}}},
      {.opener = "透明_input_ex02",
       .button = "btn_input_ex2",
       .answer = spelled("lock_l_{}_{}", "268"),
       .flag = "proc_lock_l_入力成功",
       .reveal = {.hides = {"ex02_room_rig_cl"},
                  .shows = {"ex02_room_rig_itm"},
                  .turnsOn = {"透明_ex02_room_rig_itm"}}},
  });
}

void st5::bindSewer() {
  PressCode& way = bindCrossroads({.answer = {2, 2, 1, 2, 1, 1, 1, 2},
                                   .stepWait = 0.5,
                                   .whenRight = [this] { return reachDaylight(); },
                                   .whenWrong = [this] { return reachTeaRoom(); }});
  bind("透明_ex03_hole_入る", [this, &way] {
    closeDialogue();
    close();
    room("ex42");
    way.reset();
  });
  bind("透明_オールクリア", &st5::onTap透明_オールクリア_end);
}

// Nothing is stored here: whoever leaves before the last tap must walk the sewer again.
Routine st5::reachDaylight() {
  co_await wait(1.5);
  room("ex07");
}

// A wrong turn at any fork ends among guards. The player starts again above ground, by the hatch.
Routine st5::reachTeaRoom() {
  off("透明_ex42_右", "透明_ex42_左");
  co_await wait(1);
  room("ex08");
  co_await wait(1);
  co_await frames(1, "ex_08_ani00", "ex_08_ani01");
  co_await frames(0.5, "ex_08_ani02");
  gameOver("透明_ゲームオーバー８", {3, {1, 2, 5}});
}

void st5::onTap透明_オールクリア_end() {
  sound("clear");
  基礎->オールクリア表示();
}

}  // namespace stages
