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
    engine_.frame(std::chrono::duration<double>(std::min(now - last_, kLongestFrame)).count());
    window_.refresh();
    last_ = now;
    const auto period = Clock::duration(1s) / std::max(1, engine_.targetFrameRate());
    due_ = (now - due_ < period ? due_ : now) + period;
  }

  void handle(const WindowEvent& event) {
    switch (event.kind) {
      case Kind::Press:
        return engine_.pointerDown(event.point);
      case Kind::Release:
        engine_.pointerUp(event.point);
        // A click is answered at once instead of at the next beat.
        due_ = Clock::now();
        return;
      case Kind::Minimised:
      case Kind::Restored:
        return setMinimised(event.kind == Kind::Minimised);
      case Kind::Closed:
        closed_ = true;
        return;
    }
  }

  void setMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) == minimised) return;
    audio_.setPaused(minimised);
    engine_.setPaused(minimised);
    engine_.preferences().save();
    due_ = last_ = Clock::now();
  }

  Engine& engine_;
  Window& window_;
  MixerAudio& audio_;
  Clock::time_point last_, due_;
  bool minimised_ = false, closed_ = false;
};

}  // namespace

void runMainLoop(Engine& engine, Window& window, MixerAudio& audio) { MainLoop(engine, window, audio).run(); }

}  // namespace platform
