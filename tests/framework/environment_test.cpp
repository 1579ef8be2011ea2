/*
 * Tests the framework layer on a bench without a real device: saved state, settings download,
 * object lookup, callbacks, canvas and tap effect. The fixture adds three components to
 * support::Environment, and loadEnvironment() brings GameEnv and its companions to life, so tests
 * can also check what happens before that call. Preferences outlive restart(), which is how saving
 * is proved. Requests, sounds, log lines and drawings are collected in plain lists that the tests
 * read back.
 */
#include "tests/support/environment.h"

#include "framework/game_canvas.h"
#include "framework/scene_object.h"
#include "framework/tap_effect.h"
#include "framework/xml_loader.h"
#include "platform/ui/screen.h"

namespace {

using namespace platform;
using namespace testing;
using namespace com::quorbel;
using adv::GameStat;
using adv::SceneObject;

// The number at the end is the slot, so slot 2 is stored under quorbeldata_2.
constexpr char kSaveKey[] = "quorbeldata_0";

class EnvironmentTest : public support::Environment {
 protected:
  EnvironmentTest()
      : Environment({{"GameCanvas", makeComponent<adv::GameCanvas>},
                     {"ParticleEmitter", makeComponent<ParticleEmitter>},
                     {"tapeffect", makeComponent<tapeffect>}}) {}

  void restart() {
    relaunch();
    loadEnvironment();
  }

  // Downloads the settings and tells which callbacks ran.
  std::string setUp(GameEnv::Callback alsoOnCompletion = [] {}) {
    std::string calls;
    // The name is noted before the extra callback runs, so a callback that throws yields "complete
    // error ". Both lambdas refer to locals and therefore have to run within the three frames
    // below.
    const auto complete = [&] {
      calls += "complete ";
      alsoOnCompletion();
    };
    GameEnv::setup(complete, [&] { calls += "error "; });
    step(3);
    return calls;
  }
};

TEST_F(EnvironmentTest, TheStateSurvivesARestartInItsOrder) {
  loadEnvironment();
  EXPECT_THAT(infos, Contains("読み込みできませんでした"));
  GameStat::set値("ステージ", "1");
  GameStat::set状態("gone", true);
  // ステージ exists already, so it takes the new value and keeps its first place, while the new keys
  // follow in the order given.
  GameStat::setAll({{"itm_key", "true"}, {"ステージ", "3"}, {"loud", "TRUE"}});
  GameStat::delete状態("gone");

  restart();
  EXPECT_EQ(GameStat::instance->ToString(), "ステージ[3]\nitm_key[true]\nloud[TRUE]\n");
  EXPECT_TRUE(GameStat::get状態("itm_key", false));
  // Only the exact text "true" counts as true. "TRUE" reads as false even with a default of true,
  // and the default is used only for a missing key.
  EXPECT_FALSE(GameStat::get状態("loud", true));
  EXPECT_TRUE(GameStat::get状態("gone", true));

  GameStat::allclear();
  restart();
  EXPECT_EQ(GameStat::get値("ステージ", "1"), "1");
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EnvironmentTest, AnUnreadableSaveIsSetAsideBeforeItIsReplaced) {
  // The first text is not Base64 at all, the second is but holds no readable save. Both must be
  // handled alike.
  for (const std::string unreadable : {"not Base64!", "AAEAAAD/////"}) {
    errors.clear();
    preferences.setString(kSaveKey, unreadable);
    restart();
    EXPECT_THAT(GameStat::entries(), IsEmpty());
    GameStat::set状態("flag", true);
    restart();
    EXPECT_TRUE(GameStat::get状態("flag"));
    EXPECT_EQ(preferences.getString("quorbeldata_0_unreadable"), unreadable);
    // One error for two restarts: the second one reads the fresh save without complaint, and the
    // old text remains under its own key.
    EXPECT_THAT(errors, SizeIs(1));
  }
}

TEST_F(EnvironmentTest, ASlotStoredAsTextIsOneWarningAndTheFirstSlot) {
  preferences.setInt("指定スロット", 2);
  restart();
  GameStat::set状態("second", true);
  EXPECT_TRUE(preferences.has("quorbeldata_2"));
  EXPECT_THAT(warnings, IsEmpty());

  // The slot has to be an integer. Stored as text it is ignored with one warning and slot 0 is
  // used, so what was saved in slot 2 is not seen.
  preferences.setString("指定スロット", "2");
  restart();
  EXPECT_FALSE(GameStat::get状態("second"));
  GameStat::set状態("first", true);
  EXPECT_TRUE(preferences.has(kSaveKey));
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("指定スロット")));
}

TEST(GameStatTest, EveryWriteFlushesOnceEvenWhenTheStoreRefusesIt) {
  struct FullStore : Preferences {
    // Refuses every write as a full store would, while save() counts how often a flush is asked
    // for.
    bool set(std::string, Value) override { return false; }
    void save() override { ++flushes; }
    int flushes = 0;
  } store;
  support::Bench::Shelf shelf;
  support::Bench::Server server;
  support::Bench::Speaker speaker;
  support::Bench::Machine machine;
  Engine engine({shelf, store, server, speaker, machine});
  engine.createObject("store").add<GameStat>();
  std::vector<std::string> lines;
  // Declared after lines, so it is destroyed first and never writes to a vector that is gone.
  const log::Sink sink([&](log::Level, std::string_view line) { lines.emplace_back(line); });

  GameStat::setAll({{"a", "1"}, {"b", "2"}});
  GameStat::set値("a", "1");
  GameStat::delete状態("absent");
  // The three calls make two flushes and two error lines, one for each refused write. The values
  // stay readable from memory.
  EXPECT_EQ(store.flushes, 2);
  EXPECT_EQ(GameStat::get値("b"), "2");
  EXPECT_THAT(lines, ElementsAre("セーブで例外発生", "セーブで例外発生"));
}

TEST_F(EnvironmentTest, ASecondEnvironmentLeavesStoreRegistryAndFramesAlive) {
  loadEnvironment();
  serve(support::fixture("../content/server/settings-ads.xml"));
  // Building the banner in the completion gives the test a live frame that the second environment
  // could destroy.
  setUp([] { ad::Ad::instance->バナー作成("フッター"); });
  GameStat::set値("ステージ", "4");
  const auto first = GameEnv::instance;

  loadEnvironment();
  GameEnv::シーン移動("other");
  // Scene changes take effect in the next frame, so the checks have to wait for one.
  step();
  EXPECT_EQ(GameEnv::instance, first);
  EXPECT_THAT(engine().all<GameEnv>(), SizeIs(1));
  EXPECT_TRUE(GameEnv::is設定完了());
  EXPECT_EQ(GameStat::get値("ステージ"), "4");
  EXPECT_TRUE(ad::Ad::getバナー("フッター"));
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EnvironmentTest, SettingsReachPreferencesAndRegistryBeforeTheCompletion) {
  loadEnvironment();
  // Entries are found at any depth and the later a wins, so it ends as 2. The conf without a value
  // is stored as an empty text, not left out.
  serve("<any><conf name='a' value='1'/><x><conf name='a' value='2'/></x><conf name='b'/><waku name='w'/></any>");
  // These checks run inside the completion, when preferences and registry are already filled but
  // is設定完了 is still false. Comparing calls afterwards proves that they ran.
  const std::string calls = setUp([&] {
    EXPECT_EQ(preferences.getString("a"), "2");
    EXPECT_EQ(preferences.getString("b", "absent"), "");
    EXPECT_THAT(ad::Ad::instance->ToString(), StartsWith("w("));
    EXPECT_FALSE(GameEnv::is設定完了());
  });
  EXPECT_EQ(calls, "complete ");
  EXPECT_TRUE(GameEnv::is設定完了());
  EXPECT_THAT(server.requests, ElementsAre("https://server.test/tavirello/c.php?os=android&version=100&aid=10047"));
  EXPECT_EQ(engine().all<XmlLoader>().at(0)->getString("//x/conf/@value"), "2");
}

TEST_F(EnvironmentTest, AnAnswerThatIsNoDocumentEndsInTheErrorCallback) {
  // Without a GameEnv neither callback runs, and the only sign is the error line.
  EXPECT_EQ(setUp(), "");
  EXPECT_THAT(errors, ElementsAre("GameEnvがシーンに存在しない状況でセットアップが行われました"));

  loadEnvironment();
  const std::string url = "https://server.test/tavirello/c.php?os=android&version=100&aid=10047";
  // The answers range from none at all to a correctly encrypted document with broken XML. Each
  // must end in the error callback alone.
  for (const std::string& body : {std::string(), std::string("<html>404</html>"), std::string("AAAA"),
                                  std::string(128, 'A'), Crypt::Encrypt("<a><b></a>")}) {
    errors.clear();
    infos.clear();
    server.answers["/tavirello/c.php"] = body;
    EXPECT_EQ(setUp(), "error ") << body;
    EXPECT_THAT(errors, ElementsAre("GAMEENV失敗"));
    // Each line tells one thing, and the address stands apart from what the server said and from what went wrong.
    EXPECT_THAT(infos, Each(Not(IsEmpty()))) << body;
    EXPECT_THAT(infos, Contains(url + ": " + (body.empty() ? "(no answer)" : body))) << body;
    // back() on an empty vector is undefined, so the test stops here if nothing was logged.
    ASSERT_THAT(infos, Not(IsEmpty()));
    EXPECT_THAT(infos.back(), StartsWith(url + ": ")) << body;
    // The last line gives the reason for the failure, so it must differ from the one that repeats
    // the body.
    EXPECT_NE(infos.back(), url + ": " + body);
  }
  EXPECT_FALSE(GameEnv::is設定完了());
}

TEST_F(EnvironmentTest, AFailureInsideTheCompletionKeepsWhatWasDone) {
  loadEnvironment();
  // Four ways to break a frame: a missing rate, a rate that is no number, a margin with a unit and
  // a name used twice.
  for (const std::string frames : {"<waku><asp/></waku>", "<waku><asp rate='half'/></waku>", "<waku margin='1px'/>",
                                   "<waku name='a'/><waku name='a'/>"}) {
    errors.clear();
    // Emptied in every round, so the "yes" below must come from this round's document. It was
    // stored before the frame failed and is not undone.
    preferences.setString("kept", "");
    serve("<r><conf name='kept' value='yes'/>" + frames + "</r>");
    EXPECT_EQ(setUp(), "error ") << frames;
    EXPECT_THAT(errors, ElementsAre(StartsWith("GAMEENV失敗=")));
    EXPECT_EQ(preferences.getString("kept"), "yes");
  }

  serve("<r/>");
  // The completion did run, but a fault inside it still leads to the error callback and leaves the
  // setup marked as not completed.
  EXPECT_EQ(setUp([] { throw Fault("oops"); }), "complete error ");
  EXPECT_EQ(errors.back(), "GAMEENV失敗=oops");
  EXPECT_FALSE(GameEnv::is設定完了());
}

TEST_F(EnvironmentTest, TheNameCacheHoldsUntilASceneGoesAndNeverHandsOutTheDead) {
  Object& older = engine().createObject("door");
  Object& newer = engine().createObject("door");
  older.add<SceneObject>();
  newer.add<SceneObject>();
  // Looks the name up once, switches that object off and looks again. A cached name still gives
  // older, while a fresh search skips inactive objects and gives newer.
  const auto foundWhileOlderIsOff = [&] {
    SceneObject::Find("door");
    older.setActive(false);
    const Object* found = &SceneObject::Get("door").object();
    older.setActive(true);
    return found;
  };
  // Without an environment nothing is cached. Once it is loaded the same steps give older.
  EXPECT_EQ(foundWhileOlderIsOff(), &newer);
  loadEnvironment();
  EXPECT_EQ(foundWhileOlderIsOff(), &older);

  older.setActive(false);
  // Adding a scene keeps the cache, so the inactive object is still returned. Removing one empties
  // it, and the next lookup searches afresh.
  GameEnv::シーン追加("other");
  EXPECT_EQ(&SceneObject::Get("door").object(), &older);
  GameEnv::シーン削除("other");
  EXPECT_EQ(&SceneObject::Get("door").object(), &newer);

  // With newer destroyed and older inactive nothing is left to find. Find then returns nothing,
  // while Get throws a fault that names the object.
  newer.destroy();
  EXPECT_FALSE(SceneObject::Find("door"));
  EXPECT_THAT([] { SceneObject::Get("door"); }, ThrowsMessage<Fault>(HasSubstr("door")));
}

TEST_F(EnvironmentTest, RaisesItsCallbacksAndPlaysSound) {
  shelf.files = {{"sounds/get.ogg", ""}, {"sounds/bath.ogg", ""}};
  // Makes no sound because the environment is not loaded yet, so "get" is heard once although it
  // is played twice.
  GameEnv::se再生("get");
  loadEnvironment();
  GameEnv::se再生("get");
  GameEnv::bgm再生("bath");
  GameEnv::bgm停止("bath");
  EXPECT_THAT(speaker.heard, ElementsAre("get", "music bath", "stop music bath"));

  std::string calls;
  GameEnv::instance->onアプリ一時停止 = [&] { calls += "pause "; };
  GameEnv::instance->onアプリ再開 = [&] { calls += "resume "; };
  // Records the active scene at the moment of the call. The empty name in the result shows that
  // the callback comes before the new scene takes over.
  GameEnv::instance->onシーン移動 = [&] { calls += "leave[" + engine().activeScene() + "]"; };
  engine().setPaused(true);
  engine().setPaused(false);
  GameEnv::シーン移動(1);
  step();
  EXPECT_EQ(calls, "pause resume leave[]");
  EXPECT_EQ(GameEnv::get現在のシーン番号(), 1);
}

TEST_F(EnvironmentTest, TheDeviceIdIsMadeOnce) {
  const std::string id = GameEnv::get固有ID();
  EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(GameEnv::get固有ID(), id);
  // The id is kept in the preferences, which is why the second call returns the same one.
  EXPECT_EQ(preferences.getString("uuid"), id);
}

TEST_F(EnvironmentTest, ACanvasLooksForTheCameraEveryFiveFrames) {
  const Canvas& canvas =
      *engine()
           .instantiate({.canvasOrder = 20, .components = {"GameCanvas"}, .fields = {{"縦横", "横"}}})
           .get<Canvas>();
  EXPECT_EQ(canvas.sortingOrder(), 20);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(canvas.referenceResolution(), (Vec2{1136, 640}));
  EXPECT_TRUE(canvas.followsHeight());

  // With one attempt every five frames, eleven frames hold three, at 1, 6 and 11, which matches
  // the three log lines. The camera is therefore not attached as soon as the environment is there,
  // but only at the next attempt.
  step(11);
  loadEnvironment();
  step(2);
  EXPECT_FALSE(canvas.camera);
  step();
  EXPECT_TRUE(canvas.camera);
  EXPECT_THAT(infos, Contains(StartsWith("GameEnvが見つかりませんでした")).Times(3));
}

TEST_F(EnvironmentTest, OnePressShowsOneParticleThatFadesAway) {
  shelf.pictures["Images/tap"] = solidSprite();
  // Two copies are made, yet a press may draw only one particle. The effect also has to survive
  // the scene change below.
  for (int copy = 0; copy < 2; ++copy) engine().instantiate({.components = {"ParticleEmitter", "tapeffect"}});
  touch({1, 1});
  loadEnvironment();
  GameEnv::シーン移動("other");
  step();
  EXPECT_THAT(drawList(), IsEmpty());

  engine().pointerDown({100, 200});
  step(3);
  ASSERT_THAT(drawList(), SizeIs(1));
  EXPECT_NEAR(drawList()[0].rect.centre().x, 100, 0.01);
  EXPECT_NEAR(drawList()[0].rect.centre().y, 200, 0.01);
  engine().pointerUp({100, 200});
  // Eight frames after the release the particle has faded, and an idle engine shows that no
  // animation is left running.
  step(8);
  EXPECT_THAT(drawList(), IsEmpty());
  EXPECT_TRUE(engine().idle());
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
