/*
 * Declares the interstitial frames of two networks behind the common build and show.
 */
#pragma once

#include "ads/frames.h"
#include "platform/adsdk/mediation.h"
#include "platform/adsdk/spot_network.h"
#include "platform/core/per_run.h"

namespace com::quorbel::ad {

// The ad-mediation network's interstitial, loaded again after each close.
class IronInterstatialAttach : public IInterstitialAttach {
 public:
  // The names listed here are the only parameters setparam accepts; the spelling differs from
  // apikey below.
  IronInterstatialAttach() : IInterstitialAttach({"appKey"}) {}

  void build() override;
  void show() override;

 private:
  using Sdk = platform::adsdk::Mediation;

  // Static, because the SDK is shared and the handlers must not depend on one frame.
  static void InterstitialAdReadyEvent();
  static void InterstitialAdLoadFailedEvent(const Sdk::Error& error);
  static void InterstitialAdShowSucceededEvent();
  static void InterstitialAdShowFailedEvent(const Sdk::Error& error);
  static void InterstitialAdClickedEvent();
  static void InterstitialAdOpenedEvent();
  static void InterstitialAdClosedEvent();

  // One flag for the class: setUpMediation sets it, and later frames skip the setup.
  static inline platform::PerRun<bool> IronSetuped;
};

// The second network's interstitial.
class NendInterstatialAttach : public IInterstitialAttach {
 public:
  NendInterstatialAttach() : IInterstitialAttach({"apikey", "spotid"}) {}

  void build() override;
  // A spot that is no integer is a Fault.
  void show() override;

 private:
  using Sdk = platform::adsdk::SpotInterstitial;

  // Started by build; it finishes the setup a frame later.
  platform::Routine pset();
  static void OnFinishLoadInterstitialAd(Sdk::LoadStatus, int spot);
  static void OnClickInterstitialAd(Sdk::ClickType, int spot);
  static void OnShowInterstitialAd(Sdk::ShowResult, int spot);
};

}  // namespace com::quorbel::ad
