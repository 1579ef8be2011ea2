#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/geometry.h"

namespace platform {

// Grows whenever anything that could show has changed, so that a still screen is never drawn twice.
std::uint64_t screenRevision();
void markScreenChanged();

template <class T>
void changeOnScreen(T& property, T value) {
  if (property == value) return;
  property = std::move(value);
  markScreenChanged();
}

// An object's rectangle within its parent's, in canvas units with y growing upwards. A new one covers its parent.
class RectLayout {
 public:
  Vec2 anchoredPosition() const { return position_; }
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 pivot() const { return pivot_; }
  // What lies below the object is drawn and tapped only inside its rectangle.
  bool clips() const { return clips_; }

  void setAnchoredPosition(Vec2 position) { changeOnScreen(position_, position); }
  void setAnchors(Vec2 min, Vec2 max) {
    changeOnScreen(anchorMin_, min);
    changeOnScreen(anchorMax_, max);
  }
  void setSizeDelta(Vec2 size) { changeOnScreen(sizeDelta_, size); }
  void setPivot(Vec2 pivot) { changeOnScreen(pivot_, pivot); }
  void setClips(bool clips) { changeOnScreen(clips_, clips); }

  // The box on the screen, given the parent's and the screen units that one canvas unit takes.
  Rect within(const Rect& parent, float scale) const;

 private:
  Vec2 position_, sizeDelta_;
  Vec2 anchorMin_{0, 0}, anchorMax_{1, 1}, pivot_{0.5f, 0.5f};
  bool clips_ = false;
};

}  // namespace platform
