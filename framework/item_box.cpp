/*
 * Runs an inventory whose cells stay in place while the items move between them. A new item pushes
 * the others one cell back and enters at the front, and a removal closes its gap from behind. A
 * tap goes from the cell's button to the box, which selects the item or, if it is selected
 * already, calls the show callback. The box finds its cells in onCreate, so no item can be set
 * before that.
 */
#include "framework/item_box.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace com::quorbel::adv::ui {

using namespace platform;

namespace {

Image* imageOfChild(const Object& cell, const std::string& name) {
  const Object* child = cell.child(name);
  // A missing child gives an empty list, and so ends in the same Fault as a child without images.
  const auto images = child ? child->below<Image>() : std::vector<Image*>{};
  if (images.empty()) throw Fault("the item cell has no image named " + name);
  return images.front();
}

}  // namespace

void ItemBoxCell::onCreate() {
  if (const Object* parent = object().parent()) アイテムボックス全体 = parent->get<ItemBox>();
  アイテムボタン = object().get<Button>();
  枠選択状態 = imageOfChild(object(), "枠選択状態");
  枠通常 = imageOfChild(object(), "枠通常");
  アイテム画像 = imageOfChild(object(), "アイテム画像");
  // Brings both frames in line with the flag, whatever the scene had drawn. It needs the images
  // found above.
  set選択状態(false);
  アイテムボタン->addListener([this] { onClickアイテムボタン(); });
}

void ItemBoxCell::アイテムセット(const std::string& name, const std::string& imgpath) {
  // Name and path are set together or not at all, since the name alone marks a cell as taken.
  if (name.empty() || imgpath.empty()) return;
  アイテム名 = name;
  アイテム画像パス = imgpath;
  アイテム画像->setDrawn(true);
  アイテム画像->setSprite(engine().resources().picture(imgpath));
}

void ItemBoxCell::アイテム削除() {
  アイテム名.clear();
  アイテム画像パス.clear();
  アイテム画像->setDrawn(false);
  アイテム画像->setSprite(nullptr);
  set選択状態(false);
}

void ItemBoxCell::set選択状態(bool value) {
  枠選択状態->setDrawn(value);
  枠通常->setDrawn(!value);
  _選択状態 = value;
}

void ItemBoxCell::onClickアイテムボタン() { アイテムボックス全体->onClick(*this); }

std::string ItemBoxCell::ToString() const {
  return fmt::format("[ItemBoxCell: go={} アイテム名={} アイテム画像パス={} 選択状態={}", object().name(), アイテム名,
                     アイテム画像パス, _選択状態 ? "True" : "False");
}

Handle<ItemBox> ItemBox::Find(const std::string& objname) { return engine().findComponent<ItemBox>(objname); }

void ItemBox::onCreate() {
  for (ItemBoxCell* cell : object().below<ItemBoxCell>()) boxCells.emplace_back(cell);
}

void ItemBox::setitem(std::string itemname, std::string imgpath) {
  // Items fill the cells from the front without gaps, so a taken last cell means that the box is
  // full.
  if (boxCells.empty() || !boxCells.back()->empty()) return log::error("アイテムがいっぱいです");
  // An empty name is that of every empty cell.
  if (itemname.empty() || 割当表.contains(itemname)) {
    return log::error("エラー：同一アイテムがsetitemされました。name=" + itemname);
  }
  // A cell refuses an item without a picture, which would leave a gap at the front.
  if (imgpath.empty()) return log::error("an item needs a picture: " + itemname);
  // The item is held all the same, since the player cannot go on without it.
  if (!engine().resources().picture(imgpath)) log::error("there is no picture named " + imgpath);

  // Goes from back to front, so that each target is free before it is written. With A and B in the
  // first two of three cells, B moves to the third, then A to the second, and the front is free.
  for (std::size_t i = boxCells.size() - 1; i > 0; --i) moveItem(*boxCells[i - 1], *boxCells[i]);
  boxCells.front()->アイテムセット(itemname, imgpath);
  割当表[itemname] = boxCells.front();
}

void ItemBox::deleteitem(std::string itemname) {
  // Takes the entry out of the map but keeps its handle, which is still needed to clear the cell.
  const auto held = 割当表.extract(itemname);
  if (!held) return log::error("エラー：割り当てられてないアイテムを削除しようとしました");
  if (選択中アイテム名 == itemname) 選択中アイテム名.clear();
  held.mapped()->アイテム削除();
  // The gap travels to the back: in A, gap, C, D, first C moves up and leaves a gap, which D then
  // fills.
  for (std::size_t i = 1; i < boxCells.size(); ++i) {
    if (boxCells[i - 1]->empty()) moveItem(*boxCells[i], *boxCells[i - 1]);
  }
}

void ItemBox::onClick(ItemBoxCell& c) {
  if (c.empty()) return;
  // A callback may take the item out of its cell.
  const std::string name = c.アイテム名;
  if (c.get選択状態()) {
    if (onShowCallKicker) onShowCallKicker(name);
    return;
  }
  全選択解除();
  選択中アイテム名 = name;
  c.set選択状態(true);
  // Comes last, so that the callback already finds the new selection in get選択中 and is選択中.
  if (onSelectKicker) onSelectKicker(name);
}

bool ItemBox::is選択中(const std::string& itemname) const {
  if (const auto held = 割当表.find(itemname); held != 割当表.end()) return held->second->get選択状態();
  log::error("エラー：持っていないアイテムの選択状態を調べました。name=" + itemname);
  return false;
}

void ItemBox::全選択解除() {
  選択中アイテム名.clear();
  for (const auto& cell : boxCells) cell->set選択状態(false);
}

ItemBox::Callback ItemBox::starting(TimedCallback value) {
  // The routine that the handler returns is started on this box, once for each call of the
  // callback.
  return [this, value = std::move(value)](const std::string& name) { start(value(name)); };
}

void ItemBox::moveItem(ItemBoxCell& from, ItemBoxCell& to) {
  if (from.empty()) return;
  to.アイテムセット(from.アイテム名, from.アイテム画像パス);
  to.set選択状態(from.get選択状態());
  割当表[to.アイテム名] = &to;
  // Must come last, because it wipes the name, path and selection that the lines above copy.
  from.アイテム削除();
}

}  // namespace com::quorbel::adv::ui
