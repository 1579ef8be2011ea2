#pragma once

#include <map>
#include <optional>
#include <string>

#include "ads/configuration.h"
#include "ads/frames.h"
#include "ads/incentive.h"

namespace com::quorbel::ad {

// The registry of the advertisement frames. A frame can be missing for many reasons, so every getter may answer with an
// empty handle, and its caller then skips the advertisement.
class Ad : public platform::Component {
 public:
  static inline platform::Handle<Ad> instance;

  // For GameEnv::configureAdvertising. A broken configuration or a missing registry is a Fault.
  static void takeSettings(const pugi::xml_document& settings);

  void onCreate() override { instance = this; }
  void setup(AdWakuVars x) { 広告設定の塊 = std::move(x); }

  // Each draws a network for the frame and builds it. A second creation under one name is a Fault.
  void バナー作成(const std::string& name);
  platform::Handle<IInterstitialAttach> インターステシャル作成(const std::string& name);
  platform::Handle<IMovieAttach> 動画広告作成(const std::string& name);
  void インセンティブ広告作成();

  static platform::Handle<IBannerAttach> getバナー(const std::string& name);
  static platform::Handle<IInterstitialAttach> getインターステシャル(const std::string& name);
  static platform::Handle<IMovieAttach> get動画広告(const std::string& name);
  static platform::Handle<AAAIncentiveAttach> getインセンティブ広告();

  std::string ToString() const { return configuration().ToString(); }
  void dump() const;

 private:
  template <class Kind>
  using Frames = std::map<std::string, platform::Handle<Kind>>;

  struct Draw {
    const 枠情報& frame;
    const 広告ASP& winner;
    platform::Object& frameObject;
  };

  const AdWakuVars& configuration() const;
  std::optional<Draw> draw(const std::string& name, const char* missingLine);

  std::optional<AdWakuVars> 広告設定の塊;
  Frames<IBannerAttach> 作成バナー一覧;
  Frames<IInterstitialAttach> 作成インターステシャル一覧;
  Frames<IMovieAttach> 作成動画広告一覧;
  platform::Handle<AAAIncentiveAttach> インセンティブ広告;
};

}  // namespace com::quorbel::ad
