/*
 * Checks the behaviour stages get from gamebase: game over, clear record, close-ups, dialogue, the
 * menu's bug report, the debug panel and the shared items. The StageBase fixture opens st42
 * directly and settles it. Tests act through taps where a player could, and call gamebase through
 * base() where a single step is meant. The last test builds its own drivers, since it compares a
 * directly opened stage with one that gets no usable settings.
 */
#include <gmock/gmock.h>

#include "ads/ad.h"
#include "flow/common_items.h"
#include "tests/support/trial.h"

namespace {

using Kind = drive::Event::Kind;
using support::tapThrough;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

struct StageBase : testing::Test {
  StageBase() { game.settle(); }
  // Looks the component up on every call, because loading a scene replaces it. A gamebase must
  // exist, since front() on an empty list is undefined.
  gamebase& base() { return *game.engine().all<gamebase>().front(); }
  std::string line() { return game.object("セリフテキスト").text; }

  drive::Driver game{support::withTrial()};
};

TEST_F(StageBase, AGameOverIsReportedButIsNoClearAndRetryReloadsTheSameStage) {
  tapThrough(game, {"透明_trap", "透明_ゲームオーバー"});
  EXPECT_EQ(game.situation().screen, "ジョイントview_2");
  // The report carries the stage number after a game over too, while the record in the state stays
  // unset.
  EXPECT_THAT(game.texts(Kind::Request), Contains(EndsWith("&last_clear_stage=42")));
  EXPECT_FALSE(game.state().contains("最終クリア"));

  tapThrough(game, {"リトライ_2"});
  EXPECT_EQ(game.situation().scene, "st42");
  EXPECT_TRUE(game.canTap("透明_trap"));
  EXPECT_THAT(game.texts(Kind::Error), IsEmpty());
}

TEST_F(StageBase, TheClearRecordOnlyEverRises) {
  // The stage is 42, so 5 rises to 42 and 50 stays. A record that is no number counts as none and
  // is replaced.
  for (const auto& [before, after] : {std::pair{"5", "42"}, {"50", "50"}, {"rubbish", "42"}}) {
    game.set("最終クリア", before);
    base().クリア記録();
    EXPECT_EQ(game.state()["最終クリア"], after);
  }
  EXPECT_THAT(game.texts(Kind::Info), Contains("hhoyuji=42/saigo=5"));
}

TEST_F(StageBase, TheScreenBetweenStagesComesAfterTheSetWaitHoweverOftenItIsTapped) {
  game.setPref("ジョイント待ち", "3");
  tapThrough(game, {"透明_clear"});
  game.tap("ジョイント表示");
  // After these frames and the two taps the waiting view still stands, and one more step ends it.
  // Had the second tap started the wait afresh, that step would change nothing.
  game.step(70);
  game.tap("ジョイント表示");
  EXPECT_EQ(game.situation().screen, "ジョイント待ちview");
  game.step();
  EXPECT_EQ(game.situation().screen, "ジョイントview");
  EXPECT_EQ(game.object("場所テキスト").text, "42");
  game.step(24);
  // An idle engine shows that the second tap left no other wait running.
  EXPECT_TRUE(game.engine().idle());
}

TEST_F(StageBase, TappingTheSelectedItemAgainShowsItOnceHoweverOften) {
  tapThrough(game, {"透明_key", "閉じるボタン", "透明_lock"});
  // The item opens on top of lock_pad. Closing it once must lead back to lock_pad, which fails if
  // the repeated taps had stacked it several times.
  for (int taps = 0; taps < 4; ++taps) game.item("z_itm_key");
  EXPECT_EQ(game.situation().closeup, "z_itm_key");
  tapThrough(game, {"閉じるボタン"});
  EXPECT_EQ(game.situation().closeup, "lock_pad");
  tapThrough(game, {"閉じるボタン"});
  EXPECT_EQ(game.situation().closeup, "");
  EXPECT_FALSE(game.canTap("閉じるボタン"));
}

TEST_F(StageBase, TheCloseButtonKeepsTheSetDistanceFromTheBanner) {
  // Measured without the preference, as the reference. The scene is then loaded again so that the
  // new distance takes effect, which lowers y by 10, give or take 1.
  const float before = game.object("閉じるボタン").rect.y;
  game.setPref("広告とボタンの余白", "10");
  game.load("st42");
  game.settle();
  EXPECT_NEAR(game.object("閉じるボタン").rect.y, before - 10, 1);
}

TEST_F(StageBase, DialogueIsTypedByCharactersAndANewLineStopsTheOneBefore) {
  game.tap("透明_talk");
  game.step(4);
  // Four frames give four whole characters. Each takes three bytes in UTF-8, so counting bytes
  // would cut the text inside a character.
  EXPECT_EQ(line(), "いちばん");
  EXPECT_THAT(game.situation().tappable, ElementsAre("セリフ送りボタン"));

  tapThrough(game, {});
  base().セリフ閉じる();
  base().セリフセット("hall三行");
  game.settle();
  EXPECT_EQ(line(), "二つめ");
  tapThrough(game, {"セリフ送りボタン", "セリフ閉じるボタン"});
  EXPECT_FALSE(game.object("セリフ").shown);

  game.tap("透明_talk");
  // Moves on while the first line is still being typed. The settled text must hold the second line
  // alone, with no characters left over from the first.
  game.tap("セリフ送りボタン");
  game.settle();
  EXPECT_EQ(line(), "二つめ");
}

TEST_F(StageBase, OnlyClosingAShownLineBringsBackTheCloseButtonWithOrWithoutACloseUp) {
  // No line is shown yet, so this call must not bring up the close button.
  base().セリフ閉じる();
  EXPECT_FALSE(game.object("閉じるボタン").shown);
  tapThrough(game, {"透明_talk", "セリフ送りボタン", "セリフ送りボタン"});
  EXPECT_FALSE(game.object("閉じるボタン").shown);
  tapThrough(game, {"セリフ閉じるボタン"});
  EXPECT_EQ(game.situation().closeup, "");
  EXPECT_TRUE(game.object("閉じるボタン").shown);
}

TEST_F(StageBase, AnUnknownScriptShowsNothingAndAnEmptyOneCanBeClosed) {
  // The fault comes before the panel opens. An empty script, by contrast, logs an error and does
  // open the panel, which must then close and free the stage for taps.
  EXPECT_THROW(base().セリフセット("hall無い"), platform::Fault);
  EXPECT_FALSE(game.object("セリフ").shown);
  base().セリフセット("hall空");
  EXPECT_THAT(game.texts(Kind::Error), ElementsAre(testing::StartsWith("存在しないセリフを出力しようとしました/")));
  tapThrough(game, {"セリフ閉じるボタン", "透明_key"});
}

TEST_F(StageBase, TheBugReportAddressCannotAddAHeaderOrARecipient) {
  const std::string subject =
      "?subject=%E3%83%90%E3%82%B0%E5%A0%B1%E5%91%8A%5B%E3%83%B4%E3%82%A7%E3%83%AB%E3%83%88%E3%83%A9%E3%83%B3"
      "%3Aandroid%3A100%5D";
  tapThrough(game, {"HELPボタン"});
  // An empty address gives no recipient and a plain one passes unchanged. In the third only the
  // first @ stays: the comma becomes %2C, the next @ %40, the question mark %3F and the line break
  // %0D%0A, so all of it remains one recipient.
  for (const auto& [address, recipient] : {std::pair{"", ""},
                                           {"bugs@example.com", "bugs@example.com"},
                                           {"a@b.test,c@d.test?bcc=e\r\n", "a@b.test%2Cc%40d.test%3Fbcc%3De%0D%0A"}}) {
    game.setPref("バグ報告アドレス", address);
    game.tap("バグ報告ボタンinメニュー");
    EXPECT_EQ(game.texts(Kind::Open).back(), "mailto:" + (recipient + subject));
  }
}

TEST_F(StageBase, TheDebugPanelListsTheState) {
  // The button is not active by itself in this stage. The panel moves sideways, with x below 640
  // when open and above it when closed.
  SceneObject::Get("DEBUGボタン").setアクティブ(true);
  game.tap("DEBUGボタン");
  EXPECT_EQ(game.object("DEBUGフラグリスト").text, "ステージ[42]\n");
  EXPECT_LT(game.object("DEBUGフラグリスト").rect.x, 640);
  game.tap("DEBUGボタン");
  EXPECT_GT(game.object("DEBUGフラグリスト").rect.x, 640);
}

TEST_F(StageBase, TheDinerItemsWorkOnlyOnceBound) {
  game.tap("コイン");
  EXPECT_THAT(game.situation().items, IsEmpty());
  // Until this call ties the items to the stage, tapping the coin does nothing. Afterwards the
  // same tap adds the item, opens its close-up and stores the text "true".
  commonItems::instance->アイテム初期設定(base());
  game.tap("コイン");
  EXPECT_THAT(game.situation().items, ElementsAre("アップコイン"));
  EXPECT_EQ(game.situation().closeup, "アップコイン");
  EXPECT_EQ(game.state()["コイン_取得"], "true");
}

// Opened directly, a stage fetches the settings itself; what the first scene adds to them it goes without.
TEST(StageOpenedDirectly, GetsNoFramesFrameRateOrLaunchNoticeAndIsNotSetUpWithoutSettings) {
  {
    // The braces end this game before the next one is built, since game code is reached through
    // static calls such as Ad::getバナー that name no engine.
    drive::Driver game(support::withTrial());
    game.settle();
    EXPECT_EQ(game.state()["ステージ"], "42");
    EXPECT_NE(game.engine().targetFrameRate(), 24);
    EXPECT_FALSE(com::quorbel::ad::Ad::getバナー("フッター"));
    EXPECT_THAT(game.texts(Kind::Request), Not(Contains(HasSubstr("/i.php"))));
  }
  drive::Options broken = support::withTrial();
  broken.settingsDocument = "not XML";
  drive::Driver unset(broken);
  unset.settle();
  unset.step(100);
  EXPECT_THAT(unset.texts(Kind::Error), ElementsAre(StartsWith("GAMEENV失敗"), "初期化に失敗しました"));
  // The state has no ステージ entry because the stage's own setup never ran.
  EXPECT_FALSE(unset.state().contains("ステージ"));
}

}  // namespace
