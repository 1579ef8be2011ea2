/*
 * Plays deaths and records where to go on from. spring checks the trap, plays its cuts one after
 * another and ends in gameOver, whose flags restartAt can later turn into a room.
 */
#include <algorithm>
#include <set>

#include "stages/stage.h"

namespace stages {

Routine Stage::play(Cut cut) {
  replaceHeld(cut.closeUp);
  co_await wait(cut.wait);
  co_await play(cut.beats);
}

void Stage::gameOver(const Name& spot, const Checkpoint& checkpoint) {
  on(spot);
  std::set<int> rooms(checkpoint.clears.begin(), checkpoint.clears.end());
  if (checkpoint.room != 0) rooms.insert(checkpoint.room);
  // Checkpoint {3, {1, 2}} writes ex1_err and ex2_err as false and ex3_err as true.
  for (const int each : rooms) flag("ex" + std::to_string(each) + "_err", each == checkpoint.room);
}

bool Stage::restartAt(const std::vector<Restart>& order) {
  // The first set flag in the list wins, so the order of the list is the priority.
  const auto first = std::ranges::find_if(order, [this](const Restart& each) { return done(each.flag); });
  if (first != order.end()) room(first->room);
  return first != order.end();
}

Routine Stage::spring(Trap row) {
  begin(row.first);
  if (row.safe && row.safe()) {
    row.whenSafe ? row.whenSafe() : push(row.cuts.front().closeUp);
    co_return;
  }
  // Off before the cuts begin, so a second tap can't start the death twice.
  if (!row.staysOn) off(row.spot);
  off(row.disarms);
  for (const Cut& cut : row.cuts) co_await play(cut);
  gameOver(row.gameOverSpot, row.checkpoint);
}

void Stage::bindTraps(const std::vector<Trap>& rows) {
  for (const Trap& row : rows) {
    if (row.safe && !row.whenSafe) opensCloseUpWhile(row.spot, row.safe);
    bind(row.spot, [this, row] { return spring(row); });
  }
}

void Stage::bindGameOverSpots(const Names& spots) {
  for (const Name& spot : spots) bind(spot, [this] { 基礎->ジョイント表示_2(); });
}

}  // namespace stages
