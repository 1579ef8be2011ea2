/*
 * Plays rewarded videos of two networks and turns their differing events into three callbacks:
 * started, rewarded and failed. Each build subscribes its handlers before it starts the SDK or a
 * load, and show either asks for playback or reports a failure at once. The event handlers reach
 * the callbacks without going through a frame, so it does not matter which frame called show.
 */
#include "ads/movies.h"

#include <fmt/format.h>

#include "ads/mediation_setup.h"
#include "framework/integers.h"
#include "platform/log/log.h"

namespace com::quorbel::ad {

using namespace platform;
using adsdk::SpotVideo;

namespace {

// Takes a copy of the callback, which may replace itself while it runs.
template <class... Arguments>
void announceAndCall(const std::string& line, std::function<void(Arguments...)> callback, Arguments... arguments) {
  // Without a callback nothing is logged either, so a missing line can mean that none was set.
  if (!callback) return;
  log::info(line);
  callback(arguments...);
}

}  // namespace

void MovieCallbacks::started() const { announceAndCall(logName + " setOnStart action", onstart); }

void MovieCallbacks::rewarded() const { announceAndCall(logName + " onfinish action", onfinish, false); }

void MovieCallbacks::failed() const { announceAndCall(logName + " setOnError action", onerror); }

void MovieFrame::setOnStart(Callback a) {
  if (a) classCallbacks_.onstart = std::move(a);
}

void MovieFrame::setOnFinish(FinishCallback a) {
  if (a) classCallbacks_.onfinish = std::move(a);
}

void MovieFrame::setOnError(Callback a) {
  if (a) classCallbacks_.onerror = std::move(a);
}

void IronMovieAttach::build() {
  // The result is dropped, because no load is requested here; show asks the SDK whether a video is
  // available.
  setUpMediation(*IronSetuped, plist["appKey"], Sdk::kVideoUnit, [](Sdk& sdk) {
    sdk.video.opened.subscribe(RewardedVideoAdOpenedEvent);
    sdk.video.closed.subscribe(RewardedVideoAdClosedEvent);
    sdk.video.availabilityChanged.subscribe(RewardedVideoAvailabilityChangedEvent);
    sdk.video.started.subscribe(RewardedVideoAdStartedEvent);
    sdk.video.ended.subscribe(RewardedVideoAdEndedEvent);
    sdk.video.rewarded.subscribe(RewardedVideoAdRewardedEvent);
    sdk.video.showFailed.subscribe(RewardedVideoAdShowFailedEvent);
    sdk.video.clicked.subscribe(RewardedVideoAdClickedEvent);
  });
}

void IronMovieAttach::show() {
  logMediation("a rewarded video is requested");
  if (Sdk::instance().isRewardedVideoAvailable()) return Sdk::instance().showRewardedVideo();
  logMediation("no rewarded video is available");
  // Reported as an error so that the caller is not left waiting for a video.
  callbacks->failed();
}

void IronMovieAttach::onPause(bool isPaused) {
  logMediation(fmt::format("isPaused={}", isPaused));
  Sdk::instance().setApplicationPaused(isPaused);
}

void IronMovieAttach::RewardedVideoAvailabilityChangedEvent(bool canShowAd) {
  logMediation(fmt::format("{} canShowAd={}", __func__, canShowAd));
}

void IronMovieAttach::RewardedVideoAdOpenedEvent() {
  logMediation(__func__);
  // The start is announced when the video opens; the SDK's own started event is only logged.
  callbacks->started();
}

void IronMovieAttach::RewardedVideoAdRewardedEvent(const Sdk::Placement& placement) {
  logMediation(fmt::format("{} amount={} name={}", __func__, placement.rewardAmount, placement.rewardName));
  callbacks->rewarded();
}

void IronMovieAttach::RewardedVideoAdClosedEvent() { logMediation(__func__); }

void IronMovieAttach::RewardedVideoAdStartedEvent() { logMediation(__func__); }

void IronMovieAttach::RewardedVideoAdEndedEvent() { logMediation(__func__); }

void IronMovieAttach::RewardedVideoAdShowFailedEvent(const Sdk::Error& error) {
  logMediation(__func__, error);
  callbacks->failed();
}

void IronMovieAttach::RewardedVideoAdClickedEvent(const Sdk::Placement& placement) {
  logMediation(fmt::format("{} name={}", __func__, placement.rewardName));
}

void NendMovieAttach::build() {
  log::info("Nend Build Start");
  // Checked before the component is added, so a Fault leaves no half-made video on the object.
  const int spot = requireInteger(plist["spotid"], "spotid");
  m_RewardedVideoAd = &object().add<SpotVideo>(adsdk::Spot{plist["apikey"], spot});
  // The handlers must be in place before load, whose failure is reported through them.
  subscribe(*m_RewardedVideoAd);
  m_RewardedVideoAd->load();
}

void NendMovieAttach::show() {
  if (m_RewardedVideoAd->isLoaded()) return m_RewardedVideoAd->show();
  log::info("NEND動画の再生ができません");
  callbacks->failed();
  // Requests a fresh load, so that a later show can succeed.
  m_RewardedVideoAd->load();
}

void NendMovieAttach::subscribe(SpotVideo& video) {
  SpotVideo::Events& on = video.events;
  const std::pair<adsdk::Event<>*, const char*> announced[] = {
      {&on.loaded, "Nend動画:AdLoaded"},
      {&on.shown, "Nend動画:AdShown"},
      {&on.started, "Nend動画:AdStarted"},
      {&on.stopped, "Nend動画:AdStopped"},
      {&on.completed, "Nend動画:AdCompleted"},
      {&on.clicked, "Nend動画:AdClicked"},
      {&on.informationClicked, "Nend動画:InformationClicked"},
      {&on.closed, "Nend動画:AdClosed"},
  };
  // Copies only the pointer, which is enough because the text is a literal and outlives the local
  // table.
  for (const auto& each : announced) each.first->subscribe([line = each.second] { log::info(line); });

  on.started.subscribe([] { callbacks->started(); });
  // With this network it is the end of the video that earns the reward, not the rewarded event.
  on.completed.subscribe([] { callbacks->rewarded(); });
  // The next video is loaded as soon as one closes. The captured reference relies on the handler
  // belonging to this video's own events.
  on.closed.subscribe([&video] { video.load(); });
  // Only logged; calling the reward callback here too could reward one video twice.
  on.rewarded.subscribe([](const SpotVideo::Reward& reward) {
    log::info("CurrencyName = " + reward.currencyName);
    log::info("CurrencyAmount = " + std::to_string(reward.currencyAmount));
  });
  // Loading also happens in build and after a close, so the error callback can run without any
  // show.
  on.failedToLoad.subscribe([&video](int code) {
    log::info(fmt::format("Nend動画でエラーが発生しました。 errorcode={}reason=AdFailedToLoad{}", code, video.text()));
    callbacks->failed();
  });
  on.failedToPlay.subscribe([&video] {
    log::info("Nend動画でエラーが発生しました。 reason=AdFailedToPlay" + video.text());
    callbacks->failed();
  });
}

}  // namespace com::quorbel::ad
