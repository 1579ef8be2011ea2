/*
 * Plays the game from launch to game over through drive::Driver and checks what a player would
 * see, plus the requests, opened links and log lines kept as events. Each test builds a Driver,
 * some with changed settings or components, taps objects by name and then reads the situation, the
 * state or texts(). The first two tests share playFromLaunch, so the same walk runs once with
 * default options and once over a loopback HTTP server. The others start from one altered
 * condition, such as unusable settings or another title or selection component.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <mutex>

#include "flow/hint.h"
#include "flow/select.h"
#include "tests/support/loopback_server.h"
#include "tests/support/trial.h"

namespace {

using Kind = drive::Event::Kind;
using support::tapThrough;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One continuous walk in which each step relies on the one before, so steps cannot be moved
// freely. A failed ASSERT_EQ leaves only this function, and the calling test then carries on with
// its own checks.
void playFromLaunch(drive::Driver& game) {
  game.settle();
  ASSERT_EQ(game.situation().screen, "Title");
  EXPECT_EQ(game.engine().targetFrameRate(), 24);
  // The value tells the two answers apart: after NO it must still be 5, after YES the whole state
  // must be empty.
  game.set("最終クリア", "5");

  tapThrough(game, {"newgame", "NO", "continue"});
  EXPECT_EQ(game.situation().scene, "st0");
  EXPECT_EQ(game.state()["最終クリア"], "5");
  tapThrough(game, {"HELPボタン", "ホームボタンinメニュー", "newgame", "YES"});
  EXPECT_EQ(game.situation().scene, "st0");
  EXPECT_THAT(game.state(), IsEmpty());

  // Goes back out of the selection and the menu and in again before looking. The state was just
  // wiped, so st1 is the only stage on offer.
  tapThrough(game,
             {"HELPボタン", "selectinメニュー", "戻る", "閉じるボタンinメニュー", "HELPボタン", "selectinメニュー"});
  EXPECT_THAT(game.situation().tappable, testing::UnorderedElementsAre("st1", "戻る"));
  // Hints open in order. Button 3 asks for hints 1 and 2, button 2 asks for hint 1, and only
  // tapping 1, 2 and 3 in turn shows the third text.
  tapThrough(game, {"st1", "HELPTESTボタン", "ヒントボタン3"});
  EXPECT_EQ(game.object("ヒントテキスト").text, "ヒント1及び、ヒント2を開放してください");
  tapThrough(game, {"ヒントボタン2"});
  EXPECT_EQ(game.object("ヒントテキスト").text, "ヒント1を開放してください");
  tapThrough(game, {"ヒントボタン", "ヒントボタン2", "ヒントボタン3"});
  EXPECT_EQ(game.object("ヒントテキスト").text, hint::getヒント3("2001"));

  // No hint button is tapped after the relaunch, so the text of hint 1 can only appear if its
  // opening was remembered.
  game.relaunch();
  tapThrough(game, {"continue", "HELPボタン", "selectinメニュー", "st1", "HELPTESTボタン"});
  EXPECT_EQ(game.object("ヒントテキスト").text, hint::getヒント1("2001"));
  // The check above compares with the same lookup the game uses, so it would also hold if both
  // gave the fallback. This rules that out.
  EXPECT_NE(hint::getヒント1("2001"), hint::kFallback);
  tapThrough(game, {"閉じるボタンinヒント", "透明_ex01_3", "透明_ゲームオーバー_1", "リトライ_2"});
  EXPECT_THAT(game.texts(Kind::Error), IsEmpty());
}

TEST(Launch, PlaysOnTheBundledStandIn) {
  drive::Driver game;
  playFromLaunch(game);
}

TEST(Launch, PlaysAgainstARealServer) {
  // The server runs its handler on its own threads, so the set needs a lock. Being a sorted set,
  // it also drops repeats and makes the order of arrival irrelevant.
  std::mutex mutex;
  std::set<std::string> requests;
  const support::LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    requests.insert(request.target);
    response.body = support::hostedAnswer(request.path);
  });
  drive::Driver game({.server = server.address()});
  playFromLaunch(game);

  // The id is not known beforehand, so it is read back after the walk and its shape checked before
  // it goes into the expected addresses.
  const std::string app = "?os=android&version=100&aid=10047", id = std::get<std::string>(*game.pref("uuid"));
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  // The server is still running here and could still insert, so reading takes the lock too.
  const std::scoped_lock lock(mutex);
  // Sorted as text, c.php comes before h.php, i.php and stage.php. The last one carries stage 1
  // because the walk ends with a game over in st1.
  EXPECT_THAT(requests,
              ElementsAre("/tavirello/c.php" + app, "/tavirello/h.php" + app, "/tavirello/i.php" + app + "&u=" + id,
                          "/tavirello/stage.php" + app + "&u=" + id + "&last_clear_stage=1"));
}

TEST(Launch, StaysOnTheFirstSceneWithoutUsableSettings) {
  // The first document does not parse. The second is well-formed, but its asp has no rate.
  for (const char* document : {"not XML", R"(<a><waku name="フッター"><asp name="nend"/></waku></a>)"}) {
    drive::Driver game({.settingsDocument = document});
    game.settle();
    // The extra frames show that the scene stays where it is and that no request follows the two
    // counted below.
    game.step(100);
    EXPECT_EQ(game.situation().scene, "boot");
    EXPECT_TRUE(game.object("よみこみ失敗").shown) << document;
    EXPECT_FALSE(game.object("よみこみ中").shown) << document;
    EXPECT_THAT(game.texts(Kind::Error), ElementsAre(testing::StartsWith("GAMEENV失敗")));
    EXPECT_THAT(game.texts(Kind::Warning), ElementsAre(HasSubstr("/tavirello/c.php")));
    EXPECT_EQ(game.texts(Kind::Request).size(), 2u);
  }
}

TEST(Launch, GoesOnWithoutAFrameThatCannotBeBuiltButWithAllTheOthers) {
  // The spotid "x" of the first frame is not a number, so that frame fails alone and is named in
  // the single error. The interstitial after it must still be built.
  drive::Driver game({.settingsDocument = R"(<a><conf name="adenable" value="on"/>
      <waku name="フッター" type="banner320x50"><asp name="nend" rate="100"><param name="spotid" value="x"/></asp></waku>
      <waku name="起動後インターステシャル" type="interstitial">
        <asp name="nend" rate="100"><param name="spotid" value="14"/></asp></waku>
      </a>)"});
  tapThrough(game, {"continue", "HELPボタン", "閉じるボタンinメニュー"});
  EXPECT_EQ(game.situation().scene, "st0");
  EXPECT_THAT(game.texts(Kind::Error), ElementsAre(HasSubstr("フッター")));
  EXPECT_THAT(game.texts(Kind::Info), testing::Not(Contains("ローディングに失敗した。アプリを起動しません。")));
  // Coming back from a pause brings up the interstitial, which proves that the second frame works.
  game.pause();
  game.resume();
  game.settle();
  EXPECT_TRUE(game.canTap("広告を閉じる"));
  game.load("title");
  game.settle();
  const auto requests = game.texts(Kind::Request);
  // The title is visited twice, yet the settings are fetched once per launch.
  EXPECT_EQ(std::ranges::count_if(requests, [](const std::string& url) { return url.find("/c.php") != url.npos; }), 1);
}

TEST(Title, OpensItsLinksAndShowsTheOwnAppsOncePerLaunch) {
  drive::Driver game({.settingsDocument = R"(<a><conf name="自社広告表示" value="yes"/></a>)"});
  tapThrough(game, {"自社広告閉じる", "しゅらべるアプリ", "しゅらべるライン", "しゅらべるTwitter"});
  const platform::BuildSettings& links = game.engine().settings();
  // ElementsAre also checks the order, so each button must open its own link.
  EXPECT_THAT(game.texts(Kind::Open), ElementsAre(links.storeLink, links.messagingLink, links.socialLink));
  game.load("title");
  game.settle();
  EXPECT_FALSE(game.canTap("自社広告閉じる"));
  EXPECT_THAT(game.texts(Kind::Info), Contains("すでに表示済み"));
}

TEST(Title, TheSecondOneOpensSelectAndStartsWithoutAWipe) {
  // On this title newgame leads straight to st0 without asking, and the stored record survives it.
  drive::Driver game(support::withTrial("title2"));
  tapThrough(game, {"select", "戻る"});
  game.set("最終クリア", "5");
  tapThrough(game, {"newgame"});
  EXPECT_EQ(game.situation().scene, "st0");
  EXPECT_EQ(game.state()["最終クリア"], "5");
}

TEST(Select, IsReadyAtOnceAndOpensOnlyOnceForTwoClicksWithinAFrame) {
  drive::Driver game(support::withTrial());
  tapThrough(game, {"HELPボタン"});
  const platform::Vec2 button = game.object("selectinメニュー").rect.centre();
  // Press and release are sent with no frame in between, and touch then clicks the same spot
  // again. Had the selection opened twice, the single 戻る below would not lead back to the menu.
  game.engine().pointerDown(button);
  game.engine().pointerUp(button);
  game.touch(button);
  EXPECT_THAT(game.situation().tappable, testing::UnorderedElementsAre("st1", "戻る"));
  tapThrough(game, {"戻る"});
  EXPECT_TRUE(game.canTap("閉じるボタンinメニュー"));
}

TEST(Select, OpensUpToOnePastTheLastClearedStage) {
  const struct {
    const char *key, *value;
    bool second;
    int open, marked;
  } cases[] = {{"最終クリア", "5", false, 6, 5},
               {"最終クリア", "15", false, 15, 15},
               {"最終クリア", "5", true, 1, 0},
               {"クリアステージ", "2", true, 3, 2}};
  for (const auto& each : cases) {
    drive::Options options = support::withTrial();
    // Registers select2 under the name "select", so the same scene content runs with the other
    // component.
    if (each.second) options.components["select"] = platform::makeComponent<flow::select2>;
    drive::Driver game(options);
    game.settle();
    game.set(each.key, each.value);
    tapThrough(game, {"HELPボタン", "selectinメニュー"});
    for (int stage = 1; stage <= (each.second ? 10 : 15); ++stage) {
      const std::string button = "st" + std::to_string(stage);
      EXPECT_EQ(game.canTap(button), stage <= each.open) << each.key << each.value << button;
      // Both 1 and 0.5 are exact in floating point, so plain equality is enough.
      EXPECT_EQ(SceneObject::Get(button).getアルファ(), stage <= each.open ? 1 : 0.5);
      EXPECT_EQ(game.object(button + "clear").shown, stage <= each.marked);
    }
  }
}

}  // namespace
