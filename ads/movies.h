#pragma once

#include <string>

#include "ads/frames.h"
#include "platform/adsdk/mediation.h"
#include "platform/adsdk/spot_network.h"
#include "platform/core/per_run.h"

namespace com::quorbel::ad {

// The game's callbacks for one class of rewarded-video frames. Each call is announced in the log.
struct MovieCallbacks {
  void started() const;
  void rewarded() const;
  void failed() const;

  std::string logName;
  Callback onstart, onerror;
  FinishCallback onfinish;
};

class MovieFrame : public IMovieAttach {
 public:
  void setOnStart(Callback a) override;
  void setOnFinish(FinishCallback a) override;
  void setOnError(Callback a) override;
  void setSecondInstance(IMovieAttach& secondInstance) override { movieSecond = &secondInstance; }

 protected:
  MovieFrame(MovieCallbacks& classCallbacks, std::initializer_list<const char*> parameterNames)
      : IMovieAttach(parameterNames), classCallbacks_(classCallbacks) {}

 private:
  MovieCallbacks& classCallbacks_;
  platform::Handle<IMovieAttach> movieSecond;  // Kept, and never played.
};

// The ad-mediation network's rewarded video.
class IronMovieAttach : public MovieFrame {
 public:
  IronMovieAttach() : MovieFrame(*callbacks, {"appKey"}) {}

  void build() override;
  void show() override;
  void onPause(bool isPaused) override;

 private:
  using Sdk = platform::adsdk::Mediation;

  static void RewardedVideoAvailabilityChangedEvent(bool canShowAd);
  static void RewardedVideoAdOpenedEvent();
  static void RewardedVideoAdRewardedEvent(const Sdk::Placement& placement);
  static void RewardedVideoAdClosedEvent();
  static void RewardedVideoAdStartedEvent();
  static void RewardedVideoAdEndedEvent();
  static void RewardedVideoAdShowFailedEvent(const Sdk::Error& error);
  static void RewardedVideoAdClickedEvent(const Sdk::Placement& placement);

  static inline platform::PerRun<bool> IronSetuped;
  static inline platform::PerRun<MovieCallbacks> callbacks{{.logName = "Maio"}};
};

// The second network's rewarded video, loaded again after each close and after a `show` that found none.
class NendMovieAttach : public MovieFrame {
 public:
  NendMovieAttach() : MovieFrame(*callbacks, {"apikey", "spotid"}) {}

  // A spot that is no integer is a Fault.
  void build() override;
  void show() override;

 private:
  void subscribe(platform::adsdk::SpotVideo& video);

  static inline platform::PerRun<MovieCallbacks> callbacks{{.logName = "Nend"}};
  platform::Handle<platform::adsdk::SpotVideo> m_RewardedVideoAd;
};

}  // namespace com::quorbel::ad
