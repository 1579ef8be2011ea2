/*
 * Declares the component that leaves the first scene once its start-up routine has passed one
 * frame and the settings have loaded. confloaded is shared by all boot objects of a run, so a
 * later one skips the loading.
 */
#pragma once

#include <string>

#include "flow/framework.h"
#include "platform/core/per_run.h"

// The first scene: loads the environment and the settings, creates the advertisement frames, and moves on.
class boot : public platform::Component {
 public:
  static constexpr char アクセス解析PHP[] = "i.php?os=#OS#&version=#バージョン#&aid=#aid#&u=#固有ID#";

  void configure(const platform::Fields& fields) override { 次のシーン名 = platform::field(fields, "次のシーン名"); }
  void onCreate() override;
  void onFirstFrame() override { start(startUp()); }
  void onFrame() override;

 private:
  platform::Routine startUp();
  // The two outcomes of GameEnv::setup are static, so they need no boot object to be alive when
  // the answer comes.
  static void on初期設定完了();
  static void on初期設定失敗();
  static void バナー広告作成();
  static void インターステシャル広告作成();
  static void 動画広告作成();
  static platform::Routine インストール通知();
  static void エラー表示();
  static void 失敗画面表示();
  static void onアプリ再開処理();

  static inline platform::PerRun<bool> confloaded{false};
  bool アニメ再生完了 = false;
  std::string 次のシーン名;
};
