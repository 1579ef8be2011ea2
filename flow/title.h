#pragma once

#include <string>

#include "ads/webview.h"
#include "flow/framework.h"
#include "platform/core/per_run.h"

namespace flow {

// What the two title screens share: the fade, the confirmation's "no", and the maker's own app list.
class TitleScreen : public platform::Component {
 public:
  void configure(const platform::Fields& fields) override;
  void onFirstFrame() override { start(open()); }

  void onTapNo();
  void onTapしゅらべるアプリ();
  void onTap自社広告閉じる();
  void show自社広告表示();

 protected:
  virtual void bindControls() = 0;
  virtual bool& ownAppsWereShown() = 0;
  void closeOwnApps();
  static void startGame();

  platform::Handle<GameViews> Views;

 private:
  platform::Routine open();

  platform::Handle<com::quorbel::WebviewWithEasyMargin> 自社広告webview;
  std::string webviewのサイズ指定用;  // The name of the object whose rectangle the page covers.
};

}  // namespace flow

// New game, after a confirmation, and continue.
class title : public flow::TitleScreen {
 private:
  void bindControls() override;
  bool& ownAppsWereShown() override { return *自社広告自動表示済み; }

  void onTapnewgame();
  void onTapcontinue();
  void onTapYes();
  void onTapしゅらべるライン();
  void onTapしゅらべるTwitter();

  static inline platform::PerRun<bool> 自社広告自動表示済み{false};
};

// Stage 0 without a wipe, and stage select.
class title2 : public flow::TitleScreen {
 public:
  void onTapcontinue();
  void onTapYes();

 private:
  void bindControls() override;
  bool& ownAppsWereShown() override { return *自社広告自動表示済み; }

  void onTapnewgame() { startGame(); }
  void onTapselect();

  static inline platform::PerRun<bool> 自社広告自動表示済み{false};
};
