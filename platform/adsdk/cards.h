#pragma once

#include <functional>

#include "platform/core/object.h"

// What the stand-ins draw. Each card is a canvas below its owner, above every screen of the game.
namespace platform::adsdk {

inline constexpr char kBannerButton[] = "広告バナー", kPosterButton[] = "広告ポスター", kCloseButton[] = "広告を閉じる";

Object& openBannerCard(Object& owner, const Rect& rect, std::function<void()> onClick);

// Takes all taps, and removes itself before `onClose` runs.
Object& openInterstitialCard(Object& owner, std::function<void()> onClick, std::function<void()> onClose);

// Takes all taps for as long as it lives.
class VideoCard {
 public:
  explicit VideoCard(Object& owner);
  VideoCard(const VideoCard&) = delete;
  VideoCard& operator=(const VideoCard&) = delete;
  ~VideoCard() { close(); }

  // Three seconds of film with a countdown. It stands still while `paused`, if given, says so.
  Routine play(std::function<bool()> paused = {});
  void close();

 private:
  void showFrame(int index);

  Handle<Object> card_;
};

}  // namespace platform::adsdk
