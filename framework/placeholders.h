#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/core/object.h"

// Types of the reusable layer that do nothing in a running game.

class GameSound : public platform::Component {
 public:
  static inline platform::Handle<GameSound> instance;
};

class 透明_bg304_door {};

// Describes a button for a scene editor's inspector.
struct ButtonAttribute {
  std::string Function, Name;
  std::vector<std::any> Parameters;
};
