/*
 * Gives a stage its common base: creation takes a hold on the screen and starts the set-up
 * routine, and later calls switch the footer, the dialogue and the end screens. Dialogue runs
 * through one current script and one typewriter routine, both kept here, while the footer kind is
 * static and so shared between stages. Two of the reporting routines pass through a single report
 * function.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "flow/framework.h"
#include "flow/kyakuhon_manager.h"
#include "platform/core/per_run.h"
#include "platform/ui/screen.h"

class gamefront;

// What every stage stands on: the shared scenes and their controls, dialogue, the clear record and the end screens.
class gamebase : public platform::Component {
 public:
  void onCreate() override {
    // The hold is taken before the routine starts, so that the first steps of the set-up already
    // run behind it.
    settingUp_.emplace();
    start(setupGameEnv());
  }
  void onFirstFrame() override;

  // Keeps one callback; a second call replaces the first.
  void set設定終了(std::function<void()> callback) { onCompleteSetup = std::move(callback); }

  void onTap閉じるボタン();
  void onTap左ボタン() { Views->showBefore(); }
  void onTap右ボタン() { Views->showNext(); }
  void onShow情報テキスト() {}

  void フッター表示();
  void フッターヘッダー表示() { フッター表示(); }
  void ゲーム画面復帰() { フッター表示(); }

  void クリア記録();
  void クリア表示();
  // Differs from クリア通知 only in the log prefix, which is empty here.
  platform::Routine クリア状態通知(std::string シーン番号) { return report("", std::move(シーン番号)); }
  void ジョイント表示();
  void ジョイント表示_2();
  void オールクリア表示();

  void セリフセット(const std::string& イベント名);
  void セリフ表示();
  void セリフ閉じる();

  platform::Handle<GameViews> Views;
  platform::Handle<GameViewsForFront> UpViews;
  platform::Handle<manyItemBox> itembox;
  platform::Handle<gamefront> front;

 private:
  platform::Routine setupGameEnv();
  platform::Routine wait1frame(std::function<void()> callback);
  void setup();

  void onShowアップ画面();
  void onShowCallアイテムボックス(const std::string& itemName);
  void onTapHELPボタン();
  void onTapアイテム右ボタン();
  void onTapアイテム左ボタン();
  void onTapDEBUGボタン();

  void フッター入換(const std::string& kind);
  void フッターヘッダー非表示();

  void recordEnd(bool cleared);
  platform::Routine クリア通知(std::string シーン番号) { return report("urlllll=", std::move(シーン番号)); }
  static platform::Routine report(std::string logPrefix, std::string stage);

  void setup_serifu();
  void onTapセリフ送りボタン();
  void onTapセリフ閉じるボタン();
  platform::Routine セリフ表示順次文字表示();

  std::function<void()> onCompleteSetup;
  bool スクロール表示中 = false;
  bool アイテムアップ中 = false;
  static inline platform::PerRun<std::string> 現在のフッター{"normal"};

  platform::Handle<TextArea> セリフテキスト;
  // Makes closing a one-time act: セリフ閉じる returns at once when no dialogue is open.
  bool セリフ表示中 = false;
  // Shared with kyakuhonManager, so the cursor that moves while lines are shown is the manager's
  // own.
  std::shared_ptr<kyakuhonManager::脚本内容> 実行中脚本;
  // Kept so that a line still being typed can be stopped before the next one starts.
  platform::RoutineHandle typewriter_;
  // The stage is seen and touched only once its set-up has run: until then the screen shows what it showed before.
  std::optional<platform::ScreenHold> settingUp_;
};
