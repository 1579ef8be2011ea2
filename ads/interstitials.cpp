/*
 * Connects the interstitials of two ad networks to the common build and show. The mediation frame
 * sets up its SDK once for the class, then requests an interstitial after that setup and again
 * after each close. The second network's frame creates an SDK object and loads into it one frame
 * later, so show belongs after that. The event handlers are static and, apart from the reload on
 * close, only log.
 */
#include "ads/interstitials.h"

#include "ads/mediation_setup.h"
#include "framework/integers.h"
#include "platform/core/engine.h"

namespace com::quorbel::ad {

using namespace platform;

void IronInterstatialAttach::build() {
  const auto subscribe = [](Sdk& sdk) {
    sdk.interstitial.ready.subscribe(InterstitialAdReadyEvent);
    sdk.interstitial.loadFailed.subscribe(InterstitialAdLoadFailedEvent);
    sdk.interstitial.showSucceeded.subscribe(InterstitialAdShowSucceededEvent);
    sdk.interstitial.showFailed.subscribe(InterstitialAdShowFailedEvent);
    sdk.interstitial.clicked.subscribe(InterstitialAdClickedEvent);
    sdk.interstitial.opened.subscribe(InterstitialAdOpenedEvent);
    sdk.interstitial.closed.subscribe(InterstitialAdClosedEvent);
  };
  // False for a later frame of this class, which then shares the interstitial that the first one
  // requested, and whose own appKey goes unused.
  if (setUpMediation(*IronSetuped, plist["appKey"], Sdk::kInterstitialUnit, subscribe)) {
    Sdk::instance().loadInterstitial();
  }
}

void IronInterstatialAttach::show() {
  if (!Sdk::instance().isInterstitialReady()) return logMediation("the interstitial is not ready");
  Sdk::instance().showInterstitial();
}

// __func__ puts the handler's own name into the log.
void IronInterstatialAttach::InterstitialAdReadyEvent() { logMediation(__func__); }

void IronInterstatialAttach::InterstitialAdLoadFailedEvent(const Sdk::Error& error) { logMediation(__func__, error); }

void IronInterstatialAttach::InterstitialAdShowSucceededEvent() { logMediation(__func__); }

void IronInterstatialAttach::InterstitialAdShowFailedEvent(const Sdk::Error& error) { logMediation(__func__, error); }

void IronInterstatialAttach::InterstitialAdClickedEvent() { logMediation(__func__); }

void IronInterstatialAttach::InterstitialAdOpenedEvent() { logMediation(__func__); }

void IronInterstatialAttach::InterstitialAdClosedEvent() {
  // A shown interstitial is used up, so the next one is requested at once.
  Sdk::instance().loadInterstitial();
  logMediation(__func__);
}

void NendInterstatialAttach::build() {
  engine().createObject("SpotInterstitial").add<Sdk>();
  start(pset());
}

void NendInterstatialAttach::show() { Sdk::instance->show(requireInteger(plist["spotid"], "spotid")); }

Routine NendInterstatialAttach::pset() {
  // Gives the SDK object added in build a frame to come up before Sdk::instance is used.
  co_await nextFrame();
  Sdk& sdk = *Sdk::instance;
  sdk.load(plist["apikey"], plist["spotid"]);
  sdk.events.loaded.subscribe(OnFinishLoadInterstitialAd);
  sdk.events.shown.subscribe(OnShowInterstitialAd);
  sdk.events.clicked.subscribe(OnClickInterstitialAd);
}

void NendInterstatialAttach::OnFinishLoadInterstitialAd(Sdk::LoadStatus, int) {
  log::info("広告のロード完了イベントを受け取りました。");
}

void NendInterstatialAttach::OnClickInterstitialAd(Sdk::ClickType, int) {
  log::info("広告のクリックイベントを受け取りました。");
}

void NendInterstatialAttach::OnShowInterstitialAd(Sdk::ShowResult, int) {
  log::info("広告の表示イベントを受け取りました。");
}

}  // namespace com::quorbel::ad
