/*
 * Opens the stage in ex_01, binds its handlers and restores the stored progress last, so that
 * hints from later steps follow the opening one.
 */
#include "stages/st2/st2.h"

namespace stages {

void st2::setup() {
  room("ex_01");
  hint("3001");
  recordStage();

  bindHintButton();
  bindRooms();
  bindItems();
  bindLocks();
  bindZombies();
  bindGuardedPlaces();
  bindEvents();
  画面描画();
}

}  // namespace stages
