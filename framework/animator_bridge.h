#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator.h"

namespace com::quorbel::adv {

// Actions that wait for an event of an animation.
struct Animationアクション情報 {
  using Action = std::function<void()>;

  std::string name() const { return トリガー名 + "_" + イベント名; }
  int キュー数() const { return static_cast<int>(actions.size()); }
  std::string ToString() const;

  std::deque<Action> actions;
  std::string トリガー名, clip名, イベント名;
};

// The same, for a trigger that is named like the clip that it starts.
struct Animation情報 : Animationアクション情報 {
  static constexpr char kFinish[] = "finish";

  explicit Animation情報(const std::string& _トリガー名, std::string _イベント名 = kFinish)
      : Animationアクション情報{{}, _トリガー名, _トリガー名, std::move(_イベント名)} {}

  // Both replace what was queued.
  Animation情報& setアニメアクション(Action a) { return setアニメアクション(std::vector{std::move(a)}); }
  Animation情報& setアニメアクション(const std::vector<Action>& a);
  // An empty queue is a Fault.
  Action getアニメアクション();
};

// Starts animations of its object's animator, and runs their actions, one a frame, when their event arrives.
class GameAnimatorBridge : public platform::Component {
 public:
  // The message that an event in a clip sends, with the event's name as its argument.
  static constexpr char kEventMessage[] = "onCallbackアニメーション";

  static platform::Handle<GameAnimatorBridge> Find(const std::string& objname);

  platform::Handle<platform::Animator> animator();
  GameAnimatorBridge& playアニメーション(Animation情報 info);
  // For the clip that is playing.
  void onCallbackアニメーション(const std::string& イベント名);
  void onCallbackアニメーションRaw(const std::string& イベント名, const std::string& アニメーション名);
  void onMessage(std::string_view name, const std::any& argument) override;

  std::string ToString() const;

 private:
  platform::Routine executer(std::shared_ptr<Animation情報> info);

  std::map<std::string, std::shared_ptr<Animation情報>> infolist;
  platform::Handle<platform::Animator> _animator;
};

}  // namespace com::quorbel::adv

// Reports "finish" to the bridge once for each entry of its state, when the clip has played to its end.
class AnimationStateCheck : public platform::StateBehaviour {
 public:
  void onStateEnter(platform::Animator&, const platform::AnimatorStateInfo&, int) override { checking = true; }
  void onStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& info, int layer) override;

 private:
  bool checking = false;
};
