/*
 * Sets up the four dial locks on the shed doors. bindDials makes the dials turn, and bindDialLocks
 * ties each set to a button, an answer and a flag. A right answer runs openOffice or openShed in
 * place of a plain reveal; both end by calling enter, which lets the shed be opened directly from
 * then on.
 */
#include "stages/st4/st4.h"

namespace stages {

void st4::bindLocks() {
  bindDials(dials(6, "透明_lock_08_{}", "lock_08_{}_{}", 1, 8), First::CloseDialogue);
  bindDials(dials(3, "透明_lock_09_{}", "lock_09_{}_{}", 0, 9), First::CloseDialogue);
  // An answer needs one digit for each dial, within that dial's range: here sixteen digits from 1
  // to 6.
  bindDials(dials(16, "透明_lock_o_{}", "lock_o_{}_{}", 1, 6), First::CloseDialogue);
  bindDials(dials(4, "透明_lock_12_{}", "lock_12_{}_{}", 1, 6), First::CloseDialogue);
  bindDialLocks({
      {.opener = "透明_lock_08",
       .button = "btn_input_08",
       .answer = spelled("lock_08_{}_{}", "132658"),
       .flag = "proc_51_入力成功",
       .alsoOff = {"透明_16_door"},
       .reveal = {.instead = [this] { return openOffice(); }}},
      {.opener = "透明_lock_09",
       .button = "btn_input_09",
       .answer = spelled("lock_09_{}_{}", "710"),
       .flag = "proc_52_入力成功",
       .alsoOff = {"透明_14_door"},
       .reveal = {.instead = [this] { return openShed("14_door_cl", 1, "14_room", "5003"); }}},
      {.opener = "透明_lock_11",
       .button = "btn_input_11",
       .answer = spelled("lock_o_{}_{}", "3434111121156256"),
       .flag = "proc_57_入力成功",
       .alsoOff = {"透明_13_center"},
       .reveal = {.instead = [this] { return openShed("13_cen_door_cl", 2, "13_room", "5006"); }}},
      {.opener = "透明_lock_12",
       .button = "btn_input_12",
       .answer = spelled("lock_12_{}_{}", "3621"),
       .flag = "proc_59_入力成功",
       .alsoOff = {"透明_17_center"},
       .reveal = {.instead = [this] { return openShed("17_cen_door_cl", 2, "17_room", "5007"); }}},
  });
}

Routine st4::openOffice() {
  co_await wait(1);
  co_await frames(1, "16_door_ani00");
  hide("16_door_ani00", "16_door_cl");
  co_await wait(1.3);
  close();
  enter("16_room");
  hint("5002", 2);
}

// The inside of the shed takes the place of the close-ups that led to its door.
Routine st4::openShed(Name door, int closeUps, Name shed, Name hintName) {
  co_await wait(1.3);
  hide(door);
  co_await wait(1.3);
  // closeUps counts what was opened on the way to the door: 1 for 14_room, with up_14_door alone,
  // and 2 for 13_room, where up_13_cen comes before up_13_cen_door. Too low a count would leave
  // one lying under the shed.
  for (int i = 0; i < closeUps; ++i) close();
  enter(shed);
  hint(hintName);
}

}  // namespace stages
