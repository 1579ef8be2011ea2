#pragma once

#include <string>

#include "ads/frames.h"
#include "ads/webview.h"
#include "platform/adsdk/spot_network.h"

namespace com::quorbel::ad {

// The second network's banner, changed so that it can be configured before it exists.
class QuorbelNendAdBanner : public platform::adsdk::SpotBanner {
 public:
  QuorbelNendAdBanner();

  void onCreate() override {}
  void create() override;

  void setautomaticDisplay(bool b) { automaticDisplay = b; }
  void setadjustSize(bool b) { adjustSize = b; }
  void setoutputLog(bool b) { outputLog = b; }
  // A spot that is no integer is a Fault.
  void setAccountAndroid(const std::string& apikey, const std::string& spotid);
  void setAccountIOS(const std::string& apikey, const std::string& spotid);
  void setSize(const std::string& s);
  void setGravity(const std::string& positionY);
  void setMargin(float l, float t, float r, float b) { margin = {l, t, r, b}; }
  void makebanner() { create(); }
};

// What the two kinds of banner share: type, anchor and margins.
class BannerFrame : public IBannerAttach {
 public:
  void settype(const std::string& s) override;
  void setposition(const std::string& a) override { アンカー = a; }
  void show() override { setShown(true); }
  void hide() override { setShown(false); }
  int getheight() const override { return 広告高さ; }

  // With its `build`, keeps the banner `m` units of a screen 640 wide away from its anchor.
  void setposition_広告位置を指定できる様に頑張ったが諦めた関数(const std::string& a, int m);

  bool 表示中 = false;

 protected:
  BannerFrame(const char* logName, std::initializer_list<const char*> parameterNames)
      : IBannerAttach(parameterNames), logName_(logName) {}

  virtual void showOrHide(bool shown) = 0;

  std::string アンカー, 広告タイプ;
  int 広告高さ = 0;
  int マージンtop = 0, マージンbottom = 0;

 private:
  void setShown(bool shown) {
    showOrHide(shown);
    表示中 = shown;
  }

  std::string logName_;
};

class NendBannerAttach : public BannerFrame {
 public:
  NendBannerAttach() : BannerFrame("NEND", {"apikey", "spotid"}) {}

  void build() override { buildWithMargins(0, 0); }
  void build_広告位置を指定できる様に頑張ったが諦めた関数();

 private:
  void showOrHide(bool shown) override { shown ? nend->show() : nend->hide(); }
  void buildWithMargins(float top, float bottom);

  static void OnFinishLoadBannerAd();
  static void OnClickBannerAd();
  static void OnReceiveBannerAd();
  static void OnFailToReceiveBannerAd(const std::string& message);
  static void OnDismissScreen();

  platform::Handle<QuorbelNendAdBanner> nend;
};

// A page on the maker's server. Its address is composed, but nothing loads it.
class WebBannerAttach : public BannerFrame {
 public:
  static constexpr char 広告バナーPHP[] = "webview/banner.php?os=#OS#&version=#バージョン#&aid=#aid#&param=#param#";

  WebBannerAttach() : BannerFrame("WEB", {"param"}) {}

  void build() override { buildPlaced(false); }
  void build_広告位置を指定できる様に頑張ったが諦めた関数() { buildPlaced(true); }

  std::string url;

 private:
  void showOrHide(bool shown) override { shown ? webview->show() : webview->hide(); }
  void buildPlaced(bool withMargins);
  void placeView(platform::Vec2 reference, bool withMargins);

  platform::Handle<WebviewWithEasyMargin> webview;
};

}  // namespace com::quorbel::ad
