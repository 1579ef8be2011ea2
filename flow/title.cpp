/*
 * Runs the title screens. The shared open routine makes sure the game environment exists, shows
 * the title, lets the derived screen bind its buttons, fades in and may show a web page of the
 * publisher's own apps. The button handlers then start a game, open links or switch views. They
 * close that web page before moving on where it could still be open.
 */
#include "flow/title.h"

#include <map>

#include "flow/server.h"

using namespace platform;
using flow::bindTap;

namespace flow {

void TitleScreen::configure(const Fields& fields) { webviewのサイズ指定用 = field(fields, "webviewのサイズ指定用"); }

Routine TitleScreen::open() {
  // Coming back to the title later skips this, as the environment is already set up. The frame in
  // between lets the added scene come up before GameEnv::setup uses it.
  if (!GameEnv::is設定完了()) {
    engine().addScene("gameenv");
    co_await nextFrame();
    GameEnv::setup(nullptr, nullptr);
  }
  Views = GameViews::Find("views");
  Views->show("Title");
  co_await nextFrame();

  bindControls();
  SceneObject& fade = SceneObject::Get("ロードフェード");
  // The fade object is switched off only when its fade has finished.
  fade.start(fade.フェードアウト({.onCompleted = [&fade] { fade.setアクティブ(false); }}, 1.0f));

  if (engine().preferences().getString("自社広告表示", "no") != "yes") co_return;
  // The flag is set as it is read, so the page opens once. The preference is tested first, so a
  // visit with it switched off does not use up that one showing.
  if (std::exchange(ownAppsWereShown(), true)) {
    log::info("すでに表示済み");
  } else {
    show自社広告表示();
  }
}

void TitleScreen::show自社広告表示() {
  SceneObject::Get("自社広告閉じる").setアクティブ(true);
  const std::string url = serverUrl(Constans::自社広告リスト共通処理URL());
  // The page covers the area of a scene object whose name comes from the scene's fields, and its
  // margins are set before it is loaded and shown.
  Object& area = SceneObject::Get(webviewのサイズ指定用).object();
  自社広告webview = &area.add<com::quorbel::WebviewWithEasyMargin>();
  自社広告webview->init();
  const Vec2 screen{static_cast<float>(GameEnv::instance->実際の画面width),
                    static_cast<float>(GameEnv::instance->実際の画面height)};
  自社広告webview->setMarginByRect(area, screen, screen);
  自社広告webview->LoadUrl(url);
  自社広告webview->show();
}

void TitleScreen::closeOwnApps() {
  SceneObject::Get("自社広告閉じる").setアクティブ(false);
  // The handle is empty when the page was never opened, yet the callers close it without asking.
  if (自社広告webview) 自社広告webview->hide();
}

void TitleScreen::startGame() {
  GameEnv::se再生("ok");
  GameEnv::シーン移動("st0");
}

void TitleScreen::onTapNo() {
  GameEnv::se再生("cancel");
  Views->show("Title");
}

void TitleScreen::onTapしゅらべるアプリ() { engine().openUrl(engine().settings().storeLink); }

void TitleScreen::onTap自社広告閉じる() {
  GameEnv::se再生("cancel");
  closeOwnApps();
}

}  // namespace flow

void title::bindControls() {
  bindTap("newgame", this, &title::onTapnewgame);
  bindTap("continue", this, &title::onTapcontinue);
  bindTap("しゅらべるアプリ", this, &title::onTapしゅらべるアプリ);
  bindTap("自社広告閉じる", this, &title::onTap自社広告閉じる);
  bindTap("YES", this, &title::onTapYes);
  bindTap("NO", this, &title::onTapNo);
  bindTap("しゅらべるライン", this, &title::onTapしゅらべるライン);
  bindTap("しゅらべるTwitter", this, &title::onTapしゅらべるTwitter);
}

void title::onTapnewgame() {
  closeOwnApps();
  GameEnv::se再生("ok");
  // Starts nothing yet: the player must answer YES, and NO leads back to the title view.
  Views->show("Caution");
}

void title::onTapcontinue() {
  closeOwnApps();
  startGame();
}

void title::onTapYes() {
  // Comes before the scene change, so "st0" starts with the state already reset.
  GameStat::allclear();
  startGame();
}

void title::onTapしゅらべるライン() { engine().openUrl(engine().settings().messagingLink); }

void title::onTapしゅらべるTwitter() { engine().openUrl(engine().settings().socialLink); }

void title2::bindControls() {
  bindTap("select", this, &title2::onTapselect);
  bindTap("newgame", this, &title2::onTapnewgame);
  bindTap("しゅらべるアプリ", this, &title2::onTapしゅらべるアプリ);
  bindTap("自社広告閉じる", this, &title2::onTap自社広告閉じる);
}

void title2::onTapselect() {
  GameEnv::se再生("ok");
  GameEnv::シーン追加("select");
}

void title2::onTapcontinue() {
  static const std::map<std::string, std::string> scenes{
      {"PC室", "st1"}, {"理科室", "st2"}, {"美術室", "st3"}, {"調理室", "st4"}};
  closeOwnApps();
  GameEnv::se再生("ok");
  const auto scene = scenes.find(engine().preferences().getString("場所", "PC室"));
  // The place 美術室 leads to "st3", and with no stored place PC室 leads to "st1". A place outside the
  // table leaves the player on the title.
  if (scene != scenes.end()) GameEnv::シーン移動(scene->second);
}

void title2::onTapYes() {
  // Puts the place back to the one that onTapcontinue maps to "st1".
  engine().preferences().setString("場所", "PC室");
  GameStat::allclear();
  startGame();
}
