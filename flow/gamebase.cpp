/*
 * Sets up what the stages share, then handles their common taps and their endings. setupGameEnv
 * brings in the shared scenes, after loading the environment if that is still to do; setup runs a
 * frame later, binds the controls and finishes with onCompleteSetup. 現在のフッター chooses between two
 * footer banners as enlarged items open and close. Endings go through recordEnd, which stores a
 * clear and reports to the server.
 */
#include "flow/gamebase.h"

#include <fmt/core.h>

#include <cmath>

#include "flow/banners.h"
#include "flow/gamefront.h"
#include "flow/server.h"

using namespace platform;
using flow::bindTap;

namespace {

void addSharedScenes() {
  for (const char* scene : {"gamefront", "commonitems", "ui"}) {
    engine().addScene(std::string("MyGameAsset/Scene/") + scene);
  }
}

}  // namespace

Routine gamebase::setupGameEnv() {
  if (GameEnv::is設定完了()) {
    addSharedScenes();
    co_return;
  }
  engine().addScene(GameEnv::kSceneName);
  co_await nextFrame();
  GameEnv::setup(
      [self = Handle(this)] {
        // The answer may come after the stage is gone; the handle is then empty and no scenes are
        // added.
        if (!self) return;
        addSharedScenes();
        // The wait gives the scenes just added a frame before setup looks for their objects.
        self->start(self->wait1frame([self] { self->setup(); }));
      },
      [self = Handle(this)] {
        log::error("初期化に失敗しました");
        // The stage will not be set up, and is shown as it is.
        if (self) self->settingUp_.reset();
      });
}

void gamebase::onFirstFrame() {
  // Covers settings that were already loaded. Otherwise the success callback in setupGameEnv
  // starts setup.
  if (GameEnv::is設定完了()) start(wait1frame([this] { setup(); }));
}

// The callback is taken by value, so the coroutine still owns it after the wait.
Routine gamebase::wait1frame(std::function<void()> callback) {
  co_await nextFrame();
  callback();
}

void gamebase::setup() {
  // Whatever stops the set-up, the stage is shown as far as it got.
  const struct Release {
    // A reference, so the destructor clears settingUp_ itself, on a normal return and on a Fault
    // alike.
    std::optional<ScreenHold>& hold;
    ~Release() { hold.reset(); }
  } release{settingUp_};

  setup_serifu();
  const auto fronts = engine().all<gamefront>();
  if (fronts.empty()) throw Fault("no scene holds the front screens");
  front = fronts.front();
  front->onゲーム画面復帰 = [this] { フッター表示(); };
  Views = GameViews::Find("Views");
  UpViews = GameViewsForFront::Find("UpViews");
  UpViews->onShow = [this](const std::string&) { onShowアップ画面(); };
  // The box must be a manyItemBox: the cast yields null for another kind, and the next line uses
  // the result.
  itembox = dynamic_cast<manyItemBox*>(ItemBox::Find("アイテムボックス").get());
  itembox->onShowCallKicker = [this](const std::string& itemName) { onShowCallアイテムボックス(itemName); };

  bindTap("閉じるボタン", this, &gamebase::onTap閉じるボタン);
  bindTap("HELPボタン", this, &gamebase::onTapHELPボタン);
  bindTap("アイテム右ボタン", this, &gamebase::onTapアイテム右ボタン);
  bindTap("アイテム左ボタン", this, &gamebase::onTapアイテム左ボタン);
  SceneObject& closeButton = SceneObject::Get("閉じるボタン");
  // The fraction is dropped before the margin is added: 120.7 with a setting of 10 becomes 130.
  closeButton.setY(std::trunc(closeButton.rect().anchoredPosition().y) +
                   static_cast<float>(integerSetting("広告とボタンの余白", 0)));
  // This button is optional, so it is looked up before it is bound.
  if (SceneObject::Find("DEBUGボタン")) bindTap("DEBUGボタン", this, &gamebase::onTapDEBUGボタン);

  フッター表示();
  onCompleteSetup();
}

void gamebase::onShowアップ画面() {
  SceneObject::Get("閉じるボタン").setアクティブ(true);
  フッター入換("normal");
}

void gamebase::onTap閉じるボタン() {
  SceneObject::Get("閉じるボタン").setアクティブ(false);
  if (UpViews->表示中か) {
    UpViews->hide();
    アイテムアップ中 = false;
  }
  フッター入換("normal");
}

void gamebase::onShowCallアイテムボックス(const std::string& itemName) {
  セリフ閉じる();
  if (アイテムアップ中) UpViews->hide();
  UpViews->showTop(itemName);
  アイテムアップ中 = true;
  // Comes after showTop, so "up" stands even if the onShow handler has just chosen "normal".
  フッター入換("up");
}

void gamebase::onTapHELPボタン() {
  GameEnv::se再生("ok");
  フッターヘッダー非表示();
  front->メニュー画面表示();
}

void gamebase::onTapアイテム右ボタン() {
  GameEnv::se再生("ok");
  itembox->アイテム右スライド();
}

void gamebase::onTapアイテム左ボタン() {
  GameEnv::se再生("ok");
  itembox->アイテム左スライド();
}

void gamebase::onTapDEBUGボタン() {
  スクロール表示中 = !スクロール表示中;
  // The list is put away by moving it 1000 aside, and its text is refreshed only on opening.
  SceneObject::Get("DEBUGスクロール").setPosition({スクロール表示中 ? 0.f : 1000.f, 0});
  if (スクロール表示中) TextArea::Find("DEBUGフラグリスト")->settext(GameStat::instance->ToString());
}

void gamebase::フッター入換(const std::string& kind) {
  // The exchange stores the new kind and returns the old one, so the banners are touched only on a
  // change.
  if (std::exchange(*現在のフッター, kind) != kind) フッター表示();
}

void gamebase::フッター表示() {
  const bool up = *現在のフッター == "up";
  flow::showBanner("フッター", !up);
  flow::showBanner("フッターアップ", up);
}

// Leaves 現在のフッター as it was, so フッター表示 brings back the right banner on return from the front
// screens.
void gamebase::フッターヘッダー非表示() {
  flow::showBanner("フッター", false);
  flow::showBanner("フッターアップ", false);
}

void gamebase::クリア記録() { recordEnd(true); }

// The server expects a report for every end of a stage, but only a clear counts as one.
void gamebase::recordEnd(bool cleared) {
  const int stage = flow::integerState("ステージ", -1), last = flow::integerState("最終クリア", -1);
  log::info(fmt::format("hhoyuji={}/saigo={}", stage, last));
  // Keeps the highest stage cleared: clearing 3 after 2 stores 3, while replaying 1 leaves it at
  // 3. With nothing stored, `last` is -1, so even stage 0 counts.
  if (cleared && last < stage) GameStat::set値("最終クリア", std::to_string(stage));
  start(クリア通知(std::to_string(stage)));
}

// The strings are taken by value because the coroutine can outlast the caller's temporaries.
Routine gamebase::report(std::string logPrefix, std::string stage) {
  const std::string url = flow::serverUrl(Constans::ゲームURL() + Constans::クリア調査PHP, stage);
  log::info(logPrefix + url);
  co_await flow::notifyServer(url);
}

void gamebase::クリア表示() {
  GameEnv::se再生("clear");
  クリア記録();
  SceneObject::Get("クリアボタン").setアクティブ(true);
}

void gamebase::ジョイント表示() {
  クリア記録();
  フッターヘッダー非表示();
  front->ジョイント待ち画面表示();
}

void gamebase::ジョイント表示_2() {
  recordEnd(false);
  フッターヘッダー非表示();
  front->ジョイント待ち画面表示_2();
}

void gamebase::オールクリア表示() {
  フッターヘッダー非表示();
  front->オールクリア画面表示();
  クリア記録();
}
