/*
 * Runs the game one frame at a time. Components wait in unstarted_ for their first-frame callback,
 * then stay in running_ while they live and want frames. Destroyed objects are set aside and freed
 * at the end of the frame, so a handler may destroy its own object and still return.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cctype>

#include "platform/core/per_run.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

namespace platform {
namespace {

Engine* current = nullptr;
std::uint64_t runs = 0;

}  // namespace

std::uint64_t runNumber() { return runs; }

Engine& engine() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

Engine::Engine(Services services) : services_(std::move(services)), random_(services_.seed) {
  // A throw here leaves the running engine in place, since the destructor of this one does not run
  // then.
  if (current) throw std::logic_error("an engine is running already");
  current = this;
  ++runs;
  newScene("");
}

// Each destroy call moves a scene from scenes_ to destroyed_, which is what ends the loop. current
// is reset last, since destroy calls engine().
Engine::~Engine() {
  while (!scenes_.empty()) scenes_.back()->destroy();
  freeDestroyed();
  current = nullptr;
}

// The distribution includes both ends, hence the 1 taken off: 0 and 3 give 0, 1 or 2. high must be
// greater than low.
int Engine::randomRange(int low, int high) { return std::uniform_int_distribution<int>(low, high - 1)(random_); }

void Engine::openUrl(const std::string& url) {
  // Without a colon, find returns npos, and adding 1 wraps to 0: the scheme is empty and the
  // address is refused.
  std::string scheme = url.substr(0, url.find(':') + 1);
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  if (scheme == "http:" || scheme == "https:" || scheme == "mailto:") {
    system().openUrl(url);
  } else {
    log::warning("refused to open an address that is not http, https or mailto: " + url);
  }
}

void Engine::frame(double seconds) {
  ++frame_;
  time_ += seconds;
  web().poll();
  handlePointer();
  runCallbacks();
  scheduler_.resumeDue();
  scheduler_.resumeAtEndOfFrame();
  runLateCallbacks();
  applyLoads();
  freeDestroyed();
}

bool Engine::idle() const {
  return scheduler_.idle() && loads_.empty() && unstarted_.empty() && pointerEvents_.empty() && !web().busy();
}

void Engine::setPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  for (Component* component : all<Component>()) {
    // An earlier callback may have destroyed this component; its memory lasts until freeDestroyed.
    if (component->alive()) guarded(component->object(), [&] { component->onPause(paused); });
  }
}

void Engine::handlePointer() {
  pressThisFrame_.reset();
  while (!pointerEvents_.empty()) {
    const PointerEvent event = pointerEvents_.front();
    pointerEvents_.erase(pointerEvents_.begin());
    Object* target = buttonAt(event.point);
    // A press on empty space makes pressed_ null. A release there must not count as a click, hence
    // the test of target besides the comparison.
    if (event.down) {
      pressThisFrame_ = event.point;
      pressed_ = target;
    } else if (std::exchange(pressed_, nullptr).get() == target && target) {
      // Further clicks wait for the next frame, so that they meet the scenes that this one asks for.
      return target->get<Button>()->click();
    }
  }
}

void Engine::runCallbacks() {
  while (!unstarted_.empty()) {
    // The list is taken out first because onFirstFrame may create components, which wake adds to
    // unstarted_. The outer loop starts those in this same frame.
    for (const auto& handle : std::exchange(unstarted_, {})) {
      if (!handle) continue;
      running_.push_back(handle);
      guarded(handle->object(), [&] { handle->onFirstFrame(); });
    }
  }
  for (const auto& handle : running_) {
    if (handle && handle->object().activeInHierarchy()) guarded(handle->object(), [&] { handle->onFrame(); });
  }
  // runLateCallbacks walks the same list, so a component dropped here gets no late callback
  // either.
  std::erase_if(running_, [](const auto& handle) { return !handle || !handle->wantsFrames_; });
}

void Engine::runLateCallbacks() {
  for (const auto& handle : running_) {
    if (handle && handle->object().activeInHierarchy()) guarded(handle->object(), [&] { handle->onLateFrame(); });
  }
}

void Engine::freeDestroyed() {
  // Routines go first, since their locals may refer to the objects.
  scheduler_.sweep();
  destroyed_.clear();
}

Object* Engine::find(const std::string& name) const {
  const auto entry = byName_.find(name);
  if (entry == byName_.end()) return nullptr;
  const auto found = std::ranges::find_if(entry->second, &Object::activeInHierarchy);
  return found == entry->second.end() ? nullptr : *found;
}

std::vector<Object*> Engine::roots() const {
  std::vector<Object*> found;
  for (const auto& scene : scenes_) {
    for (const auto& root : scene->children_) found.push_back(root.get());
  }
  return found;
}

}  // namespace platform
