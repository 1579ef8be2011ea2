/*
 * Joins the views in front of a stage to their buttons. Views and buttons are looked up in
 * onCreate, so the methods that show a screen can be used only after it. Screens that need to wait
 * for frames run as routines.
 */
#pragma once

#include <functional>

#include "flow/framework.h"

class gamefront_hint;

// The screens in front of a stage: the menu, the hint screen and the end screens.
class gamefront : public platform::Component {
 public:
  void onCreate() override { setup(); }

  void ジョイント待ち画面表示();
  void ジョイント待ち画面表示_2();
  void オールクリア画面表示();
  platform::Routine playオールクリア画面表示();
  void メニュー画面表示() { start(playメニュー画面表示()); }
  void howto表示() { start(playhowto表示()); }
  void onTaphowto閉じるボタン();
  void onTap閉じるボタンinメニュー();

  platform::Handle<GameViews> UIViews;
  platform::Handle<gamefront_hint> ヒント画面;
  // Called after the menu or hint screen closes; it may stay empty.
  std::function<void()> onゲーム画面復帰;

 private:
  void setup();
  platform::Routine playメニュー画面表示();
  platform::Routine playhowto表示();
  void ジョイント画面表示();
  static void レクタングル表示();
  static void レクタングル非表示();

  platform::Routine onTapジョイント表示();
  void onTapNext();
  void onTapリトライ();
  void onTapリトライ_2() { onTapリトライ(); }
  void onTapSelectボタン();
  void onTapホームボタン();
  void onTapバグ報告();
  void onTapレビューボタン();
  static void leaveFor(const std::string& scene);

  bool 押した = false;
};
