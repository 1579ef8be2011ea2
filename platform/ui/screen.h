#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace platform {

// A picture or, where `sprite` is empty, a text.
struct DrawItem {
  Rect rect, clip;
  Color color;
  Sprite sprite;
  std::string text;
  TextStyle style;

  bool operator==(const DrawItem&) const = default;
};

// What the screen shows, from the bottom up, without what an opaque picture covers.
std::vector<DrawItem> drawList();

// While one lives, the screen goes on showing the picture that it showed last, and no touch reaches anything: for
// scenes that are still being put together, which would otherwise be seen and touched half done.
class ScreenHold {
 public:
  ScreenHold();
  ~ScreenHold();
  ScreenHold(const ScreenHold&) = delete;
  ScreenHold& operator=(const ScreenHold&) = delete;

 private:
  std::uint64_t run_;
};
bool screenHeld();

Rect screenRect(const Object& object);

// The object whose button a touch at this point would reach.
Object* buttonAt(Vec2 point);

struct Reach {
  Object* object;
  Vec2 point;  // As near to the object's middle as a touch can get.
};

// Every button that a touch can reach right now.
std::vector<Reach> reachableButtons();
std::optional<Vec2> pointReaching(const Object& button);

}  // namespace platform
