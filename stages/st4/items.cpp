/*
 * Handles items outside the car and the safe: picking them up, lifting the lids that cover two of
 * them, and using three of them. A use goes through spend, which stores the step before its
 * pictures play; the handler then opens what the step has won. The functions in restore.cpp set up
 * the result of each stored step without the scene, so a change here usually needs one there.
 */
#include "stages/st4/st4.h"

namespace stages {

void st4::bindItems() {
  bindPickUps(
      {
          {.spot = "透明_14_room_dai_itm", .item = "trump", .hides = {"14_room_dai_itm"}},
          {.spot = "透明_16_room_box_itm", .item = "padlockkey", .hides = names("16_room_box_itm", "16_room_cl")},
          {.spot = "透明_15_room_memo_itm", .item = "alphabet", .hides = names("15_room_memo_itm", "15_room_itm")},
          {.spot = "透明_13_room_box_item", .item = "pick", .hides = {"13_room_box_itm"}},
          {.spot = "透明_17_room_lef_item", .item = "barl", .hides = {"17_room_lef_itm"}},
      },
      First::CloseDialogue);
  bind("透明_13_room_box_open", [this] {
    return uncover("透明_13_room_box_open", "13_room_box_cl", "13_room_box_itm", "透明_13_room_box_item");
  });
  bind("透明_17_room_lef_open", [this] {
    return uncover("透明_17_room_lef_open", "17_room_lef_cl", "17_room_lef_itm", "透明_17_room_lef_item");
  });
  bind("透明_16_トランプ合わせる", &st4::onTap透明_16_トランプ合わせる);
  bind("透明_16_ガラスを切る", &st4::onTap透明_16_ガラスを切る);
  bind("透明_15_南京錠_開ける", &st4::onTap透明_15_南京錠_開ける);
}

// Uses the item up and stores the step, if that item is the selected one.
bool st4::spend(const Name& item, const Name& progressFlag) {
  // A refused item leaves both flag and inventory untouched, so callers can simply stop.
  if (!accepts(item)) return false;
  flag(progressFlag);
  consume(item);
  return true;
}

// The names come by value because the coroutine needs itemSpot after the wait, when the caller's
// temporaries are gone. That half second also keeps the tap that lifts the lid from taking the
// item. The open lid is not stored: a load shuts it again unless the item has been taken.
Routine st4::uncover(Name lid, Name shut, Name item, Name itemSpot) {
  closeDialogue();
  off(lid);
  hide(shut);
  show(item);
  co_await wait(0.5);
  on(itemSpot);
}

Routine st4::onTap透明_16_トランプ合わせる() {
  closeDialogue();
  if (!spend("trump", "proc_53_入力成功")) co_return;
  off("透明_16_トランプ合わせる");
  co_await wait(1);
  sound("progress");
  hide("16_room_desk_up_cl", "16_room_desk_cl");
}

Routine st4::onTap透明_16_ガラスを切る() {
  closeDialogue();
  if (!spend("glasscut", "proc_55_入力成功")) co_return;
  off("透明_16_ガラスを切る", "閉じるボタン");
  co_await wait(1);

  co_await frames(0.7, numbered("16_room_box_ani{:02}", 0, 2));
  co_await frames(1.5, "16_room_box_ani03");
  sound("progress");
  co_await frames(0.7, "16_room_box_ani04");
  hide("16_room_box_cl", numbered("16_room_box_ani{:02}", 0, 4));
  co_await wait(0.5);
  on("閉じるボタン", "透明_16_room_box_itm");
}

Routine st4::onTap透明_15_南京錠_開ける() {
  closeDialogue();
  if (!spend("padlockkey", "proc_56_入力成功")) co_return;
  // The padlock's opener goes off too: opened again while the doors swing, it would be closed in their place.
  off("透明_15_南京錠_開ける", "透明_15_door", "透明_15_door_up", "閉じるボタン");
  co_await wait(1);

  co_await frames(0.7, numbered("15_door_lock_ani{:02}", 0, 2));
  sound("unlock");
  co_await frames(0.7, "15_door_lock_ani03");
  co_await frames(1.3, "15_door_lock_ani04");
  hide(numbered("15_door_lock_ani{:02}", 0, 4), "15_door_lock_cl");
  co_await frames(1.3, "15_door_lock_ani05");

  // Two close-ups have to go, the padlock's here and the door's further down, before enter opens
  // the inside in their place.
  closeHeld();
  co_await wait(0.7);
  hide("15_door_lock_ani05", "15_door_cl");
  co_await frames(1.3, "bg_15_obj");
  close();
  enter("15_room");
  hint("5005", 2);
}

}  // namespace stages
