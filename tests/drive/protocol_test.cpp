/*
 * Sends text commands to a driver on the probe scene and checks the JSON replies. A reply carries
 * the situation after the command and the events since the previous reply, so the order of the
 * asks matters. A refused command reports its reason in the same form. The last test uses the
 * driver directly to show that its seed fixes all that is random.
 */
#include "tools/drive/protocol.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/draw/png.h"
#include "platform/system/file.h"
#include "platform/system/folders.h"
#include "tests/support/probe.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

drive::Options probe(std::uint32_t seed = 1) {
  return {.scene = "probe",
          .seed = seed,
          .extraPacks = {platform::executableFolder() + "/test.pack"},
          .components = support::probeComponents()};
}

class Protocol : public testing::Test {
 protected:
  // Every test starts from a scene at rest, which is why frame numbers can be compared exactly.
  Protocol() { ask("settle"); }

  // Parsing throws on malformed JSON, so each reply is also checked for being well formed. Use
  // attempt where a refusal is expected, as ask fails the test on one.
  json attempt(const std::string& line) { return json::parse(drive::answer(driver, line)); }
  json ask(const std::string& line) {
    const json reply = attempt(line);
    EXPECT_EQ(reply["ok"], true) << line << ": " << reply;
    return reply;
  }

  drive::Driver driver{probe()};
};

TEST_F(Protocol, EveryAnswerCarriesTheSituationAndTheNewEvents) {
  json reply = ask("look");
  EXPECT_THAT(reply["tappable"].get<std::vector<std::string>>(), testing::IsSupersetOf({"switch", "chest"}));
  reply.erase("tappable");
  EXPECT_EQ(reply, R"({"ok": true, "frame": 2, "scene": "probe", "room": "room", "closeup": "", "screen": "",
                       "items": [], "selected": "", "hint": "", "events": []})"_json);

  // A touch costs one frame, from 2 to 3. Eleven steps then reach 14 without an event, and the
  // request comes in frame 15 during settle.
  EXPECT_EQ(ask("touch 100 450")["frame"], 3);
  EXPECT_EQ(ask("step 11")["events"], json::array());
  EXPECT_EQ(ask("settle")["events"],
            R"([{"frame": 15, "kind": "request", "text": "https://veltran.invalid/lamp"}])"_json);
  EXPECT_EQ(ask("tap chest")["closeup"], "up_chest");
  EXPECT_EQ(ask("pause")["events"][0]["text"], "paused");
  EXPECT_EQ(ask("resume")["events"][0]["text"], "resumed");
  EXPECT_EQ(ask("tap hoard")["events"].back()["kind"], "open");
}

TEST_F(Protocol, ABadCommandIsAnErrorThatRunsNoFrame) {
  // With the chest's view open the switch still exists but no touch can reach it, unlike the
  // ghost, which does not exist at all.
  ask("tap chest");
  const auto frame = driver.frame();
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command"},    {"step", "missing"},        {"step 2x", "number"},
      {"step -1", "backwards"},   {"touch 1 nan", "number"},  {"touch 1 2 3", "unexpected"},
      {"tap ghost", "no object"}, {"tap switch", "no touch"}, {"tap \xFF", "no object"},
      {"item coin1", "not held"}, {"load attic", "no scene"}, {"shot /no/such/folder.png", "folder.png"},
  };
  for (const auto& [line, reason] : cases) {
    // The name with the byte FF is not valid UTF-8, yet the reply that refuses it must still
    // parse.
    const json reply = attempt(line);
    EXPECT_EQ(reply["ok"], false) << line;
    EXPECT_THAT(reply.value("error", ""), HasSubstr(reason)) << line;
    EXPECT_EQ(reply["frame"], frame) << line;
  }
}

TEST_F(Protocol, SettlingGivesUpAfterTwoMinutesOfGameTime) {
  const int start = ask("tap treadmill")["frame"];
  const json reply = attempt("settle");
  EXPECT_EQ(reply["ok"], false);
  // The limit is 120 seconds of 24 frames, so the reply comes exactly 2880 frames after the tap.
  EXPECT_EQ(reply["frame"], start + 120 * 24);
  // Loading the scene anew stops the endless movement, and the same driver can settle again.
  ask("load probe");
  ask("settle");
}

TEST_F(Protocol, AnItemIsReachedByPagingEitherWay) {
  ask("tap chest");
  const json items = ask("tap hoard")["items"];
  ASSERT_EQ(items.size(), 14u);
  EXPECT_EQ(items[0], "coin14");
  // The ids jump about the list instead of following it, so an item must be found from whatever
  // page the previous request left open.
  for (const std::string id : {"coin1", "coin14", "coin8", "coin9"}) EXPECT_EQ(ask("item " + id)["selected"], id);
}

TEST_F(Protocol, AnObjectIsDescribedWhereItLiesWhileItsViewIsShown) {
  // Nobody has opened the chest, yet hoard counts as shown and tappable: it is described as it
  // would be in its own view. The lamp below is reported as not shown.
  const json hoard = ask("object hoard")["object"];
  EXPECT_EQ(hoard, R"({"name": "hoard", "view": "up_chest", "shown": true, "takesTaps": true,
                       "rect": [200, 300, 240, 160], "text": ""})"_json);
  EXPECT_EQ(ask("object lamp")["object"]["shown"], false);
  EXPECT_THAT(ask("object caption")["object"].value("text", ""), HasSubstr("電気"));
  EXPECT_THAT(ask("objects")["objects"].get<std::vector<json>>(), testing::Contains(hoard));
}

TEST_F(Protocol, StateAndPreferencesSurviveARelaunchAndShowInAShot) {
  ask("set lit true");
  EXPECT_EQ(ask("pref rate")["value"], nullptr);
  EXPECT_EQ(ask("pref rate 50")["value"], "50");
  ask("pref-int unlocked 0");
  ask("relaunch");
  ask("settle");
  EXPECT_EQ(ask("state")["state"], R"({"lit": "true"})"_json);
  // The value comes back as the number 1, not as text like the "50" above. The key was stored as
  // an integer before the relaunch, and its type has to survive along with it.
  EXPECT_EQ(ask("pref unlocked 1")["value"], 1);

  const platform::TemporaryFolder folder;
  // The space in the name checks that the path is taken as the whole rest of the line.
  const std::string file = folder.path() + "/a shot.png";
  ask("shot " + file);
  const auto shot = platform::pngDecode(platform::File::open(file).readAll());
  ASSERT_TRUE(shot);
  ASSERT_EQ(std::pair(shot->width, shot->height), std::pair(640, 1136));
  // Four bytes per pixel in rows of 640, so this is the pixel at x 320 and y 250. It must be
  // yellow, because lit was set before the relaunch.
  const auto lamp = shot->rgba.begin() + 4 * (250 * 640 + 320);
  EXPECT_THAT(std::vector(lamp, lamp + 3), testing::ElementsAre(255, 255, 0));
}

TEST(Driver, TheSeedAloneDecidesWhatIsRandom) {
  const auto roll = [](std::uint32_t seed) {
    drive::Driver driver(probe(seed));
    driver.settle();
    driver.tap("switch");
    // Both the text of the last event and the clock are compared, so the seed has to govern each
    // of them.
    return std::pair(driver.events().back().text, driver.engine().system().tickMilliseconds());
  };
  EXPECT_EQ(roll(7), roll(7));
  EXPECT_NE(roll(7).first, roll(8).first);
  EXPECT_NE(roll(7).second, roll(8).second);
}

}  // namespace
