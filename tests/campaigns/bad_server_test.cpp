/*
 * Plays the game against a loopback server whose answers are damaged, late or absent. Bad settings
 * may stop the game on the boot scene, but once past it the game must stay playable, with a
 * fallback text if hints are missing. The server's handlers run on other threads, so the flags
 * they share with a test are atomic.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "flow/hint.h"
#include "framework/crypt.h"
#include "tests/campaigns/campaign.h"
#include "tests/support/loopback_server.h"
#include "tests/support/trial.h"

namespace campaign {
namespace {

using support::hostedAnswer;

// From line noise to a well enciphered document in which a few bytes are wrong.
std::string rubbish(Dice& dice, const std::string& good) {
  // Kind 0 cuts the answer short, possibly to nothing. Kind 1 damages the enciphered text, and
  // kinds 2 and 3 damage the plain text and encipher it again, so that the errors get past the
  // cipher to the parser. The good text must not be empty, because below takes a remainder by its
  // size.
  const int kind = dice.below(4);
  if (kind == 0) return good.substr(0, dice.below(good.size()));
  std::string text = kind == 1 ? good : Crypt::Decrypt(good);
  // One to four bytes are overwritten; positions may repeat, so fewer may differ in the end.
  for (int left = 1 + dice.below(4); left > 0; --left) {
    text[dice.below(text.size())] = dice.oneIn(2) ? dice.among(std::string_view("-9x\"<> ")) : char(dice.below(256));
  }
  return kind == 1 ? text : Crypt::Encrypt(text);
}

TEST(BadServer, RubbishEndsOnTheFirstSceneOrInAPlayableGame) {
  int refused = 0, played = 0;
  for (int round = 0; round < size(20, 1'000); ++round) {
    Dice dice(round);
    std::string settings = hostedAnswer("/tavirello/c.php"), hints = hostedAnswer("/tavirello/h.php");
    {
      // The scope ends this driver before the game under test creates its own.
      const drive::Driver forTheCipher;
      // Half of the rounds keep good settings so that enough games get past the boot scene, while
      // the hints are damaged in every round.
      if (dice.oneIn(2)) settings = rubbish(dice, settings);
      hints = rubbish(dice, hints);
    }
    const support::LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
      // Rounds 0, 3, 6 and so on send the same kind of body with an error status.
      response.status = round % 3 == 0 ? 500 : 200;
      response.body = request.path.ends_with("c.php") ? settings : hints;
    });
    drive::Driver game({.server = server.address()});
    game.settle();
    if (game.situation().scene == "boot") {
      ++refused;
      continue;
    }
    game.load("st1");
    support::tapThrough(game, {"HELPTESTボタン", "ヒントボタン", "閉じるボタンinヒント", "移動_ex_01_左"});
    game.screen();
    ASSERT_EQ(game.situation().room, "ex_02") << "round " << round;
    ++played;
  }
  // Both outcomes must occur, or the campaign would have tested just one of them.
  EXPECT_GT(refused, 0);
  EXPECT_GT(played, 0);
}

// The server answers only after the frames have run, so a frame that waited for it would find it silent.
TEST(BadServer, TheGamePlaysOnWhileTheServerIsSilentOrDown) {
  std::atomic<bool> released = false, gaveUp = false;
  std::optional<support::LoopbackServer> server;
  server.emplace([&](const httplib::Request& request, httplib::Response& response) {
    if (request.path.ends_with("c.php")) response.body = hostedAnswer("/tavirello/c.php");
    // The request for hints is held until the test releases it. After at least ten seconds the
    // handler gives up, so a game that blocks on the request fails the test instead of hanging it.
    for (int waited = 0; request.path.ends_with("h.php") && !released && !gaveUp; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (waited == 10'000) gaveUp = true;
    }
  });
  drive::Driver game({.server = server->address()});
  game.settle();
  game.load("st1");
  game.step(100);
  game.tap("移動_ex_01_左");
  EXPECT_EQ(game.situation().room, "ex_02");
  // Proves that the hint request was still open while the player changed rooms.
  EXPECT_TRUE(game.engine().web().busy());
  EXPECT_FALSE(gaveUp);
  // Set before the server is destroyed, so that the waiting handler can return at once.
  released = true;
  server.reset();

  support::tapThrough(
      game, {"移動_ex_02_右", "透明_ex01_3", "透明_ゲームオーバー_1", "リトライ_2", "HELPTESTボタン", "ヒントボタン"});
  EXPECT_EQ(game.object("ヒントテキスト").text, hint::kFallback);
  EXPECT_THAT(game.texts(drive::Event::Kind::Error), testing::IsEmpty());
}

// The first screen waits for the settings while they may still come, and says that loading failed once they cannot.
TEST(BadServer, TheFirstScreenSaysSoWhenTheSettingsCannotBeHad) {
  const auto saysLoading = [](const drive::Driver& game) {
    return game.object("よみこみ中").shown && !game.object("よみこみ失敗").shown;
  };
  // Three of the answers claim success, so the body has to be judged as well as the status. The
  // explicit length of 10 keeps the zero byte inside the line noise.
  const struct {
    const char* what;
    int status;
    std::string body;
  } answers[] = {{"a server error", 500, "Internal Server Error"},
                 {"a web page", 200, "<!DOCTYPE html><html><body><h1>Not Found</h1></body></html>"},
                 {"line noise", 200, std::string("\x01\xff\0garbage", 10)},
                 {"nothing", 200, ""}};
  for (const auto& answer : answers) {
    std::atomic<bool> released = false;
    const support::LoopbackServer server([&](const httplib::Request&, httplib::Response& response) {
      while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      response.status = answer.status;
      response.body = answer.body;
    });
    drive::Driver game({.server = server.address()});
    // Two seconds pass with the answer held back, and the loading text must still be there.
    game.step(48);
    EXPECT_TRUE(saysLoading(game)) << answer.what;
    released = true;
    game.settle();
    // Another two seconds show that the failure text stays and that the error is not logged again.
    game.step(48);
    EXPECT_EQ(game.situation().scene, "boot") << answer.what;
    EXPECT_FALSE(saysLoading(game)) << answer.what;
    EXPECT_TRUE(game.object("よみこみ失敗").shown) << answer.what;
    EXPECT_THAT(game.texts(drive::Event::Kind::Error), testing::ElementsAre("GAMEENV失敗")) << answer.what;
  }

  std::string gone;
  {
    // The server is gone at the end of this scope, so nothing listens at the address that is kept.
    const support::LoopbackServer closed([](const httplib::Request&, httplib::Response&) {});
    gone = closed.address();
  }
  drive::Driver game({.server = gone});
  game.settle();
  EXPECT_EQ(game.situation().scene, "boot");
  EXPECT_FALSE(saysLoading(game));
  EXPECT_THAT(game.texts(drive::Event::Kind::Info),
              testing::Contains("ローディングに失敗した。アプリを起動しません。"));
}

}  // namespace
}  // namespace campaign
