#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/orientation.h"
#include "platform/core/object.h"

namespace com::quorbel::adv {

// One screenful. It waits beside the screen, where the scene data put it, until its set shows it.
class GameView : public platform::Component {
 public:
  using 画面向き = adv::画面向き;

  void configure(const platform::Fields& fields) override;
  void onCreate() override;

  void show() { object().layout().setAnchoredPosition({}); }
  void hide() { object().layout().setAnchoredPosition(firstpos); }

 private:
  platform::Vec2 firstpos;
  bool 動的な画面サイズ = false;
  std::string 管理Views名;
  画面向き 縦横 = 画面向き::縦;
};

// A set of views of which one at most is shown.
class GameViews : public platform::Component {
 public:
  // Shared with its owner, whose later changes to it count.
  using Order = std::shared_ptr<const std::vector<std::string>>;

  static platform::Handle<GameViews> Find(const std::string& objname);

  void configure(const platform::Fields& fields) override;

  void regist(const std::string& name, GameView& g);
  void set順序(Order names);

  // With `force`, a view that the order list lacks counts as its first.
  virtual void show(std::string name, bool force = false);
  virtual void show(int num);
  virtual void hide();
  void showNext() { step(1); }
  void showBefore() { step(-1); }

  // Empty while nothing is shown.
  const std::string& get表示中のView名() const { return 現在のview名; }
  // Moves no view.
  void set表示中のView名(std::string value) { 前回のview名 = std::exchange(現在のview名, std::move(value)); }

  std::function<void(const std::string&)> onShow, onHide;
  std::string 前回のview名, 現在のview名;
  int 現在の順番 = 0;

 protected:
  virtual void _show();
  void _hide();

 private:
  bool checkRegistered(const std::string& name) const;
  void step(int direction);
  void showAt(int index);

  std::map<std::string, platform::Handle<GameView>> views;
  Order 順番 = std::make_shared<std::vector<std::string>>();
};

// The close-ups: closing one that was opened from another returns to that other.
class GameViewsForFront : public GameViews {
 public:
  static platform::Handle<GameViewsForFront> Find(const std::string& objname);

  void showTop(std::string name);
  // Both forget the stack.
  void show(std::string name, bool force = false) override;
  void show(int num) override;
  void hide() override;
  void hide_force();

  int views数() const { return static_cast<int>(views.size()); }
  std::string ToString() const;
  void dump() const;

  bool 表示中か = false;

 protected:
  void _show() override;

 private:
  std::vector<std::string> views;  // The top is last.
};

}  // namespace com::quorbel::adv
