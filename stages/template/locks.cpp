/*
 * Runs the locks: dials and toggle cells, whose shown pictures are themselves the entered state,
 * and key sequences, whose presses collect in a PressCode. The bind functions copy each row into
 * its handlers or into a list element that the routines point to. A right answer found by
 * checkDials or checkCode ends in reveal, while takeWay starts the routines given in its own row.
 */
#include <fmt/core.h>

#include <algorithm>

#include "stages/stage.h"

namespace stages {

std::vector<Dial> dials(int count, std::string_view spotPattern, std::string_view statePattern, int first, int last) {
  std::vector<Dial> all;
  for (int dial = 1; dial <= count; ++dial) {
    Dial& row = all.emplace_back(Dial{.spots = numbered(spotPattern, dial, dial)});
    for (int state = first; state <= last; ++state) {
      row.states.push_back(fmt::format(fmt::runtime(statePattern), dial, state));
    }
  }
  return all;
}

std::vector<Key> keys(int count, std::string_view pattern) {
  std::vector<Key> all;
  for (const Name& key : numbered(pattern, 1, count)) all.push_back({{"透明_" + key}, "半透明_" + key});
  return all;
}

void Stage::turn(const Dial& dial) {
  sound("push");
  auto state = std::ranges::find_if(dial.states, [](const Name& picture) { return shown(picture); });
  if (state == dial.states.end()) return;
  hide(*state);
  // With states 0 to 5 and 5 shown, the step reaches the end of the list and 0 is shown.
  show(++state == dial.states.end() ? dial.states.front() : *state);
}

void Stage::bindDials(const std::vector<Dial>& rows, First first) {
  for (const Dial& row : rows) {
    for (const Name& spot : row.spots) {
      bind(spot, [this, row, first] {
        begin(first);
        turn(row);
      });
    }
  }
}

void Stage::bindToggles(const Names& cells) {
  for (const Name& cell : cells) {
    bind("透明_" + cell, [this, cell] {
      closeDialogue();
      sound("push");
      shown(cell) ? hide(cell) : show(cell);
    });
  }
}

// With the default first wait, the pictures change 2.6 s after the right answer and taps are
// possible again at 3.1 s.
Routine Stage::reveal(Reveal row) {
  co_await wait(row.after);
  closeHeld();
  // The close button is off at this point, and turnsOn and then are skipped, so the sequel has to
  // bring back whatever is to be tapped.
  if (row.instead) {
    co_await row.instead();
    co_return;
  }
  co_await wait(1.3);
  hide(row.hides);
  show(row.shows);
  co_await wait(0.5);
  on("閉じるボタン", row.turnsOn);
  if (row.then) row.then();
}

Routine Stage::checkDials(DialLock row) {
  closeDialogue();
  // Every answer picture must be shown and no answerHidden cell may be, so one toggle too many
  // also fails.
  if (!shown(row.answer) || std::ranges::any_of(row.answerHidden, [](const Name& cell) { return shown(cell); })) {
    sound("false");
    co_return;
  }
  sound("true");
  if (!row.flag.empty()) flag(row.flag);
  off("閉じるボタン", row.button, row.opener, row.alsoOff);
  co_await reveal(row.reveal);
}

void Stage::bindDialLocks(const std::vector<DialLock>& rows) {
  for (const DialLock& row : rows) bind(row.button, [this, row] { return checkDials(row); });
}

Routine Stage::pressKey(KeyedLock* lock, int key) {
  const Key& pressed = lock->row.keys[key - 1];
  sound("push");
  closeDialogue();
  const PressCode::Press press = lock->code.press(key);
  off(pressed.spots.front());
  show(pressed.highlight);
  co_await wait(lock->row.pressWait);

  hide(pressed.highlight);
  // A reset during the wait raises the attempt number, and this press then no longer completes the
  // code.
  if (lock->code.completedBy(press)) {
    // Started on its own, so the key does not wait for the check to finish before it comes back
    // on.
    start(counted(checkCode(lock)));
    if (lock->row.lastKeyStaysOff) co_return;
  }
  on(pressed.spots.front());
}

Routine Stage::checkCode(KeyedLock* lock) {
  const SequenceLock& row = lock->row;
  if (!lock->code.right()) {
    sound("false");
    lock->code.reset();
    off(lock->keySpots);
    show(row.errorPicture);
    co_await wait(0.1);
    on(lock->keySpots);
    hide(row.errorPicture);
    co_return;
  }
  // The code is not reset here: its buffer stays full, so later presses are not recorded and start
  // no second check.
  sound("true");
  flag(row.flag);
  off(row.opener);
  if (!row.closeButtonStaysOn) off("閉じるボタン");
  if (!row.keysStayOnWhenRight) off(lock->keySpots);
  co_await reveal(row.reveal);
}

PressCode& Stage::bindSequenceLock(SequenceLock row) {
  // The handlers keep this pointer; a list element stays where it is when more locks are bound.
  KeyedLock* lock = &keyedLocks_.emplace_back(KeyedLock{row, PressCode(row.answer)});
  bindOpeners({{.spot = row.opener, .closeUp = row.closeUp, .then = [lock] { lock->code.reset(); }}},
              First::CloseDialogue);
  for (int key = 1; key <= std::ssize(row.keys); ++key) {
    for (const Name& spot : row.keys[key - 1].spots) {
      lock->keySpots.push_back(spot);
      bind(spot, [this, lock, key] { return pressKey(lock, key); });
    }
  }
  return lock->code;
}

Routine Stage::takeWay(ForkedLock* lock, int key) {
  const Crossroads& row = lock->row;
  const Name way = key == 1 ? "lock_e_ani01_hidari" : "lock_e_ani01_migi";
  sound("push");
  closeDialogue();
  const PressCode::Press press = lock->code.press(key);
  off("透明_ex42_右", "透明_ex42_左");
  co_await wait(row.stepWait);
  // A step takes three times stepWait: once before the first picture and once after each of the
  // two.
  co_await frames(row.stepWait, "lock_e_ani00", way);

  hide("lock_e_ani00", way);
  if (lock->code.completedBy(press)) {
    if (lock->code.right()) {
      sound("true");
      start(counted(row.whenRight()));
    } else {
      lock->code.reset();
      start(counted(row.whenWrong()));
    }
    if (row.keysStayOffAtTheEnd) co_return;
  }
  on("透明_ex42_右", "透明_ex42_左");
}

// Unlike bindSequenceLock, this binds no opener that resets the code; the returned reference lets
// the stage do so.
PressCode& Stage::bindCrossroads(Crossroads row) {
  ForkedLock* lock = &forkedLocks_.emplace_back(ForkedLock{row, PressCode(row.answer)});
  bind("透明_ex42_左", [this, lock] { return takeWay(lock, 1); });
  bind("透明_ex42_右", [this, lock] { return takeWay(lock, 2); });
  return lock->code;
}

}  // namespace stages
