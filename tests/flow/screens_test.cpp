/*
 * Checks what advertisements do to a running stage, and whether the hint and dialogue texts fit
 * their panels. The Advertised fixture starts in the boot scene with settings that hold
 * advertisements and then moves to st42, because a stage opened directly gets no frames. Its tests
 * tap through the stage and change preferences or the SDK's conditions to steer the outcome. The
 * last test needs no advertisements and measures the texts with the engine's own font.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "ads/ad.h"
#include "ads/banners.h"
#include "flow/hint.h"
#include "framework/xml.h"
#include "platform/adsdk/conditions.h"
#include "platform/draw/font.h"
#include "platform/ui/controls.h"
#include "tests/support/trial.h"

namespace {

using Kind = drive::Event::Kind;
using support::tapThrough;
using testing::Contains;
using testing::IsEmpty;

drive::Options withEveryAdvertisement() {
  std::ostringstream document;
  document << std::ifstream(VELTRAN_SOURCES "/tests/content/server/settings-ads.xml").rdbuf();
  drive::Options options = support::withTrial("boot");
  options.settingsDocument = document.str();
  return options;
}

struct Advertised : testing::Test {
  // The first settle lets boot finish with the settings before the stage replaces it. The member
  // game is built before this body runs.
  Advertised() {
    game.settle();
    game.load("st42");
    game.settle();
  }

  drive::Driver game{withEveryAdvertisement()};
};

TEST_F(Advertised, AnInterstitialGreetsAReturnButNotTheOneAfterAVideo) {
  // Tells whether an interstitial is on screen after one pause and return.
  const auto comeBack = [&] {
    game.pause();
    game.resume();
    game.settle();
    return game.canTap("広告を閉じる");
  };
  ASSERT_TRUE(comeBack());
  tapThrough(game, {"広告を閉じる", "HELPTESTボタン", "ヒントボタン"});
  // The hint button has just played a video, so this return is spared. The one after it shows an
  // interstitial again, until adenable is switched off.
  EXPECT_FALSE(comeBack());
  EXPECT_TRUE(comeBack());
  tapThrough(game, {"広告を閉じる"});
  game.setPref("adenable", "off");
  EXPECT_FALSE(comeBack());
}

TEST_F(Advertised, EachScreenShowsItsOwnBannerAlone) {
  using namespace com::quorbel::ad;
  // Joins the names of all banners on show, so two at once give a text that matches no row of the
  // table. The cast throws if one of these frames is not a BannerFrame.
  const auto banners = [] {
    std::string shown;
    for (const char* name : {"フッター", "フッターアップ", "レクタングル"}) {
      if (dynamic_cast<BannerFrame&>(*Ad::getバナー(name)).表示中) shown += name;
    }
    return shown;
  };
  tapThrough(game, {"透明_key", "閉じるボタン"});
  // The first tap selects the item and the second opens its close-up, which is still open when the
  // table starts.
  game.item("z_itm_key");
  game.item("z_itm_key");
  // Every row continues from the one before. Closing the menu uncovers the close-up and gives
  // フッターアップ, and closing the close-up then gives フッター.
  for (const auto& [button, banner] : {std::pair{"HELPボタン", ""},
                                       {"閉じるボタンinメニュー", "フッターアップ"},
                                       {"閉じるボタン", "フッター"},
                                       {"透明_trap", "フッター"},
                                       {"透明_ゲームオーバー", "レクタングル"},
                                       {"リトライ_2", "フッター"},
                                       {"透明_clear", ""},
                                       {"ジョイント表示", "レクタングル"},
                                       {"selectinジョイント", ""}}) {
    tapThrough(game, {button});
    EXPECT_EQ(banners(), banner) << button;
  }
}

TEST_F(Advertised, AFailedVideoSaysSoAndCanBeTriedAgain) {
  platform::adsdk::conditions->playsFail = true;
  tapThrough(game, {"HELPTESTボタン", "ヒントボタン"});
  EXPECT_THAT(game.object("ヒントテキスト").text, testing::StartsWith("キャンセルされたか、動画再生でエラー"));
  // A failed video must leave the hint unopened, so nothing may be stored for it.
  EXPECT_EQ(game.pref("2001ヒント1"), std::nullopt);

  platform::adsdk::conditions->playsFail = false;
  tapThrough(game, {"ヒントボタン", "ヒントボタン"});
  EXPECT_EQ(game.object("ヒントテキスト").text, hint::getヒント1("2001"));
}

TEST_F(Advertised, TheIncentivePageNeverAnswersAndBlocksFurtherTries) {
  game.setPref("広告報酬AAA比率", "100");
  tapThrough(game, {"HELPTESTボタン", "ヒントボタン", "ヒントボタン"});
  // The first tap starts the page and the second is turned away, hence exactly one such line.
  EXPECT_THAT(game.texts(Kind::Info), Contains("AAA広告DEBUG 広告報酬実行中でキャンセル").Times(1));
  EXPECT_EQ(game.pref("2001ヒント1"), std::nullopt);
}

TEST_F(Advertised, AVideoThatOutlivesItsStageHarmsNothing) {
  tapThrough(game, {"HELPTESTボタン"});
  // tap does not wait for the game to settle as tapThrough does, so the stage is replaced while
  // the video is still under way.
  game.tap("ヒントボタン");
  game.load("st42");
  tapThrough(game, {"透明_key"});
  EXPECT_THAT(game.texts(Kind::Error), IsEmpty());
}

TEST(Words, EveryHintAndEveryLineOfDialogueFitsItsPanel) {
  drive::Driver game({.scene = "st0"});
  game.settle();
  platform::Font font(game.engine().resources());
  // Wraps the text at the label's width and compares the height of all lines with the box. Three
  // lines at size 20, for example, need 60 times kLineHeight.
  const auto expectFits = [&](const std::string& text, const std::string& label) {
    const platform::Rect box = game.object(label).rect;
    const float size = game.engine().findComponent<platform::Label>(label)->style().size;
    EXPECT_LE(font.wrap(text, size, box.w).size() * size * platform::Font::kLineHeight, box.h) << text;
  };

  const std::vector<std::string> names = hint::getヒントリスト().value();
  // The sum is 70, and it also keeps the loop below from passing on an empty list. The 30u makes
  // it unsigned like size().
  EXPECT_EQ(names.size(), 30u + 9 + 12 + 7 + 7 + 5);
  for (const std::string& name : names) {
    for (const auto level : {hint::getヒント1, hint::getヒント2, hint::getヒント3})
      expectFits(level(name), "ヒントテキスト");
  }

  pugi::xml_document dialogue;
  com::quorbel::parseXml(dialogue, game.engine().resources().file("Xml/advdata").value());
  // Selects every テキスト attribute at any depth. An empty result would let the loop pass without
  // checking a line, so it is ruled out first.
  const pugi::xpath_node_set lines = dialogue.select_nodes("//@テキスト");
  EXPECT_FALSE(lines.empty());
  for (const pugi::xpath_node& line : lines) expectFits(line.attribute().value(), "セリフテキスト");
}

}  // namespace
