/*
 * Runs the screens in front of a stage: setup finds the views and binds the buttons, and the
 * handlers then switch views, change scene or open an outside address. Buttons on different views
 * share handlers, so a change to one handler reaches several screens. Ways out of the stage hide
 * the rectangle banner first. Closing the menu or the hint screen hides the views and hands
 * control back through a callback.
 */
#include "flow/gamefront.h"

#include <fmt/core.h>

#include "flow/banners.h"
#include "flow/gamefront_hint.h"
#include "platform/codec/url.h"

using namespace platform;

namespace {

// Opened when the preferences hold no レビューURL.
constexpr char kDefaultReviewPage[] = "https://duckduckgo.com/";

// The address comes from the server, so nothing in it may start a header or a second recipient.
std::string mailRecipient(const std::string& address) {
  // Only the first "@" is written as it stands, because it separates name and domain. A later one
  // is encoded with the rest of the domain, and an address without any is encoded whole.
  const auto at = address.find('@');
  if (at == std::string::npos) return percentEncode(address);
  return percentEncode(address.substr(0, at)) + "@" + percentEncode(address.substr(at + 1));
}

}  // namespace

void gamefront::setup() {
  UIViews = GameViews::Find("UIViews");

  // Bound apart from the table below because its handler is a routine that waits, not a plain
  // method.
  SceneObject::Get("ジョイント表示").onClickCoroutine([this](SceneObject&) { return onTapジョイント表示(); });
  const std::pair<const char*, void (gamefront::*)()> controls[] = {
      {"ホームボタンinジョイント", &gamefront::onTapホームボタン},
      {"バグ報告ボタンinオールクリア", &gamefront::onTapバグ報告},
      {"レビューinオールクリア", &gamefront::onTapレビューボタン},
      {"閉じるボタンinメニュー", &gamefront::onTap閉じるボタンinメニュー},
      {"ホームボタンinメニュー2", &gamefront::onTapホームボタン},
      {"ホームボタンinメニュー", &gamefront::onTapホームボタン},
      {"selectinメニュー", &gamefront::onTapSelectボタン},
      {"バグ報告ボタンinメニュー", &gamefront::onTapバグ報告},
      {"ホームボタンinオールクリア", &gamefront::onTapホームボタン},
      {"selectinジョイント", &gamefront::onTapSelectボタン},
      {"Nextinジョイント", &gamefront::onTapNext},
      {"リトライ", &gamefront::onTapリトライ},
      {"リトライ_2", &gamefront::onTapリトライ_2},
      {"レビューinオールクリア3", &gamefront::onTapレビューボタン},
      {"レビューinオールクリア4", &gamefront::onTapレビューボタン},
  };
  for (const auto& [name, handler] : controls) flow::bindTap(name, this, handler);

  // The hint component must have its parent and its buttons before ヒント画面表示 can be called on it, so
  // it is set up right after it is added.
  ヒント画面 = &object().add<gamefront_hint>();
  ヒント画面->setup(*this);
}

void gamefront::ジョイント待ち画面表示() { UIViews->show("ジョイント待ちview"); }

void gamefront::ジョイント待ち画面表示_2() {
  レクタングル表示();
  UIViews->show("ジョイントview_2");
}

void gamefront::ジョイント画面表示() {
  レクタングル表示();
  // The menu fills a text area of this same name with the 場所 preference, so each of the two
  // screens writes its own text before it shows.
  TextArea::Find("場所テキスト")->settext(GameStat::get値("ステージ", "1"));
  UIViews->show("ジョイントview");
}

void gamefront::オールクリア画面表示() { UIViews->show("オールクリアview"); }

// Waits a frame on each side of the switch, so a caller that awaits it goes on only after the view
// has been shown for a frame.
Routine gamefront::playオールクリア画面表示() {
  co_await nextFrame();
  オールクリア画面表示();
  co_await nextFrame();
}

Routine gamefront::playメニュー画面表示() {
  TextArea::Find("場所テキスト")->settext(engine().preferences().getString("場所"));
  co_await nextFrame();
  UIViews->show("メニューview");
  co_await nextFrame();
}

Routine gamefront::playhowto表示() {
  UIViews->show("howtoview");
  co_await nextFrame();
}

void gamefront::レクタングル表示() { flow::showBanner("レクタングル", true); }

void gamefront::レクタングル非表示() { flow::showBanner("レクタングル", false); }

Routine gamefront::onTapジョイント表示() {
  // Only the first tap counts. The flag is set before the wait, so taps during the delay cannot
  // start a second one, and nothing sets it back.
  if (std::exchange(押した, true)) co_return;
  const int seconds = integerSetting("ジョイント待ち", 1);
  co_await wait(seconds);
  ジョイント画面表示();
}

void gamefront::leaveFor(const std::string& scene) {
  レクタングル非表示();
  GameEnv::se再生("ok");
  GameEnv::シーン移動(scene);
}

// Stage 3 leads to "st4". The sum is made in long long, so even the largest int does not overflow.
void gamefront::onTapNext() { leaveFor("st" + std::to_string(flow::integerState("ステージ", 1) + 1LL)); }

void gamefront::onTapリトライ() { leaveFor("st" + GameStat::get値("ステージ", "1")); }

void gamefront::onTapホームボタン() { leaveFor("title"); }

void gamefront::onTapSelectボタン() {
  // Repeats the steps of leaveFor because the select scene is added to the running one instead of
  // replacing it.
  レクタングル非表示();
  GameEnv::se再生("ok");
  GameEnv::シーン追加("select");
}

void gamefront::onTapバグ報告() {
  GameEnv::se再生("ok");
  const std::string subject = fmt::format("バグ報告[{}:{}:{}]", Constans::アプリ名, Constans::OS, Constans::バージョン);
  const std::string address = engine().preferences().getString("バグ報告アドレス");
  // The subject holds brackets, colons and Japanese text, so it is encoded before it joins the
  // address.
  engine().openUrl("mailto:" + mailRecipient(address) + "?subject=" + percentEncode(subject));
}

void gamefront::onTapレビューボタン() {
  GameEnv::se再生("ok");
  engine().openUrl(engine().preferences().getString("レビューURL", kDefaultReviewPage));
}

// Also bound to the close button of the hint screen, by gamefront_hint::setup.
void gamefront::onTap閉じるボタンinメニュー() {
  log::info("1");
  GameEnv::se再生("cancel");
  UIViews->hide();
  if (onゲーム画面復帰) onゲーム画面復帰();
}

// Goes back to the menu, not to the game, so the return callback is not called.
void gamefront::onTaphowto閉じるボタン() {
  GameEnv::se再生("cancel");
  UIViews->show("メニューview");
}
