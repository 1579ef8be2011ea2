#pragma once

#include "framework/item_box.h"

// The box of the stages: three pages of six cells, turned by the arrows "アイテム左ボタン" and "アイテム右ボタン".
// The page never follows the items.
class manyItemBox : public com::quorbel::adv::ui::ItemBox {
 public:
  static constexpr int kCellsPerPage = 6, kLastPage = 2;
  static constexpr int アイテム6個幅 = 527;
  static constexpr int アイテム初期位置 = -263;

  void onFirstFrame() override { ボタン再描画(); }

  void setitem(std::string itemname, std::string imgpath) override;
  void deleteitem(std::string itemname) override;

  void アイテム右スライド() { turnTo(アイテムpos + 1); }
  void アイテム左スライド() { turnTo(アイテムpos - 1); }
  void ボタン再描画();
  platform::Routine アイテム移動(float time);

  int アイテムpos = 0;

 private:
  void turnTo(int page);
};
