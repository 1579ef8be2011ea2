/*
 * Runs the safe, whose code is a walk: two keys move a marker along five positions, and each real
 * move is passed to safeCode_. After the last press, safe_入力成功 either starts the walk over or
 * opens the safe and gives glasscut. Marker and code are reset as a pair, or the picture would not
 * match the presses counted.
 */
#include <algorithm>

#include "stages/st4/st4.h"

namespace stages {

namespace {

constexpr int kLeftKey = 1, kRightKey = 2;

Names markerPositions() { return numbered("lock_10_{}", 1, 5); }

}  // namespace

void st4::bindSafe() {
  bindOpeners({{.spot = "透明_lock_10",
                .closeUp = "lock_10",
                .then =
                    [this] {
                      safeCode_.reset();
                      resetMarker();
                    }}},
              First::CloseDialogue);
  bind("透明_lock_10_1", [this] { moveMarker(kLeftKey); });
  bind("透明_lock_10_2", [this] { moveMarker(kRightKey); });
}

void st4::resetMarker() {
  hide(markerPositions());
  show("lock_10_1");
}

// A key that pushes the marker against an end stop does not count.
void st4::moveMarker(int key) {
  closeDialogue();
  Names way = markerPositions();
  if (key == kLeftKey) std::ranges::reverse(way);
  const auto here = std::ranges::find_if(way, [](const Name& position) { return shown(position); });
  // With the marker at lock_10_1, the left key finds it last in the reversed row, 1 short of the
  // end, and returns; the right key finds it first, 5 short, and moves it to lock_10_2. If no
  // marker is shown, the distance is 0 and nothing moves either.
  if (way.end() - here < 2) return;

  sound("push");
  hide(here[0]);
  show(here[1]);
  if (safeCode_.press(key).last) start(counted(safe_入力成功()));
}

Routine st4::safe_入力成功() {
  if (!safeCode_.right()) {
    sound("false");
    safeCode_.reset();
    co_await wait(0.3);
    resetMarker();
    co_return;
  }
  sound("true");
  flag("proc_54_入力成功");
  off("透明_lock_10", "透明_14_cen_パイプ", "閉じるボタン");
  co_await wait(1.5);
  closeHeld();
  co_await wait(1.3);

  hide("14_room_pipe_cl");
  co_await frames(1, numbered("14_room_pipe_ani{:02}", 0, 2));
  co_await frames(2, "14_room_pipe_ani03");
  give("glasscut");
  close();
  push("z_itm_glasscut");
  hint("5004", 2);
}

}  // namespace stages
