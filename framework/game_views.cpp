/*
 * Shows views by moving them to position zero and hides them by moving them back to where they
 * started. A view registers under its object's name with the set named in its fields, or else with
 * the one on its parent. To switch, the set first notes the new name and keeps the old one as the
 * former, then _show moves the former away and the new one in. GameViewsForFront adds a stack of
 * names, so that closing a view can bring back the one beneath.
 */
#include "framework/game_views.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace com::quorbel::adv {

using namespace platform;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

void coverParent(RectLayout& layout) {
  layout.setAnchors({0, 0}, {1, 1});
  // With the anchors in the parent's corners, a size delta of zero means exactly the parent's
  // size.
  layout.setSizeDelta({});
  layout.setPivot(kCentre);
}

}  // namespace

void GameView::configure(const Fields& fields) {
  動的な画面サイズ = field(fields, "動的な画面サイズ") == "true";
  管理Views名 = field(fields, "管理Views名");
  縦横 = orientationIn(fields);

  RectLayout& layout = object().layout();
  if (動的な画面サイズ) return coverParent(layout);
  layout.setAnchors(kCentre, kCentre);
  // Here both anchors are one point, so the size delta is the view's full size.
  layout.setSizeDelta(referenceSize(縦横));
  layout.setPivot(kCentre);
}

void GameView::onCreate() {
  // Read before anything can show the view, since hide returns it to this place.
  firstpos = object().layout().anchoredPosition();
  const std::string& name = object().name();
  if (!管理Views名.empty()) {
    if (const auto named = GameViews::Find(管理Views名)) return named->regist(name, *this);
    return log::error("GameViewの登録中にエラー。GameViewsの名前が不正です");
  }
  const Object* parent = object().parent();
  if (GameViews* above = parent ? parent->get<GameViews>() : nullptr) return above->regist(name, *this);
  log::error("管理Views名が未指定のGameViewのParentにGameViewsが存在しません。name=" + name);
}

Handle<GameViews> GameViews::Find(const std::string& objname) { return engine().findComponent<GameViews>(objname); }

void GameViews::configure(const Fields&) {
  coverParent(object().layout());
  object().layout().setAnchoredPosition({});
}

void GameViews::regist(const std::string& name, GameView& g) {
  // The view registered first keeps the name.
  if (!views.emplace(name, &g).second) log::error("同一名のGameViewを登録しようとしました。name=" + name);
}

// A null list becomes an empty one, because show and step use the list without a null check.
void GameViews::set順序(Order names) { 順番 = names ? std::move(names) : std::make_shared<std::vector<std::string>>(); }

void GameViews::show(std::string name, bool force) {
  if (name == 現在のview名 || !checkRegistered(name)) return;
  if (!順番->empty()) {
    if (const auto place = std::ranges::find(*順番, name); place != 順番->end()) {
      現在の順番 = static_cast<int>(place - 順番->begin());
    } else if (force) {
      // With the index at 0, the next showNext goes on to entry 1 of a longer list. Without force
      // the index stays, and stepping continues from the old place.
      現在の順番 = 0;
    } else {
      log::info("順番中に存在しないViewを呼びましていますよ？ name=" + name);
    }
  }
  set表示中のView名(std::move(name));
  _show();
}

void GameViews::show(int num) {
  if (num == 現在の順番) return;
  if (num < 0 || num >= std::ssize(*順番)) return log::info("指定した番号が不正です num=" + std::to_string(num));
  showAt(num);
}

void GameViews::hide() {
  // Setting an empty name makes the current view the former one, and that is the one _hide moves
  // away.
  set表示中のView名("");
  _hide();
}

void GameViews::_show() {
  _hide();
  if (const auto current = views.find(現在のview名); current != views.end()) current->second->show();
  // The callback gets a copy, since it may show another view and so change the member while still
  // using its argument.
  if (onShow) onShow(std::string(現在のview名));
}

void GameViews::_hide() {
  if (const auto before = views.find(前回のview名); before != views.end()) before->second->hide();
  if (onHide) onHide(std::string(前回のview名));
}

bool GameViews::checkRegistered(const std::string& name) const {
  if (views.contains(name)) return true;
  log::info("存在しないGameViewを呼びました name=" + name);
  return false;
}

void GameViews::step(int direction) {
  if (順番->empty()) return log::info("順序が指定されていません");
  // Wrapping also brings back an index that a shorter list has left outside.
  const auto count = static_cast<int>(順番->size());
  // The count is added so that stepping back from 0 stays positive: with 3 entries, (0 + 3 - 1) %
  // 3 is 2.
  showAt((現在の順番 + count + direction) % count);
}

void GameViews::showAt(int index) {
  const std::string& name = (*順番)[index];
  if (!checkRegistered(name)) return;
  // Reached only for a registered view, so an unknown name leaves both the index and the display
  // as they were.
  現在の順番 = index;
  set表示中のView名(name);
  _show();
}

Handle<GameViewsForFront> GameViewsForFront::Find(const std::string& objname) {
  return engine().findComponent<GameViewsForFront>(objname);
}

void GameViewsForFront::showTop(std::string name) {
  views.push_back(name);
  GameViews::show(std::move(name));
}

void GameViewsForFront::show(std::string name, bool force) {
  views.clear();
  GameViews::show(std::move(name), force);
}

void GameViewsForFront::show(int num) {
  views.clear();
  GameViews::show(num);
}

// With A and B on the stack, B is taken off and hidden, then A is shown and stays on the stack.
// The base hide has to come first: it empties the current name, and showing A sets the flag to
// true again through _show.
void GameViewsForFront::hide() {
  表示中か = false;
  if (!views.empty()) views.pop_back();
  GameViews::hide();
  if (!views.empty()) GameViews::show(views.back());
}

void GameViewsForFront::hide_force() {
  // With the stack empty, hide finds nothing to return to.
  views.clear();
  hide();
}

std::string GameViewsForFront::ToString() const {
  std::string text;
  // Number 0 is the top of the stack.
  for (int i = 0; i < views数(); ++i) text += "重なったview[" + std::to_string(i) + "]" + views.rbegin()[i] + "\n";
  return text;
}

void GameViewsForFront::dump() const { log::info(ToString()); }

void GameViewsForFront::_show() {
  // Set before the base call, so that an onShow callback already sees it. Stepping with showNext
  // passes through here too.
  表示中か = true;
  GameViews::_show();
}

}  // namespace com::quorbel::adv
