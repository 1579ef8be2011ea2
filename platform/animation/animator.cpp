/*
 * Steps one layer of states. A trigger only notes the next state; the following frame enters it,
 * poses the object, sends the events that fell due and then updates the behaviours.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace platform {

void Animator::setTrigger(const std::string& trigger) {
  const auto found = std::ranges::find(states_, trigger, &State::trigger);
  if (found != states_.end()) triggered_ = *found;
}

void Animator::onFrame() {
  // Emptied before the behaviours run, so a trigger they set on entry is kept for the next frame.
  if (triggered_) {
    current_ = std::exchange(triggered_, nullptr);
    enteredAt_ = engine().time();
    played_ = 0;
    for (const auto& behaviour : current_->behaviours) behaviour->onStateEnter(*this, {}, kLayer);
  }
  if (!current_) return;

  const AnimationClip& clip = current_->clip;
  const double before = std::exchange(played_, engine().time() - enteredAt_);
  // Keeps growing past 1 even when the clip does not loop and holds its last pose.
  const AnimatorStateInfo info{played_ / clip.seconds};
  if (clip.pose)
    clip.pose(object(), clip.loops ? std::fmod(info.normalizedTime, 1) : std::min(info.normalizedTime, 1.0));
  sendEvents(before, played_);
  for (const auto& behaviour : current_->behaviours) behaviour->onStateUpdate(*this, info, kLayer);
}

void Animator::sendEvents(double from, double to) {
  const AnimationClip& clip = current_->clip;
  for (const auto& event : clip.events) {
    // Finds the first play whose event is not before `from`. With a looping clip of 1 second, an
    // event at 0.25 and a frame from 1.9 to 2.3, that is 2 plays, due at 2.25, and it is sent. The
    // range leaves out `to`, so an event on the border falls to the next frame alone.
    const double playsBefore = clip.loops ? std::max(0.0, std::ceil((from - event.seconds) / clip.seconds)) : 0;
    const double due = event.seconds + playsBefore * clip.seconds;
    if (from <= due && due < to) object().sendMessage(event.message, event.argument);
  }
}

}  // namespace platform
