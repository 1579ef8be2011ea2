/*
 * Declares the inventory box and its cells. A cell shows one item and passes its taps on; the box
 * decides which cell holds which item and which one is selected, and reads a cell's public name
 * and path when it moves the item.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/controls.h"

namespace com::quorbel::adv::ui {

class ItemBox;

// A direct child of the box, with the children "枠選択状態", "枠通常" and "アイテム画像".
class ItemBoxCell : public platform::Component {
 public:
  void onCreate() override;

  void アイテムセット(const std::string& name, const std::string& imgpath);
  void アイテム削除();
  // There is no separate flag: a cell is free exactly when its name is empty.
  bool empty() const { return アイテム名.empty(); }

  bool get選択状態() const { return _選択状態; }
  void set選択状態(bool value);

  void onClickアイテムボタン();
  std::string ToString() const;

  std::string アイテム名, アイテム画像パス;

 private:
  platform::Handle<ItemBox> アイテムボックス全体;
  platform::Handle<platform::Button> アイテムボタン;
  platform::Handle<platform::Image> 枠選択状態, 枠通常, アイテム画像;
  // Changed through set選択状態, which draws one of the two frames and hides the other to match.
  bool _選択状態 = false;
};

// The held items, newest first and without gaps. One at most is selected.
class ItemBox : public platform::Component {
 public:
  using Callback = std::function<void(const std::string&)>;
  using TimedCallback = std::function<platform::Routine(std::string)>;

  static platform::Handle<ItemBox> Find(const std::string& objname);

  void onCreate() override;

  // Virtual, so that manyItemBox can redraw its arrows after the items have changed.
  virtual void setitem(std::string itemname, std::string imgpath);
  virtual void deleteitem(std::string itemname);
  virtual void onClick(ItemBoxCell& c);

  const std::string& get選択中() const { return 選択中アイテム名; }
  bool is選択中(const std::string& itemname) const;
  void 全選択解除();

  void onShowCall(Callback value) { onShowCallKicker = std::move(value); }
  void onShowCallCoroutine(TimedCallback value) { onShowCall(starting(std::move(value))); }
  void onSelect(Callback value) { onSelectKicker = std::move(value); }
  void onSelectCoroutine(TimedCallback value) { onSelect(starting(std::move(value))); }

  // Index 0 is the front, where new items enter.
  std::vector<platform::Handle<ItemBoxCell>> boxCells;
  // Leads from an item's name to the cell that shows it, and must be rewritten whenever the item
  // moves.
  std::map<std::string, platform::Handle<ItemBoxCell>> 割当表;
  // Empty while nothing is selected. It repeats what the selected cell's flag says, so both must
  // change together.
  std::string 選択中アイテム名;
  Callback onShowCallKicker;  // The selected item was tapped again.
  Callback onSelectKicker;

 private:
  Callback starting(TimedCallback value);
  void moveItem(ItemBoxCell& from, ItemBoxCell& to);
};

}  // namespace com::quorbel::adv::ui
