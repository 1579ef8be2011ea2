/*
 * Builds the two kinds of banner and works out where they sit on the screen. Sizes and margins are
 * written for a screen 640 wide and scaled to the real one: the native banner gets a top and a
 * bottom margin, the web banner four margins that leave its box free. Both builds read type,
 * anchor and margins from the shared base, so these must be set first. Showing and hiding act on
 * the component that the build creates.
 */
#include "ads/banners.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "ads/factories.h"
#include "framework/constans.h"
#include "framework/game_env.h"
#include "framework/integers.h"
#include "framework/util.h"
#include "platform/log/log.h"

namespace com::quorbel::ad {

using namespace platform;

namespace {

constexpr float kReferenceWidth = 640;

// The banner's box on a screen 640 wide: twice its nominal size.
std::optional<Vec2> referenceBox(const std::string& type) {
  if (type == BannerAttach::ADTYPE_320x50) return Vec2{640, 100};
  if (type == BannerAttach::ADTYPE_300x250) return Vec2{600, 500};
  return std::nullopt;
}

Vec2 screenSize() {
  return {static_cast<float>(GameEnv::instance->実際の画面width),
          static_cast<float>(GameEnv::instance->実際の画面height)};
}

}  // namespace

QuorbelNendAdBanner::QuorbelNendAdBanner() {
  adjustSize = true;
  background.a = 0;
}

void QuorbelNendAdBanner::create() {
  log::info(parameterText(kMask));
  SpotBanner::create();
}

// The spot is converted first, so a Fault leaves the old account in place. The assignment replaces
// the whole account, not just its Android part.
void QuorbelNendAdBanner::setAccountAndroid(const std::string& apikey, const std::string& spotid) {
  const int spot = requireInteger(spotid, "spotid");
  account = {.android = {apikey, spot}};
}

void QuorbelNendAdBanner::setAccountIOS(const std::string& apikey, const std::string& spotid) {
  const int spot = requireInteger(spotid, "spotid");
  account = {.iOS = {apikey, spot}};
}

void QuorbelNendAdBanner::setSize(const std::string& s) {
  if (s == BannerAttach::ADTYPE_320x50) size = BannerSize::SIZE_320x50;
  if (s == BannerAttach::ADTYPE_300x250) size = BannerSize::SIZE_300x250;
}

void QuorbelNendAdBanner::setGravity(const std::string& positionY) {
  gravity = {kCentreHorizontal, positionY == BannerAttach::TOP      ? kTop
                                : positionY == BannerAttach::BOTTOM ? kBottom
                                                                    : kCentreVertical};
}

void BannerFrame::settype(const std::string& s) {
  // A refused type leaves the earlier one standing, which is empty on a new frame.
  if (!referenceBox(s)) return log::info(logName_ + " 不正なサイズ指定");
  広告タイプ = s;
}

void BannerFrame::setposition_広告位置を指定できる様に頑張ったが諦めた関数(const std::string& a, int m) {
  アンカー = a;
  const bool fromTop = a == BannerAttach::TOP || (a != BannerAttach::BOTTOM && m >= 0);
  マージンtop = fromTop ? m : 0;
  マージンbottom = fromTop ? 0 : m;
}

void NendBannerAttach::build_広告位置を指定できる様に頑張ったが諦めた関数() {
  // Pixels are divided by the density before scaling: a screen 1080 wide at density 3 gives 1080 /
  // 3 / 640 = 0.5625, so a margin of 32 becomes 18.
  const float ratio = screenSize().x / GameEnv::get画面密度() / kReferenceWidth;
  buildWithMargins(ratio * マージンtop, ratio * マージンbottom);
}

void NendBannerAttach::buildWithMargins(float top, float bottom) {
  // Adding the component creates no banner yet, because its onCreate is empty; makebanner does
  // that once all settings are in.
  nend = &object().add<QuorbelNendAdBanner>();
  nend->setAccountAndroid(plist["apikey"], plist["spotid"]);
  nend->setautomaticDisplay(false);
  nend->setadjustSize(true);
  nend->setoutputLog(true);
  nend->setSize(広告タイプ);
  nend->setMargin(0, top, 0, bottom);
  nend->setGravity(アンカー);

  // Subscribed before makebanner, so an event during creation already finds its handler.
  nend->events.loaded.subscribe(OnFinishLoadBannerAd);
  nend->events.received.subscribe(OnReceiveBannerAd);
  nend->events.failedToReceive.subscribe(OnFailToReceiveBannerAd);
  nend->events.clicked.subscribe(OnClickBannerAd);
  nend->events.backOnScreen.subscribe(OnDismissScreen);

  nend->makebanner();
  // Halving the reference box gives the nominal height: 100 becomes 50 for banner320x50.
  if (const auto box = referenceBox(広告タイプ)) 広告高さ = static_cast<int>(box->y) / 2;
}

void NendBannerAttach::OnFinishLoadBannerAd() { log::info("NEND バナー広告のロードが完了しました。"); }

void NendBannerAttach::OnClickBannerAd() { log::info("NEND バナー広告がクリックされました。"); }

void NendBannerAttach::OnReceiveBannerAd() { log::info("NEND バナー広告の受信に成功しました。"); }

void NendBannerAttach::OnFailToReceiveBannerAd(const std::string& message) {
  log::info("NEND バナー広告の受信に失敗しました。エラーメッセージ: " + message);
}

void NendBannerAttach::OnDismissScreen() { log::info("NEND バナー広告が画面上に復帰しました。"); }

void WebBannerAttach::buildPlaced(bool withMargins) {
  webview = &object().add<WebviewWithEasyMargin>();
  webview->init();
  const auto reference = referenceBox(広告タイプ);
  // Without a known type the view exists but gets no place and no address.
  if (!reference) return;
  placeView(*reference, withMargins);
  url = Util::replaceUrl(Constans::ゲームURL() + 広告バナーPHP, Util::appPlaceholders({{"param", plist["param"]}}));
  log::info("ADWEBVIEW URL=" + url);
}

void WebBannerAttach::placeView(Vec2 reference, bool withMargins) {
  const Vec2 screen = screenSize();
  // On a landscape screen of 1920 by 1080 the shorter side gives 1080 / 640 = 1.6875, where the
  // width would give 3. The two agree on a portrait screen.
  const float ratio = (withMargins ? screen.x : std::min(screen.x, screen.y)) / kReferenceWidth;
  const Vec2 box = reference * ratio;
  const float topGap = withMargins ? ratio * マージンtop : 0, bottomGap = withMargins ? ratio * マージンbottom : 0;

  const float side = (screen.x - box.x) / 2;
  // What is added at one edge is taken from the other, so the gaps move the box without changing
  // its height.
  float top = (screen.y - box.y) / 2 + topGap - bottomGap;
  float bottom = (screen.y - box.y) / 2 + bottomGap - topGap;
  if (アンカー == BannerAttach::TOP) {
    top = topGap;
    // The height is cut to whole pixels: at ratio 1.6875 a box of 168.75 counts as 168, so a
    // screen 1920 high with no gap gets a bottom margin of 1752.
    bottom = screen.y - std::trunc(box.y) - topGap;
  } else if (アンカー == BannerAttach::BOTTOM) {
    top = screen.y - std::trunc(box.y) - bottomGap;
    bottom = bottomGap;
  }

  std::string line = "WEBVIEW:\n";
  const auto add = [&](const char* name, float value) { line += fmt::format("{}={}\n", name, value); };
  add("画面幅", screen.x);
  add("画面高さ", screen.y);
  add("バナー幅at640x1136", reference.x);
  add("バナー高さat640x1136", reference.y);
  add("比率", ratio);
  add("バナー幅atネイティブ", box.x);
  add("バナー高さatネイティブ", box.y);
  if (withMargins) {
    add("マージンtopatネイティブ", topGap);
    add("マージンbottomネイティブ", bottomGap);
  }
  add("上", top);
  add("下", bottom);
  add("右", side);
  add("左", side);
  log::info(line);

  const auto wholeSide = static_cast<int>(side);
  webview->setMarginWith画面密度(wholeSide, static_cast<int>(top), wholeSide, static_cast<int>(bottom), 1);
}

}  // namespace com::quorbel::ad
