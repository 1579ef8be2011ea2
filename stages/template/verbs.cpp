/*
 * Carries out the verbs that stage scripts are written in, by passing names on to scene objects,
 * the item box, the view stacks and the stored state. onCreate adds the gamebase and leaves setup
 * to a callback registered with it. Timed handlers run inside counted, and its tally of steps
 * under way helps decide whether an item's close-up may open.
 */
#include <algorithm>

#include "flow/gamefront.h"
#include "flow/gamefront_hint.h"
#include "stages/stage.h"
#include "stages/template/stage_flags.h"

namespace stages {

void Stage::onCreate() {
  基礎 = &object().add<gamebase>();
  基礎->set設定終了([this] {
    keepItemsShutDuringAnimations();
    setup();
  });
}

// A step that has taken the close button away ends by closing the top close-up. Were that an item's, opened meanwhile,
// the step's own would stay up with no way out.
void Stage::keepItemsShutDuringAnimations() {
  // The item box's earlier callback is kept in showItem and still opens the item whenever nothing
  // is held.
  基礎->itembox->onShowCall([this, showItem = 基礎->itembox->onShowCallKicker](const std::string& id) {
    // The member itself is one owner, so a count of 2 means that one step is under way. An item is
    // held back only if a step is running, a close-up is up and the close button is missing.
    const bool held = stepsUnderWay_.use_count() > 1 && 基礎->UpViews->表示中か && !shown("閉じるボタン");
    if (!held) showItem(id);
  });
}

Routine Stage::counted(Routine step) {
  // This copy lives in the coroutine's frame, so the step counts from its start until the frame is
  // gone.
  const auto underWay = stepsUnderWay_;
  co_await step;
}

bool Stage::onlyOpensCloseUp(const Name& spot) const {
  const auto opener = closeUpOpeners_.find(spot);
  return opener != closeUpOpeners_.end() && opener->second();
}

void Stage::setShown(const Names& objects, bool shown) {
  for (const Name& name : objects) SceneObject::Get(name).set表示可(shown);
}

void Stage::setOn(const Names& objects, bool on) {
  for (const Name& name : objects) SceneObject::Get(name).setアクティブ(on);
}

bool Stage::allShown(const Names& objects) {
  // An empty list counts as all shown, so a DialLock without answer pictures is judged by
  // answerHidden alone.
  return std::ranges::all_of(objects, [](const Name& name) { return SceneObject::Get(name).get表示可(); });
}

Routine Stage::play(Beats beats) {
  for (const Beat& beat : beats) {
    if (!beat.sound.empty()) sound(beat.sound);
    hide(beat.hides);
    if (!beat.picture.empty()) show(beat.picture);
    co_await wait(beat.wait);
  }
}

Routine Stage::flipThrough(double seconds, Names pictures) {
  for (const Name& picture : pictures) {
    co_await frames(seconds, picture);
    hide(picture);
  }
}

void Stage::sound(const Name& name) { GameEnv::se再生(name); }
void Stage::music(const Name& name) { GameEnv::bgm再生(name); }
void Stage::stopMusic(const Name& name) { GameEnv::bgm停止(name); }

void Stage::recordStage() const { GameStat::set値("ステージ", std::to_string(number_)); }
void Stage::flag(const Name& key, bool value) const { writeFlag(number_, key, value); }
bool Stage::isSet(const Name& key) const { return readFlag(number_, key); }

bool Stage::holding(const Name& item) const { return 基礎->itembox->選択中アイテム名 == itemId(item); }

bool Stage::holdingAny() const { return !基礎->itembox->選択中アイテム名.empty(); }

bool Stage::accepts(const Name& item) {
  if (holding(item)) return true;
  if (holdingAny()) refuse();
  return false;
}

void Stage::add(const Name& item) {
  // Only the picture path goes through pictureName; the id is built from the plain item name, as
  // holding and consume expect.
  基礎->itembox->setitem(itemId(item), "Images/Stage/" + itemFolder_ + "/itm_" + pictureName(item));
}

void Stage::give(const Name& item) {
  sound("get");
  add(item);
  flag(itemFlag(item));
}

void Stage::consume(const Name& item) { 基礎->itembox->deleteitem(itemId(item)); }

void Stage::room(const Name& name) {
  基礎->Views->set順序(std::make_shared<Names>(1, name));
  基礎->Views->show(name, false);
}

void Stage::push(const Name& closeUp) { 基礎->UpViews->showTop(closeUp); }
void Stage::replace(const Name& closeUp) { 基礎->UpViews->show(closeUp, false); }
void Stage::close() { 基礎->onTap閉じるボタン(); }

void Stage::pushHeld(const Name& closeUp) {
  push(closeUp);
  // This has to follow the push, since showing a close-up switches the button on.
  off("閉じるボタン");
}

void Stage::replaceHeld(const Name& closeUp) {
  replace(closeUp);
  off("閉じるボタン");
}

void Stage::closeHeld() {
  close();
  off("閉じるボタン");
}

void Stage::say(const Name& scriptKey) { 基礎->セリフセット(scriptKey); }
void Stage::closeDialogue() { 基礎->セリフ閉じる(); }

void Stage::hint(const Name& name, int levels) {
  help_str = name;
  on("ヒントボタン");
  // One level turns both of these off and two levels turn only the third off, so buttons of an
  // earlier hint don't linger.
  SceneObject::Get("ヒントボタン2").setアクティブ(levels >= 2);
  SceneObject::Get("ヒントボタン3").setアクティブ(levels >= 3);
}

void Stage::bindPlain(const Name& spot, Action handler) {
  bound_.push_back(spot);
  SceneObject::Get(spot).onClick([handler = std::move(handler)](SceneObject&) { handler(); });
}

void Stage::bindTimed(const Name& spot, Sequel handler) {
  bound_.push_back(spot);
  SceneObject::Get(spot).onClickCoroutine(
      [this, handler = std::move(handler)](SceneObject&) { return counted(handler()); });
}

void Stage::bindHintButton() {
  // help_str is read at the tap, so one binding serves every later hint.
  bind("HELPTESTボタン", [this] { 基礎->front->ヒント画面->ヒント画面表示(help_str); });
}

}  // namespace stages
