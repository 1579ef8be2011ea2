#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace platform {

class Animator;

struct AnimationClip {
  // Sent as the message `message`, with `argument`, to the animator's object.
  struct Event {
    double seconds;
    std::string message, argument;
  };

  std::string name;
  double seconds = 1;
  bool loops = false;
  std::vector<Event> events;
  // Poses the object for a point of the clip, from 0 to 1.
  std::function<void(Object&, double)> pose;
};

struct AnimatorStateInfo {
  double normalizedTime = 0;  // Grows by 1 with each play of the clip.
};

class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void onStateEnter(Animator&, const AnimatorStateInfo&, int layer) = 0;
  virtual void onStateUpdate(Animator&, const AnimatorStateInfo&, int layer) = 0;
};

// A state machine of one layer, in which each state plays a clip and is entered by its trigger.
class Animator : public Component {
 public:
  struct State {
    std::string trigger;
    AnimationClip clip;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
  };

  static constexpr int kLayer = 0;

  void addState(State state) { states_.push_back(std::make_shared<State>(std::move(state))); }
  // The state is entered in the animator's next frame. A trigger that no state has does nothing.
  void setTrigger(const std::string& trigger);
  // Null while nothing plays on that layer.
  const AnimationClip* currentClip(int layer) const { return current_ && layer == kLayer ? &current_->clip : nullptr; }

  void onFrame() override;

 private:
  void sendEvents(double from, double to);

  std::vector<std::shared_ptr<const State>> states_;
  std::shared_ptr<const State> current_, triggered_;
  double enteredAt_ = 0, played_ = 0;
};

}  // namespace platform
