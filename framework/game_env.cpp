/*
 * Keeps one environment object alive across scene loads and offers the settings download, scene
 * moves, sound and the installation's identifier through static functions. setup passes its
 * callbacks to the instance, which downloads a document, stores its variables, hands it to the
 * advertisement registry and reports back. Sound calls do nothing without an audio controller.
 * Scene moves work without an instance, but then raise no callback.
 */
#include "framework/game_env.h"

#include <fmt/format.h>

#include "framework/constans.h"
#include "framework/scene_object.h"
#include "framework/util.h"
#include "framework/xml_loader.h"
#include "platform/core/engine.h"

namespace com::quorbel {

using namespace platform;
using adv::SceneObject;

namespace {

void raise(const GameEnv::Callback& callback) {
  if (callback) callback();
}

template <class Scene>
void moveTo(const Scene& scene) {
  // The cache is reset before the load, so that objects of the scene being left are not handed out
  // afterwards.
  SceneObject::キャッシュリセット();
  engine().loadScene(scene);
  if (GameEnv::instance) raise(GameEnv::instance->onシーン移動);
}

std::string randomGuidDigits() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string digits;
  while (digits.size() < 32) digits += kDigits[engine().randomRange(0, 16)];
  // These two digits mark a GUID as a random one.
  digits[12] = '4';
  // The upper bound is excluded, as with 16 above, so this digit is 8, 9, a or b.
  digits[16] = kDigits[engine().randomRange(8, 12)];
  return digits;
}

}  // namespace

void GameEnv::onCreate() {
  // A second environment destroys its object before it touches anything, so the first keeps its
  // role, its screen size and its camera.
  if (instance) return object().destroy();
  object().keepAcrossLoads();
  instance = this;
  const DisplayMetrics display = engine().system().display();
  実際の画面width = display.widthPixels;
  実際の画面height = display.heightPixels;
  Canvas表示用カメラ = &object().add<Camera>();
  *SceneObject::キャッシュをする = true;
}

void GameEnv::onPause(bool paused) { raise(paused ? onアプリ一時停止 : onアプリ再開); }

void GameEnv::setup(Callback onComplete初期設定, Callback onError初期設定) {
  if (!instance) return log::error("GameEnvがシーンに存在しない状況でセットアップが行われました");
  instance->初期設定(std::move(onComplete初期設定), std::move(onError初期設定));
}

void GameEnv::初期設定(Callback onComplete, Callback onError) {
  const auto loaded = [this, onComplete, onError](const pugi::xml_document& document) {
    try {
      // onComplete runs inside this call, so an exception that it throws is caught here and leads
      // to onError as well.
      applySettings(document, onComplete);
    } catch (const std::exception& failure) {
      log::error(std::string("GAMEENV失敗=") + failure.what());
      raise(onError);
    }
  };
  const auto failed = [onError] {
    log::error("GAMEENV失敗");
    raise(onError);
  };
  const std::string url = Util::replaceUrl(Constans::ゲームURL() + 設定PHP, Util::appPlaceholders());
  start(object().add<XmlLoader>().LoadingXml(url, loaded, failed));
}

// The variables are stored first, so the registry and the callback can already read them from the
// preferences. The flag is set last: during the first setup is設定完了 is still false while onComplete
// runs, and an exception in any step leaves the flag as it was.
void GameEnv::applySettings(const pugi::xml_document& document, const Callback& onComplete) {
  XmlLoader::saveVarsToPreferencesFromXmlLoader(document);
  if (!configureAdvertising) throw Fault("there is no advertisement registry");
  configureAdvertising(document);
  raise(onComplete);
  設定完了しているか = true;
}

void GameEnv::se再生(const std::string& name) {
  if (AudioController::instance) AudioController::instance->play(name);
}

void GameEnv::bgm再生(const std::string& name) {
  if (!AudioController::instance) return;
  // Looping is set before the start; otherwise this plays through the same controller as se再生.
  AudioController::instance->setLooping(name);
  AudioController::instance->play(name);
}

void GameEnv::bgm停止(const std::string& name) {
  if (AudioController::instance) AudioController::instance->stop(name);
}

void GameEnv::シーン移動(const std::string& name) { moveTo(name); }

void GameEnv::シーン移動(int num) { moveTo(num); }

void GameEnv::シーン追加(const std::string& name) { engine().addScene(name); }

void GameEnv::シーン削除(const std::string& name) {
  SceneObject::キャッシュリセット();
  engine().unloadScene(name);
}

int GameEnv::get現在のシーン番号() { return engine().activeSceneNumber(); }

std::string GameEnv::get固有ID() {
  constexpr char kKey[] = "uuid";
  Preferences& preferences = engine().preferences();
  std::string id = preferences.getString(kKey);
  // An empty text counts as no identifier. A new one is saved at once, so that the next run finds
  // the same.
  if (id.empty()) {
    id = randomGuidDigits();
    preferences.setString(kKey, id);
    preferences.save();
  }
  return id;
}

void GameEnv::setフレームレート(int f) { engine().setTargetFrameRate(f); }

float GameEnv::get画面密度() {
  const DisplayMetrics display = engine().system().display();
  log::info(fmt::format(
      "android.util.DisplayMetrics\nDensity: {}\nDensityDPI: {}\nHeightPixels: {}\nWidthPixels: {}\nScaledDensity: {}\n"
      "XDPI: {}\nYDPI: {}\n.",
      display.density, display.densityDpi, display.heightPixels, display.widthPixels, display.scaledDensity,
      display.xdpi, display.ydpi));
  return display.density;
}

}  // namespace com::quorbel
