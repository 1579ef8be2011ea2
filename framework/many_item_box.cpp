/*
 * Adds pages to the item box by sliding the strip of cells sideways. A change of items or of the
 * page redraws the arrows, and a page turn also starts the slide as a routine.
 */
#include "framework/many_item_box.h"

#include <algorithm>

#include "framework/scene_object.h"

using com::quorbel::adv::SceneObject;

namespace {

constexpr float kSlideSeconds = 0.5f;
// The slide takes a fixed number of frames, whatever the real frame rate.
constexpr float kSlideFramesPerSecond = 24;

SceneObject& strip() { return SceneObject::Get("アイテムボックス"); }

}  // namespace

void manyItemBox::setitem(std::string itemname, std::string imgpath) {
  ItemBox::setitem(std::move(itemname), std::move(imgpath));
  ボタン再描画();
}

void manyItemBox::deleteitem(std::string itemname) {
  ItemBox::deleteitem(std::move(itemname));
  ボタン再描画();
}

void manyItemBox::ボタン再描画() {
  // Shown when more items are held than the pages up to this one have cells. On the first page six
  // items give 6 > 6 and no arrow, and seven bring it up.
  SceneObject::Get("アイテム右ボタン").setアクティブ(std::ssize(割当表) > (アイテムpos + 1) * kCellsPerPage);
  SceneObject::Get("アイテム左ボタン").setアクティブ(アイテムpos != 0);
}

platform::Routine manyItemBox::アイテム移動(float time) {
  const platform::Vec2 from = strip().rect().anchoredPosition();
  // The last page, 2, lies at -263 - 527 * 2 = -1317.
  const platform::Vec2 to{static_cast<float>(アイテム初期位置 - アイテム6個幅 * アイテムpos), from.y};
  const float rateStep = 1 / (time * kSlideFramesPerSecond);
  for (float rate = 0; rate < 1;) {
    rate += rateStep;
    // The cap keeps the strip from passing its goal when the added steps end slightly above 1.
    strip().setPosition(from + (to - from) * std::min(rate, 1.0f));
    co_await platform::nextFrame();
  }
  strip().setPosition(to);
  co_await platform::nextFrame();
}

void manyItemBox::turnTo(int page) {
  if (page < 0 || page > kLastPage) return;
  アイテムpos = page;
  ボタン再描画();
  start(アイテム移動(kSlideSeconds));
}
