/*
 * Drives banners, the incentive page, interstitials and videos, and compares what reaches the
 * screen, the taps and the log. A typical test configures a frame, creates it by name, steps a few
 * frames for loading and then shows it. The shared conditions decide whether loading and playing
 * succeed, so they are set before the call they should affect. The full-screen tests run once per
 * network and watch whether a game button underneath can still be tapped.
 */
#include "ads/banners.h"
#include "platform/adsdk/cards.h"
#include "platform/ui/screen.h"
#include "tests/ads/advertising.h"

namespace {

using namespace platform;
using namespace testing;
using namespace com::quorbel;
using namespace com::quorbel::ad;
using adsdk::conditions;

using BannerTest = support::Advertising;

TEST_F(BannerTest, TheNetworksBannerShowsOnlyOnRequestAndInItsPlace) {
  // The screen is 640 by 1136 units and an advertisement unit covers two of them: 320x50 becomes
  // 640 by 100, so at the bottom y is 1136 - 100 = 1036. An anchor that is neither top nor bottom
  // centres the banner: (640 - 600) / 2 = 20 and (1136 - 500) / 2 = 318.
  const struct {
    const char *type, *anchor;
    Rect rect;
    int height;
  } cases[] = {{"banner320x50", "bottom", {0, 1036, 640, 100}, 50},
               {"banner320x50", "top", {0, 0, 640, 100}, 50},
               {"banner300x250", "anywhere", {20, 318, 600, 500}, 250}};
  for (const auto& [type, anchor, rect, height] : cases) {
    restart();
    configureFrame(type, "nend", anchor);
    Ad::instance->バナー作成("w");
    const auto banner = Ad::getバナー("w");
    EXPECT_EQ(banner->getheight(), height);
    step(2);
    EXPECT_FALSE(engine().find(adsdk::kBannerButton));
    banner->show();
    // A second show must not need a second hide: the single hide below has to remove the button.
    banner->show();
    ASSERT_TRUE(tap(adsdk::kBannerButton));
    EXPECT_EQ(screenRect(*engine().find(adsdk::kBannerButton)), rect);
    EXPECT_THAT(infos, Contains("NEND バナー広告がクリックされました。"));
    banner->hide();
    EXPECT_FALSE(engine().find(adsdk::kBannerButton));
  }
}

TEST_F(BannerTest, ABannerWithoutAnAdvertisementStaysAway) {
  // Set before the banner is created, so that its very first load fails.
  conditions->loadsFail = true;
  configureFrame("banner320x50", "nend");
  Ad::instance->バナー作成("w");
  Ad::getバナー("w")->show();
  step(2);
  EXPECT_FALSE(engine().find(adsdk::kBannerButton));
  EXPECT_THAT(infos.back(), StartsWith("NEND バナー広告の受信に失敗しました。エラーメッセージ: "));
}

TEST_F(BannerTest, TheWebBannerComputesItsMarginsAndLoadsNothing) {
  // At a width of 540 a 320x50 banner is 540 * 100 / 640 = 84 pixels high, which puts the top
  // margin at 960 - 84 = 876. On the wide screen it keeps the width of 540, so (960 - 540) / 2 =
  // 210 remains on either side and 540 - 84 = 456 below.
  const struct {
    int width, height;
    const char *type, *anchor, *margins;
  } cases[] = {{540, 960, "banner320x50", "bottom", "l=0/t=876/r=0/b=0"},
               {540, 960, "banner300x250", "top", "l=16/t=0/r=16/b=539"},
               {540, 960, "banner300x250", "center", "l=16/t=269/r=16/b=269"},
               {960, 540, "banner320x50", "top", "l=210/t=0/r=210/b=456"}};
  for (const auto& [width, height, type, anchor, margins] : cases) {
    machine.metrics = {width, height};
    restart();
    configureFrame(type, "house", anchor);
    Ad::instance->バナー作成("w");
    EXPECT_THAT(infos, Contains("WebviewWithEasyMargin: webview " + std::string(margins) + "/画面密度=1"));
  }
  EXPECT_EQ(infos.back(),
            "ADWEBVIEW URL=https://server.test/tavirello/webview/banner.php?os=android&version=100&aid=10047&param=p");
  // The address is logged, but no request for it may reach the server.
  EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(BannerTest, TheAlternativeBuildKeepsAMarginFromTheAnchor) {
  const auto build = [&](auto& banner, const char* anchor, int margin) {
    banner.setparam("spotid", "7");
    banner.settype("banner320x50");
    banner.setposition_広告位置を指定できる様に頑張ったが諦めた関数(anchor, margin);
    banner.build_広告位置を指定できる様に頑張ったが諦めた関数();
  };
  // One of the 640 layout units is 2 pixels here, so a margin of 30 becomes 60 and the banner is
  // 200 high: 2272 - 200 - 60 = 2012. In the centre, -30 moves it down from 1036 to 1096.
  machine.metrics = {.widthPixels = 1280, .heightPixels = 2272, .density = 4};
  restart();
  build(engine().createObject("").add<WebBannerAttach>(), "bottom", 30);
  build(engine().createObject("").add<WebBannerAttach>(), "center", -30);
  EXPECT_THAT(infos, AllOf(Contains(HasSubstr("l=0/t=2012/r=0/b=60")), Contains(HasSubstr("l=0/t=1096/r=0/b=976"))));

  auto& native = engine().createObject("").add<NendBannerAttach>();
  build(native, "top", 30);
  native.show();
  step();
  // The native banner is measured in layout units, so its margin stays 30.
  EXPECT_EQ(screenRect(*engine().find(adsdk::kBannerButton)).y, 30);
}

using WebviewTest = support::Advertising;

TEST_F(WebviewTest, MarginsCoverARectangle) {
  Object& placeholder = engine().instantiate({.rect = {60, 236, 520, 700}});
  auto& view = placeholder.add<WebviewWithEasyMargin>();
  // The right margin is 640 - 60 - 520 = 60 and the bottom one 1136 - 236 - 700 = 200. The last
  // argument is the size to scale to, so doubling it below doubles all four margins.
  view.setMarginByRect(placeholder, {640, 1136}, {640, 1136});
  EXPECT_EQ(infos.back(), "WebviewWithEasyMargin: webview l=60/t=236/r=60/b=200");
  view.setMarginByRect(placeholder, {640, 1136}, {1280, 2272});
  EXPECT_EQ(infos.back(), "WebviewWithEasyMargin: webview l=120/t=472/r=120/b=400");
}

TEST_F(WebviewTest, TheIncentivePageAnswersItsTwoMessages) {
  configure("<waku name='インセンティブ広告'><asp rate='100'><param name='url' value='https://a.test/'/></asp></waku>");
  Ad::instance->インセンティブ広告作成();
  const auto page = Ad::getインセンティブ広告();
  EXPECT_EQ(infos.back(), "ADINCENTIVE URL=https://a.test/");
  std::vector<bool> skips;
  page->setOnFinish([&](bool skiped) { skips.push_back(skiped); });
  page->show();
  // The page appears on the twelfth frame after show, so eleven frames must leave it hidden.
  step(11);
  EXPECT_FALSE(page->表示中);
  step();
  EXPECT_TRUE(page->表示中);

  // A click finishes with skiped false and a close with true, while the unknown message in between
  // reports nothing.
  for (const char* message : {"action=tovesaad_clicked", "hello", "action=tovesaad_close"}) {
    page->webview->CallFromJS(message);
  }
  // An empty callback must be harmless: the close that follows neither throws nor adds a third
  // entry to skips.
  page->setOnFinish({});
  page->webview->CallFromJS("action=tovesaad_close");
  EXPECT_THAT(skips, ElementsAre(false, true));
  page->webview->CallOnError("lost");
  EXPECT_EQ(infos.back(), "CallOnError[lost]");
}

// Runs for each of the two networks, over a game whose one button fills the screen.
class FullScreenTest : public support::Advertising, public WithParamInterface<std::string> {
 protected:
  FullScreenTest() { engine().instantiate({.name = "game", .canvasOrder = 50, .tapArea = true, .button = true}); }

  // True if a tap at some point of the game's button would reach it, that is, if no advertisement
  // covers it completely.
  bool gameTakesTaps() { return pointReaching(*engine().find("game")).has_value(); }

  Handle<IMovieAttach> createVideo() {
    configureFrame("movie", GetParam());
    const auto video = Ad::instance->動画広告作成("w");
    // Loading happens in these two frames, before the callbacks exist, so a load that fails here
    // adds nothing to calls.
    step(2);
    video->setOnStart([this] { calls += "start "; });
    video->setOnFinish([this](bool skiped) { calls += skiped ? "skip " : "reward "; });
    video->setOnError([this] { calls += "error "; });
    // Setting an empty callback must not displace the one before it; the tests below still expect
    // "reward ".
    video->setOnFinish({});
    return video;
  }

  std::string calls;
};

TEST_P(FullScreenTest, AnInterstitialTakesAllTapsUntilClosedAndThenLoadsAgain) {
  configureFrame("interstitial", GetParam());
  const auto frame = Ad::instance->インターステシャル作成("w");
  // Shown before it has loaded, the interstitial does not open later by itself: three frames on,
  // the game still takes taps.
  frame->show();
  for (int round = 0; round < 2; ++round) {
    step(3);
    EXPECT_TRUE(gameTakesTaps());
    frame->show();
    // The repeated show must not stack a second advertisement, since one tap on the close button
    // has to free the game.
    frame->show();
    step(3);
    EXPECT_FALSE(gameTakesTaps());
    EXPECT_TRUE(engine().idle());
    ASSERT_TRUE(tap(adsdk::kCloseButton));
  }

  step(2);
  // By now the interstitial has loaded again, so it is the playing that fails, and the game must
  // not stay covered.
  conditions->playsFail = true;
  frame->show();
  step(2);
  EXPECT_TRUE(gameTakesTaps());
}

TEST_P(FullScreenTest, ThreeVideosInARowEachRewardAfterThreeSeconds) {
  const auto video = createVideo();
  for (int level = 1; level <= 3; ++level) {
    calls.clear();
    video->show();
    EXPECT_FALSE(gameTakesTaps());
    // At 24 frames a second, 72 frames are three seconds. The countdown still reads 1 and no
    // reward has come; it arrives within the next two frames.
    step(72);
    EXPECT_EQ(calls, "start ");
    EXPECT_EQ(engine().all<Label>().at(0)->text(), "1");
    step(2);
    EXPECT_EQ(calls, "start reward ");
    EXPECT_TRUE(gameTakesTaps());
    EXPECT_TRUE(engine().idle());
  }
}

TEST_P(FullScreenTest, AVideoThatFailsOrIsQuitEarnsNothingAndTheNextOnePlays) {
  const auto video = createVideo();
  // In turn these add "error ", then "start " without any finish for the video that is quit, then
  // "start reward ". The 80 frames outlast a whole video, so a late reward would show up in calls.
  for (const adsdk::Conditions& each : {adsdk::Conditions{.playsFail = true}, {.videosAreQuit = true}, {}}) {
    *conditions = each;
    video->show();
    step(80);
    EXPECT_TRUE(gameTakesTaps());
  }
  EXPECT_EQ(calls, "error start start reward ");
}

TEST_P(FullScreenTest, WithoutAVideoTheErrorComesAtOnce) {
  conditions->loadsFail = true;
  createVideo()->show();
  // No frame has run since show, so this error comes from the call itself.
  EXPECT_EQ(calls, "error ");
  step(2);
  // Only the second network tries again, and so fails again.
  EXPECT_EQ(calls, GetParam() == "nend" ? "error error " : "error ");
}

INSTANTIATE_TEST_SUITE_P(Networks, FullScreenTest, Values("nend", "iron"), [](const auto& info) { return info.param; });

using MediationTest = support::Advertising;

TEST_F(MediationTest, IsSetUpOncePerClassAndItsVideoWaitsInTheBackground) {
  configure(R"(<r><waku name="a" type="movie"><asp name="iron" rate="100"><param name="spotid" value="1"/></asp></waku>
      <waku name="b" type="movie"><asp name="iron" rate="100"><param name="spotid" value="1"/></asp></waku></r>)");
  const auto first = Ad::instance->動画広告作成("a"), second = Ad::instance->動画広告作成("b");
  EXPECT_EQ(infos.back(), "Ironのセットアップはすでに行われています。buildはキャンセルされました");
  int rewards = 0;
  // The callback is set on the second video but the first is shown: both frames share one set-up,
  // so the finish must still arrive, and just once.
  second->setOnFinish([&](bool) { ++rewards; });
  step();
  first->show();
  engine().setPaused(true);
  // A hundred frames would be enough for a whole video, so no reward here means that its clock
  // stands still during the pause.
  step(100);
  EXPECT_EQ(rewards, 0);
  engine().setPaused(false);
  step(75);
  EXPECT_EQ(rewards, 1);
}

}  // namespace
