/*
 * Acts out a mediation network with coroutines that change the readiness flags and raise events
 * through `tell`. A load sets a flag and an advertisement that is shown uses it up. A video ends
 * by loading the next one, whereas an interstitial must be loaded again by the caller.
 */
#include "platform/adsdk/mediation.h"

#include <algorithm>

#include "platform/adsdk/cards.h"
#include "platform/adsdk/conditions.h"
#include "platform/core/engine.h"

namespace platform::adsdk {
namespace {

const Mediation::Error kNoFill{1, "no advertisement is available"}, kCannotShow{2, "the advertisement cannot be shown"};
const Mediation::Placement kPlacement{1, "hint"};

}  // namespace

Mediation& Mediation::instance() {
  static Handle<Mediation> single;
  if (!single) {
    Object& home = engine().createObject("Mediation");
    home.keepAcrossLoads();
    single = &home.add<Mediation>();
  }
  return *single;
}

void Mediation::init(const std::string& /*appKey*/, const std::vector<std::string>& adUnits) {
  if (std::ranges::count(adUnits, kVideoUnit) > 0) start(loadingVideo());
}

Routine Mediation::loadingInterstitial() {
  co_await nextFrame();
  interstitialReady_ = !conditions->loadsFail;
  if (interstitialReady_) {
    tell(interstitial.ready);
  } else {
    tell(interstitial.loadFailed, kNoFill);
  }
}

Routine Mediation::showingInterstitial() {
  // The exchange comes first, so a failed show uses up the loaded interstitial too.
  const bool shows = std::exchange(interstitialReady_, false) && !conditions->playsFail;
  if (shows)
    openInterstitialCard(
        object(), [this] { tell(interstitial.clicked); }, [this] { tell(interstitial.closed); });
  co_await nextFrame();
  // Raised whether or not a card is up. After a failure `closed` follows from here, after a
  // success only from the card's close button.
  tell(interstitial.opened);
  if (shows) co_return tell(interstitial.showSucceeded);
  tell(interstitial.showFailed, kCannotShow);
  tell(interstitial.closed);
}

Routine Mediation::loadingVideo() {
  co_await nextFrame();
  videoAvailable_ = !conditions->loadsFail;
  tell(video.availabilityChanged, videoAvailable_);
}

Routine Mediation::showingVideo() {
  // Unlike an interstitial, a video that fails here keeps its availability, and neither `opened`
  // nor `closed` is raised.
  if (!videoAvailable_ || conditions->playsFail) {
    co_await nextFrame();
    co_return tell(video.showFailed, kCannotShow);
  }
  videoAvailable_ = false;
  VideoCard card(object());
  co_await nextFrame();
  tell(video.opened);
  tell(video.started);
  if (!conditions->videosAreQuit) {
    Routine film = card.play([this] { return paused_; });
    co_await film;
    tell(video.rewarded, kPlacement);
    tell(video.ended);
  }
  // Closed explicitly, since the destructor would leave the card up until the reload below has
  // finished.
  card.close();
  tell(video.closed);
  co_await loadingVideo();
}

}  // namespace platform::adsdk
