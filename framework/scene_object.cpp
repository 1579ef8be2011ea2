/*
 * Gives scene objects lookup by name, switches for drawing and taps, click handlers and fades. A
 * lookup tries a cache of handles before it searches the scene. A switch is applied to everything
 * below the object, and switching on then turns off again the descendants whose own flag is off.
 * The fades are routines that set the alpha once a frame and stop when their object is gone.
 */
#include "framework/scene_object.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace com::quorbel::adv {

using namespace platform;

namespace {

// The fades take a handle, because their caller may start them on a component that outlives the object.
Routine fade(Handle<SceneObject> target, float from, float to, float seconds) {
  constexpr float kCloseEnough = 0.01f;
  const double began = engine().time();
  while (target) {
    // Progress follows the clock and not the number of frames: half a second into a two-second
    // fade from 0 to 1 the alpha is 0.25.
    const auto elapsed = static_cast<float>(engine().time() - began);
    // A length of zero or less goes straight to the end value, without a division by zero.
    const float fraction = seconds > 0 ? std::min(elapsed / seconds, 1.0f) : 1;
    target->setアルファ(from + (to - from) * fraction);
    if (std::abs(target->getアルファ() - to) < kCloseEnough) co_return target->setアルファ(to);
    co_await nextFrame();
  }
}

Routine notifyAfter(Routine fading, Handle<SceneObject> target, SceneObject::Observer observer) {
  // The fade runs as a routine of the target itself, while this one waits for it to finish.
  const RoutineHandle run = target->start(std::move(fading));
  co_await finished(run);
  // If the object went away during the fade, the observer is told nothing.
  if (!target) co_return;
  if (observer.onNext) observer.onNext(1);
  if (observer.onCompleted) observer.onCompleted();
}

}  // namespace

Handle<SceneObject> SceneObject::Find(const std::string& objname) {
  if (const auto cached = cacheSceanObject->find(objname); cached != cacheSceanObject->end()) {
    if (cached->second) return cached->second;
    log::info("the cached object " + objname + " is gone and is searched for again");
    cacheSceanObject->erase(cached);
  }
  const Object* object = engine().find(objname);
  SceneObject* found = object ? ObjectExtension::getSceanObject(*object) : nullptr;
  // A miss is not stored, so an object that is made later can still be found. The switch governs
  // only the storing: entries already in the cache are used even when it is off.
  if (found && *キャッシュをする) cacheSceanObject->emplace(objname, found);
  return found;
}

SceneObject& SceneObject::Get(const std::string& objname) {
  if (const auto found = Find(objname)) return *found;
  throw Fault("there is no scene object named " + objname);
}

void SceneObject::configure(const Fields& fields) {
  // The presence of the field decides, not its value. Only the flags are set here, and no graphic
  // is touched.
  _表示可 = !fields.contains(kStartsHidden);
  _タップ可 = !fields.contains(kStartsUntappable);
}

void SceneObject::set表示可(bool b, bool 強制実行) {
  // The flag is compared, not what is drawn: after an ancestor has hidden this object, a plain
  // call with true changes nothing here while the flag is still true.
  if (!強制実行 && _表示可 == b) return;
  _表示可 = b;
  for (Graphic* each : object().below<Graphic>()) each->setDrawn(b);
  if (!b) return;
  for (SceneObject* child : object().below<SceneObject>()) {
    // The loop above has also drawn what belongs to children that are hidden by their own flag.
    // They are hidden again, by force, because their flag is already false and the call would
    // return early.
    if (!child->_表示可) child->set表示可(false, true);
  }
}

void SceneObject::setタップ可(bool b, bool 強制実行) {
  if (!強制実行 && _タップ可 == b) return;
  _タップ可 = b;
  for (Graphic* each : object().below<Graphic>()) each->setTakesTaps(b);
  for (Button* each : object().below<Button>()) each->setEnabled(b);
  if (!b) return;
  // As with drawing, children that are off by their own flag are switched off again after the
  // sweep.
  for (SceneObject* child : object().below<SceneObject>()) {
    if (!child->_タップ可) child->setタップ可(false, true);
  }
}

void SceneObject::setアクティブ(bool b) {
  if (getアクティブ() == b) return;
  set表示可(b);
  setタップ可(b);
}

void SceneObject::onClick(Handler value) {
  onclickproc = [this, value = std::move(value)] { value(*this); };
  // Clears the button's other listeners too, not just the one that was bound here.
  button().removeAllListeners();
  button().addListener(onclickproc);
}

void SceneObject::onClickCoroutine(TimedHandler value) {
  onClick([value = std::move(value)](SceneObject& tapped) { tapped.start(value(tapped)); });
}

void SceneObject::setアルファ(float a) {
  // The exchange stores the new value and returns the old one, so an unchanged alpha costs no walk
  // over the graphics.
  if (std::exchange(_アルファ, a) == a) return;
  for (Graphic* each : object().below<Graphic>()) {
    Color color = each->color();
    // Replaces each graphic's own alpha and does not scale it; the other color channels stay.
    color.a = a;
    each->setColor(color);
  }
}

Routine SceneObject::フェード(float startvalue, float endvalue, float second) {
  return fade(this, startvalue, endvalue, second);
}

Routine SceneObject::フェードイン(Observer observer, float second) {
  return notifyAfter(フェードイン(second), this, std::move(observer));
}

Routine SceneObject::フェードアウト(Observer observer, float second) {
  return notifyAfter(フェードアウト(second), this, std::move(observer));
}

void SceneObject::set画像(const std::string& path) {
  Sprite picture = engine().resources().picture(path);
  if (!picture) throw Fault("there is no picture named " + path);
  set画像(std::move(picture));
}

// Looks for Wanted and adds Added only when there is none. The two differ for graphic(), which
// accepts whatever Graphic is present but adds an Image.
template <class Wanted, class Added>
Wanted& SceneObject::SafeGetComponent() {
  Wanted* present = object().get<Wanted>();
  return present ? *present : object().add<Added>();
}

Image& SceneObject::image() { return SafeGetComponent<Image>(); }

Graphic& SceneObject::graphic() { return SafeGetComponent<Graphic, Image>(); }

Button& SceneObject::button() {
  // A button that no touch can reach would be of no use.
  if (!object().get<Button>()) graphic().setTapArea(true);
  return SafeGetComponent<Button>();
}

}  // namespace com::quorbel::adv
