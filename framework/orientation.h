/*
 * Reads a scene's orientation from its fields and gives the matching layout size, with the sides
 * of kScreen swapped for 横.
 */
#pragma once

#include "platform/assets/scene_data.h"

namespace com::quorbel::adv {

enum class 画面向き { 縦 = 0, 横 = 1 };

inline 画面向き orientationIn(const platform::Fields& fields) {
  return platform::field(fields, "縦横") == "横" ? 画面向き::横 : 画面向き::縦;
}

inline platform::Vec2 referenceSize(画面向き orientation) {
  using platform::kScreen;
  return orientation == 画面向き::横 ? platform::Vec2{kScreen.h, kScreen.w} : platform::Vec2{kScreen.w, kScreen.h};
}

}  // namespace com::quorbel::adv
