/*
 * Runs queued actions when an animation reports an event. playアニメーション stores a record under its
 * trigger and event name and fires the trigger. The event comes back as a message from the clip,
 * or from AnimationStateCheck at the clip's end, and is turned into the same key. The record found
 * under it goes to executer, which works through the queue over several frames and then drops the
 * record.
 */
#include "framework/animator_bridge.h"

#include "platform/core/engine.h"

using namespace platform;

namespace com::quorbel::adv {

std::string Animationアクション情報::ToString() const {
  return "[Animation情報: name=" + name() + ", キュー数=" + std::to_string(キュー数()) + "]";
}

Animation情報& Animation情報::setアニメアクション(const std::vector<Action>& a) {
  actions.assign(a.begin(), a.end());
  return *this;
}

Animation情報::Action Animation情報::getアニメアクション() {
  if (actions.empty()) throw Fault("no action is queued for " + name());
  Action next = std::move(actions.front());
  actions.pop_front();
  return next;
}

Handle<GameAnimatorBridge> GameAnimatorBridge::Find(const std::string& objname) {
  return engine().findComponent<GameAnimatorBridge>(objname);
}

Handle<Animator> GameAnimatorBridge::animator() {
  if (!_animator) _animator = object().get<Animator>();
  if (!_animator) log::info("Animatorのないオブジェクトに GameAnimatorBridge が付いています");
  return _animator;
}

GameAnimatorBridge& GameAnimatorBridge::playアニメーション(Animation情報 info) {
  const auto record = std::make_shared<Animation情報>(std::move(info));
  // The record is stored before the trigger is set, so that an event of the new animation finds
  // it. A record of the same name is replaced, and the log reports it.
  if (!infolist.insert_or_assign(record->name(), record).second) {
    log::error("同一のAnimation情報がすでに登録されています name=" + record->name());
  }
  if (const auto own = animator()) own->setTrigger(record->トリガー名);
  return *this;
}

void GameAnimatorBridge::onCallbackアニメーション(const std::string& イベント名) {
  const auto own = animator();
  if (const AnimationClip* clip = own ? own->currentClip(0) : nullptr)
    onCallbackアニメーションRaw(イベント名, clip->name);
}

void GameAnimatorBridge::onCallbackアニメーションRaw(const std::string& イベント名,
                                                     const std::string& アニメーション名) {
  // This must give the same text as name(): clip "open" and event "finish" make "open_finish",
  // which matches a record whose trigger is "open".
  const std::string key = アニメーション名 + "_" + イベント名;
  const auto found = infolist.find(key);
  if (found == infolist.end()) return log::info("指定されたAnimation情報がありません name=" + key);
  start(executer(found->second));
}

void GameAnimatorBridge::onMessage(std::string_view name, const std::any& argument) {
  if (name == kEventMessage) onCallbackアニメーション(std::any_cast<std::string>(argument));
}

std::string GameAnimatorBridge::ToString() const {
  std::string text;
  for (const auto& [name, record] : infolist) text += record->ToString() + "\n";
  return text;
}

Routine GameAnimatorBridge::executer(std::shared_ptr<Animation情報> info) {
  // The count is read again after each frame, so an action that is queued meanwhile still runs. An
  // empty action is skipped but takes its frame too.
  while (info->キュー数() > 0) {
    if (const auto action = info->getアニメアクション()) action();
    co_await nextFrame();
  }
  infolist.erase(info->name());
}

}  // namespace com::quorbel::adv

void AnimationStateCheck::onStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) {
  using namespace com::quorbel::adv;
  const AnimationClip* clip = animator.currentClip(layer);
  // A missing clip leaves the check pending for the next update.
  if (!checking || info.normalizedTime < 1 || !clip) return;
  if (auto* bridge = animator.object().get<GameAnimatorBridge>()) {
    bridge->onCallbackアニメーションRaw(Animation情報::kFinish, clip->name);
  }
  checking = false;
}
