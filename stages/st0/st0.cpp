#include "stages/st0/st0.h"

namespace stages {

void st0::setup() {
  bindHintButton();
  bindRooms();
  bindDoors();
  bindAreaMaps();
  bindCloseUps();
  bindCharacters();
  bindStory();
  bindLocks();
  bindLockDials();
  bindMaze();
  bindItems();
  bindLockerEvents();
  bindLobbyEvents();
  bindBathEvents();
  bindBoilerEvents();
  bindUpstairsEvents();
  画面描画();
}

// The coins "coin_1" to "coin_3" are spelled differently in picture paths and in saves.
Name st0::pictureName(const Name& item) const { return item.starts_with("coin_") ? Name("coin") + item.back() : item; }

Name st0::itemFlag(const Name& item) const { return item == "coin_1" ? "itm_coin" : "itm_" + pictureName(item); }

// The start of every use that spends its item. False, and nothing but a refusal of another item, unless that item
// is selected.
bool st0::beginUse(const Name& item, const Name& progress) {
  if (!accepts(item)) return false;
  closeDialogue();
  if (!progress.empty()) flag(progress);
  consume(item);
  return true;
}

// The hero says that the item in hand is of no use here.
void st0::refuse() { say("bg_altar_f使えない"); }

void st0::giveAndShow(const Name& item) {
  give(item);
  push(itemId(item));
}

void st0::meow(const Name& scriptKey, const Name& voice) {
  sound(voice);
  say(scriptKey);
}

}  // namespace stages
