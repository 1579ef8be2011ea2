#pragma once

#include <string>
#include <vector>

#include "platform/adsdk/event.h"
#include "platform/core/object.h"

namespace platform::adsdk {

// The ad-mediation network: interstitials that the game loads, and rewarded videos that load by themselves.
class Mediation : public Component {
 public:
  struct Error {
    int code;
    std::string description;
  };
  struct Placement {
    int rewardAmount;
    std::string rewardName;
  };
  struct InterstitialEvents {
    Event<> ready, opened, showSucceeded, clicked, closed;
    Event<Error> loadFailed, showFailed;
  };
  struct VideoEvents {
    Event<bool> availabilityChanged;
    Event<> opened, started, ended, closed;
    Event<Placement> rewarded, clicked;
    Event<Error> showFailed;
  };

  static constexpr char kInterstitialUnit[] = "interstitial", kVideoUnit[] = "rewardedvideo";

  // Made on first use and kept across scene loads.
  static Mediation& instance();

  // No event is raised while this is off.
  void setClientSideCallbacks(bool on) { callbacks_ = on; }
  std::string advertiserId() const { return "00000000-0000-0000-0000-000000000000"; }
  // A stand-in has nothing to check.
  void validateIntegration() const {}
  void init(const std::string& appKey, const std::vector<std::string>& adUnits);
  void setApplicationPaused(bool paused) { paused_ = paused; }

  void loadInterstitial() { start(loadingInterstitial()); }
  bool isInterstitialReady() const { return interstitialReady_; }
  void showInterstitial() { start(showingInterstitial()); }

  bool isRewardedVideoAvailable() const { return videoAvailable_; }
  void showRewardedVideo() { start(showingVideo()); }

  InterstitialEvents interstitial;
  VideoEvents video;

 private:
  template <class... Details>
  void tell(const Event<Details...>& event, const Details&... details) const {
    if (callbacks_) event.raise(details...);
  }

  Routine loadingInterstitial();
  Routine showingInterstitial();
  Routine loadingVideo();
  Routine showingVideo();

  bool callbacks_ = false, paused_ = false;
  bool interstitialReady_ = false, videoAvailable_ = false;
};

}  // namespace platform::adsdk
