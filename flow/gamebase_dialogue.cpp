/*
 * Shows a dialogue script line by line with a typing effect. Setting a script shows its first
 * line, each tap on the forward button shows the next, and the close button replaces the forward
 * button at the last line. The script's cursor decides which of the two is active.
 */
#include "flow/gamebase.h"
#include "platform/codec/utf8.h"

using namespace platform;

void gamebase::setup_serifu() {
  flow::bindTap("セリフ送りボタン", this, &gamebase::onTapセリフ送りボタン);
  flow::bindTap("セリフ閉じるボタン", this, &gamebase::onTapセリフ閉じるボタン);
  セリフテキスト = TextArea::Find("セリフテキスト");
}

void gamebase::セリフセット(const std::string& イベント名) {
  実行中脚本 = kyakuhonManager::get脚本情報(イベント名);
  セリフ表示();
}

void gamebase::セリフ表示() {
  セリフ表示中 = true;
  log::info("sss");
  SceneObject::Get("セリフ").set表示可(true);
  // Two running routines would write to the same text area in turn.
  typewriter_.stop();
  typewriter_ = start(セリフ表示順次文字表示());

  // A script without lines never gets back to its start, and must be closable all the same.
  const bool last = 実行中脚本->セリフ場所 == -1 || 実行中脚本->セリフ.empty();
  // Counts on start having run the routine up to its first wait, where getセリフ has moved the
  // cursor. With two lines it stands at 0 after the first and is back at -1 after the second,
  // which marks the last.
  SceneObject::Get("セリフ閉じるボタン").setアクティブ(last);
  SceneObject::Get("セリフ送りボタン").setアクティブ(!last);
  SceneObject::Get("タッチ不可カバー").setアクティブ(!last);
  SceneObject::Get("閉じるボタン").setアクティブ(false);
}

Routine gamebase::セリフ表示順次文字表示() {
  const std::string line = 実行中脚本->getセリフ();
  std::string typed;
  // Steps by UTF-8 character, so no multi-byte character is cut. For "abc" the frames show "", "a"
  // and "ab", and the full line follows after the loop.
  for (const auto& character : utf8Characters(line)) {
    セリフテキスト->settext(typed);
    typed += character;
    co_await nextFrame();
  }
  セリフテキスト->settext(line);
  co_await nextFrame();
}

void gamebase::onTapセリフ送りボタン() {
  GameEnv::se再生("ok");
  セリフ表示();
}

void gamebase::onTapセリフ閉じるボタン() {
  GameEnv::se再生("cancel");
  セリフ閉じる();
}

void gamebase::セリフ閉じる() {
  if (!std::exchange(セリフ表示中, false)) return;
  SceneObject::Get("セリフ閉じるボタン").setアクティブ(false);
  SceneObject::Get("セリフ").set表示可(false);
  SceneObject::Get("閉じるボタン").setアクティブ(true);
}
