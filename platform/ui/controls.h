#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/picture.h"
#include "platform/core/object.h"

namespace platform {

// Looks straight at the screen; its world points are screen points with a depth.
class Camera : public Component {
 public:
  Vec3 forward() const { return {0, 0, 1}; }
  Vec3 screenToWorld(Vec3 point) const { return point; }
};

// Covers the screen. Only what lies below a canvas is drawn; higher orders draw later and are hit first.
class Canvas : public Component {
 public:
  explicit Canvas(int sortingOrder = 0) : sortingOrder_(sortingOrder) {}

  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { changeOnScreen(sortingOrder_, order); }

  Vec2 referenceResolution() const { return reference_; }
  bool followsHeight() const { return followsHeight_; }
  void setReferenceResolution(Vec2 size, bool followsHeight) {
    changeOnScreen(reference_, size);
    changeOnScreen(followsHeight_, followsHeight);
  }
  float scale() const { return followsHeight_ ? kScreen.h / reference_.y : kScreen.w / reference_.x; }

  Handle<Camera> camera;

 private:
  int sortingOrder_;
  Vec2 reference_{kScreen.w, kScreen.h};
  bool followsHeight_ = false;
};

// The drawn element of an object. Drawing and taking taps are separate switches.
class Graphic : public Component {
 public:
  bool drawn() const { return drawn_; }
  void setDrawn(bool drawn) { changeOnScreen(drawn_, drawn); }
  bool takesTaps() const { return takesTaps_; }
  void setTakesTaps(bool takesTaps) { takesTaps_ = takesTaps; }
  // A plain picture has no tap area, so it lets taps through however it is switched.
  bool hasTapArea() const { return tapArea_; }
  void setTapArea(bool tapArea) { tapArea_ = tapArea; }
  Color color() const { return color_; }
  void setColor(Color color) { changeOnScreen(color_, color); }

 private:
  bool drawn_ = true, takesTaps_ = true, tapArea_ = false;
  Color color_;
};

// A picture stretched over the object's rectangle and multiplied by its colour. Without a picture it draws nothing.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = nullptr) : sprite_(std::move(sprite)) { markScreenChanged(); }
  const Sprite& sprite() const { return sprite_; }
  void setSprite(Sprite sprite) { changeOnScreen(sprite_, std::move(sprite)); }

 private:
  Sprite sprite_;
};

// Text in its colour, wrapped to the object's rectangle.
class Label : public Graphic {
 public:
  explicit Label(std::string text = "", TextStyle style = {}) : text_(std::move(text)), style_(style) {
    markScreenChanged();
  }
  const std::string& text() const { return text_; }
  void setText(std::string text) { changeOnScreen(text_, std::move(text)); }
  const TextStyle& style() const { return style_; }

 private:
  std::string text_;
  TextStyle style_;
};

// Receives the clicks on the tap areas at and below its object.
class Button : public Component {
 public:
  using Listener = std::function<void()>;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }
  void click();

 private:
  bool enabled_ = true;
  std::vector<Listener> listeners_;
};

// A picture of one opaque white pixel: an image's colour turns it into a plain box.
Sprite solidSprite();

}  // namespace platform
