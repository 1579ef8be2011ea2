/*
 * Binds the plain handlers that change rooms, open close-ups and pick up items. Each handler holds
 * a copy of its row, runs begin before the row's own steps and calls the optional then last.
 */
#include "stages/stage.h"

namespace stages {

void Stage::begin(First first) {
  if (first == First::CloseDialogue) closeDialogue();
  if (first == First::CloseCloseUp) close();
}

void Stage::bindMoves(const std::vector<Move>& rows, First first) {
  for (const Move& row : rows) {
    bind(row.spot, [this, row, first] {
      begin(first);
      room(row.room);
      if (row.then) row.then();
    });
  }
}

void Stage::bindOpeners(const std::vector<Opener>& rows, First first) {
  for (const Opener& row : rows) {
    opensCloseUpWhile(row.spot, [] { return true; });
    bind(row.spot, [this, row, first] {
      begin(first);
      row.replaces ? replace(row.closeUp) : push(row.closeUp);
      if (row.then) row.then();
    });
  }
}

void Stage::pickUp(const PickUp& row) {
  give(row.item);
  // The hot-spot goes off in the same step that gives the item, so it can't be taken twice.
  off(row.spot, row.alsoOff);
  hide(row.hides);
  show(row.shows);
  on(row.turnsOn);
  row.replaces ? replace(itemId(row.item)) : push(itemId(row.item));
  if (row.then) row.then();
}

void Stage::bindPickUps(const std::vector<PickUp>& rows, First first) {
  for (const PickUp& row : rows) {
    bind(row.spot, [this, row, first] {
      begin(first);
      pickUp(row);
    });
  }
}

}  // namespace stages
