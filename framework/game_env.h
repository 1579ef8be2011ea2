#pragma once

#include <functional>
#include <string>

#include "platform/core/object.h"
#include "platform/ui/controls.h"

namespace pugi {
class xml_document;
}

namespace com::quorbel {

// Settings, scene moves and sound for the whole run. It comes first among the components of its object, so that a
// second copy of the object is gone before the store and the registry on it can replace the live ones.
class GameEnv : public platform::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr char kSceneName[] = "MyGameAsset/Scene/gameenv";
  static constexpr char 設定PHP[] = "c.php?os=#OS#&version=#バージョン#&aid=#aid#";

  static inline platform::Handle<GameEnv> instance;
  // Hands the settings document to the advertisement registry, which lies in a higher layer. Set once for the program.
  static inline void (*configureAdvertising)(const pugi::xml_document&) = nullptr;

  void onCreate() override;
  void onPause(bool paused) override;

  // Downloads the settings; one of the callbacks runs in a later frame, or both where the first fails.
  static void setup(Callback onComplete初期設定, Callback onError初期設定);
  static bool is設定完了() { return instance && instance->設定完了しているか; }

  static void se再生(const std::string& name);
  static void bgm再生(const std::string& name);
  static void bgm停止(const std::string& name);

  static void シーン移動(const std::string& name);
  static void シーン移動(int num);
  static void シーン追加(const std::string& name);
  static void シーン削除(const std::string& name);
  static int get現在のシーン番号();

  // 32 hexadecimal digits that stay the same for the installation.
  static std::string get固有ID();
  static void setフレームレート(int f);
  static float get画面密度();

  Callback onアプリ一時停止, onアプリ再開, onシーン移動;
  // As they were when the environment was created.
  int 実際の画面width = 0, 実際の画面height = 0;
  platform::Handle<platform::Camera> Canvas表示用カメラ;

 private:
  void 初期設定(Callback onComplete, Callback onError);
  void applySettings(const pugi::xml_document& document, const Callback& onComplete);

  bool 設定完了しているか = false;
};

}  // namespace com::quorbel
