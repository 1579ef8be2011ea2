#include "flow/boot.h"

#include "ads/ad.h"
#include "flow/server.h"

using com::quorbel::ad::Ad;
using namespace platform;

void boot::onCreate() { engine().addScene(GameEnv::kSceneName); }

Routine boot::startUp() {
  co_await nextFrame();
  アニメ再生完了 = true;
  if (*confloaded) co_return;
  GameEnv::setup(on初期設定完了, on初期設定失敗);
  co_await インストール通知();
  co_await nextFrame();
}

void boot::onFrame() {
  if (アニメ再生完了 && *confloaded) GameEnv::シーン移動(次のシーン名);
}

namespace {

// A frame that cannot be built is missing later, as one the settings never named, and the others are built all the
// same: every user of a frame skips a missing one, so the game goes on without it.
template <class Build>
void buildFrame(const std::string& frameName, Build build) {
  try {
    build();
  } catch (const std::exception& failure) {
    log::error("広告枠 " + frameName + " を作成できませんでした: " + failure.what());
  }
}

}  // namespace

void boot::on初期設定完了() {
  *confloaded = true;
  GameEnv::setフレームレート(24);
  バナー広告作成();
  インターステシャル広告作成();
  動画広告作成();
  buildFrame("インセンティブ", [] { Ad::instance->インセンティブ広告作成(); });
  GameEnv::instance->onアプリ再開 = onアプリ再開処理;
}

void boot::on初期設定失敗() {
  エラー表示();
  失敗画面表示();
}

void boot::バナー広告作成() {
  for (const char* frameName : {"フッター", "フッターアップ", "レクタングル"}) {
    buildFrame(frameName, [frameName] { Ad::instance->バナー作成(frameName); });
  }
}

void boot::インターステシャル広告作成() {
  buildFrame("起動後インターステシャル", [] { Ad::instance->インターステシャル作成("起動後インターステシャル"); });
}

void boot::動画広告作成() {
  buildFrame("ヒント動画", [] { Ad::instance->動画広告作成("ヒント動画"); });
}

Routine boot::インストール通知() {
  return flow::notifyServer(flow::serverUrl(Constans::ゲームURL() + アクセス解析PHP));
}

void boot::エラー表示() {
  log::info("ローディングに失敗した。アプリを起動しません。");
  log::warning("the settings could not be loaded from " + flow::serverUrl(Constans::ゲームURL() + GameEnv::設定PHP) +
               "; check the connection and start the game again");
}

// Nothing more will happen on this screen, so it stops saying that it is loading. The answer may come after another
// scene has taken the screen's place, and then there is nothing to change.
void boot::失敗画面表示() {
  const auto show = [](const char* name, bool shown) {
    if (const auto found = SceneObject::Find(name)) found->set表示可(shown);
  };
  for (const char* loading : {"よみこみ中", "よみこみ中ねこ"}) show(loading, false);
  for (const char* failed : {"よみこみ失敗", "よみこみ失敗ねこ"}) show(failed, true);
}

void boot::onアプリ再開処理() {
  Preferences& preferences = engine().preferences();
  if (preferences.getString("adenable", "off") == "off") return;
  if (preferences.getString("広告報酬発生", "no") == "yes") {
    preferences.setString("広告報酬発生", "no");
    log::info("広告報酬発生直後は再開イベントが発生しちゃう。インターステシャルは表示しない");
  } else if (auto interstitial = Ad::getインターステシャル("起動後インターステシャル")) {
    interstitial->show();
  }
}
