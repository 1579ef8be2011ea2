#include "platform/window/main_loop.h"

#include <algorithm>
#include <chrono>

#include "platform/web/drain.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = WindowEvent::Kind;

// After a hitch the story goes on from where it was, instead of rushing through what was missed.
constexpr Clock::duration kLongestFrame = 250ms;
// While nothing is going on, only the player can change that, and what the player does wakes the loop at once. The
// slow beat is for components that watch the time.
constexpr int kIdleFramesBeforeRest = 3;
constexpr Clock::duration kRestingFrame = kLongestFrame;
constexpr auto kPatienceAtQuit = 1000ms;
constexpr auto kPollWhileMinimised = 50ms;
// Enough for a chain of scenes that only lead on to the next.
constexpr int kStartUpFrames = 8;

class MainLoop {
 public:
  MainLoop(Engine& engine, Window& window, MixerAudio& audio) : engine_(engine), window_(window), audio_(audio) {}

  void run() {
    startUp();
    while (!closed_) {
      if (const auto event = window_.wait(due_)) {
        handle(*event);
      } else if (minimised_) {
        engine_.web().poll();
        due_ = Clock::now() + (engine_.web().busy() ? kPollWhileMinimised : 1h);
      } else {
        frame();
      }
    }
    drain(engine_.web(), kPatienceAtQuit);
  }

 private:
  // Frames are not paced while there is nothing to see.
  void startUp() {
    engine_.frame(0);
    for (int i = 0; i < kStartUpFrames && (i == 0 || drawList().empty()); ++i) engine_.frame(0);
    window_.refresh();
    audio_.open();
    due_ = last_ = Clock::now();
  }

  void frame() {
    const auto now = Clock::now();
    const auto revision = screenRevision();
    engine_.frame(std::chrono::duration<double>(std::min(now - last_, kLongestFrame)).count());
    window_.refresh();
    last_ = now;
    idleFrames_ = engine_.idle() && screenRevision() == revision ? std::min(idleFrames_ + 1, kIdleFramesBeforeRest) : 0;
    const auto period = idleFrames_ == kIdleFramesBeforeRest
                            ? kRestingFrame
                            : Clock::duration(1s) / std::max(1, engine_.targetFrameRate());
    due_ = (now - due_ < period ? due_ : now) + period;
  }

  void handle(const WindowEvent& event) {
    switch (event.kind) {
      case Kind::Press:
        engine_.pointerDown(event.point);
        return wake();
      case Kind::Release:
        engine_.pointerUp(event.point);
        return wake();
      case Kind::Exposed:
        if (idleFrames_ == kIdleFramesBeforeRest) wake();
        return;
      case Kind::Minimised:
      case Kind::Restored:
        return setMinimised(event.kind == Kind::Minimised);
      case Kind::Closed:
        closed_ = true;
        return;
    }
  }

  // The player is answered at once instead of at the next beat.
  void wake() {
    idleFrames_ = 0;
    due_ = Clock::now();
  }

  void setMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) == minimised) return;
    audio_.setPaused(minimised);
    engine_.setPaused(minimised);
    engine_.preferences().save();
    last_ = Clock::now();
    wake();
  }

  Engine& engine_;
  Window& window_;
  MixerAudio& audio_;
  Clock::time_point last_, due_;
  int idleFrames_ = 0;
  bool minimised_ = false, closed_ = false;
};

}  // namespace

void runMainLoop(Engine& engine, Window& window, MixerAudio& audio) { MainLoop(engine, window, audio).run(); }

}  // namespace platform
