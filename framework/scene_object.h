#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/object.h"
#include "platform/core/per_run.h"
#include "platform/ui/controls.h"

namespace com::quorbel::adv {

// What every showable or tappable object of a scene carries. Its switches reach everything below the object, and none
// of them deactivates it: a hidden object is still found, and its routines go on.
class SceneObject : public platform::Component {
 public:
  using Handler = std::function<void(SceneObject&)>;
  using TimedHandler = std::function<platform::Routine(SceneObject&)>;

  struct Observer {
    std::function<void(int)> onNext;
    std::function<void()> onCompleted;
  };

  static inline platform::PerRun<bool> キャッシュをする;

  static platform::Handle<SceneObject> Find(const std::string& objname);
  // As Find, where the scene must hold the object: a missing one is a Fault that names it.
  static SceneObject& Get(const std::string& objname);
  static void キャッシュリセット() { cacheSceanObject->clear(); }

  void configure(const platform::Fields& fields) override;

  // The flags record the last call on this very object; an ancestor's switch leaves them as they are.
  bool get表示可() const { return _表示可; }
  bool getタップ可() const { return _タップ可; }
  bool getアクティブ() const { return _表示可 && _タップ可; }
  void set表示可(bool b, bool 強制実行 = false);
  void setタップ可(bool b, bool 強制実行 = false);
  // An object with only one of its two switches on counts as off already, so switching it off does nothing.
  void setアクティブ(bool b);

  // A binding replaces the one before. Extra values are copied now and handed to the handler after the object.
  void onClick(Handler value);
  template <class Function, class First, class... Rest>
  void onClick(Function value, First p1, Rest... rest) {
    onClick([=](SceneObject& tapped) { value(tapped, p1, rest...); });
  }
  // Every tap starts another run on this object, beside any that is still going.
  void onClickCoroutine(TimedHandler value);
  template <class Function, class First, class... Rest>
  void onClickCoroutine(Function value, First p1, Rest... rest) {
    onClickCoroutine([=](SceneObject& tapped) { return value(tapped, p1, rest...); });
  }
  const platform::Button::Listener& getOnClick() const { return onclickproc; }

  float getアルファ() const { return _アルファ; }
  void setアルファ(float a);
  platform::Routine フェード(float startvalue, float endvalue, float second);
  platform::Routine フェードイン(float second) { return フェード(0, 1, second); }
  platform::Routine フェードアウト(float second) { return フェード(1, 0, second); }
  // After the fade the observer gets the value 1 and is completed.
  platform::Routine フェードイン(Observer observer, float second);
  platform::Routine フェードアウト(Observer observer, float second);

  // A path that names no picture is a Fault.
  void set画像(const std::string& path);
  void set画像(platform::Sprite s) { image().setSprite(std::move(s)); }
  void setColor(platform::Color c) { image().setColor(c); }
  void setX(float x) { setPosition({x, rect().anchoredPosition().y}); }
  void setY(float y) { setPosition({rect().anchoredPosition().x, y}); }
  void setPosition(platform::Vec2 position) { rect().setAnchoredPosition(position); }

  const std::string& name() const { return object().name(); }
  void setName(std::string value) { object().setName(std::move(value)); }

  // A component that the object lacks is added.
  platform::RectLayout& rect() { return object().layout(); }
  platform::Button& button();
  platform::Image& image();
  platform::Graphic& graphic();

 private:
  template <class Wanted, class Added = Wanted>
  Wanted& SafeGetComponent();

  static inline platform::PerRun<std::unordered_map<std::string, platform::Handle<SceneObject>>> cacheSceanObject;

  bool _タップ可 = true;
  bool _表示可 = true;
  platform::Button::Listener onclickproc;
  float _アルファ = 1;
};

struct ObjectExtension {
  static SceneObject* getSceanObject(const platform::Object& obj) { return obj.get<SceneObject>(); }
};

}  // namespace com::quorbel::adv
